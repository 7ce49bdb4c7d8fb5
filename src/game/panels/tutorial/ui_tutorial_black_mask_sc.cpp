/*
 * Darkens the screen around an elliptical hole and shows a text pointer and a hand after their
 * delays. The panel turns node places into the mask's units and gives them to the mask component,
 * which moves its rectangle and writes the matching ellipse to the material each frame. Pointer
 * and hand each have a time counter that is negative while no wait runs; a request made during a
 * wait restarts the count instead of starting a second routine. The live pointers and hand are
 * copied from templates on first use and moved from anchor to anchor after that.
 */
#include "game/panels/tutorial/ui_tutorial_black_mask_sc.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/motion/tweener.h"
#include "engine/render/assets/material.h"
#include "engine/scene/node.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene.h"
#include "engine/widgets/ui_draw_list.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_root.h"
#include "engine/widgets/ui_widget.h"
#include "engine/widgets/utf8.h"
#include "game/config/language_util.h"
#include "game/ui/bubble_cell_base.h"
#include "game/ui/ui_mgr.h"

namespace brisvane {
namespace {

constexpr glm::vec2 kPlatePadding{48, 32};  // around the pointer's text
constexpr float kScreenEdge = 360 - 16;     // how far from the centre a pointer may reach

}  // namespace

void TutorialBlackMaskSc::Describe(Class<TutorialBlackMaskSc>& c) {
  c.Field("animationCurve", &TutorialBlackMaskSc::animationCurve);
}

void TutorialBlackMaskSc::OnStarted() {
  tex = GetComponent<UIWidget>();
  // The hole is this mask's alone: it draws with a copy of the material.
  if (tex && tex->material) {
    material_ = tex->material->Clone();
    tex->material = material_;
  }
}

void TutorialBlackMaskSc::SetFixedArea(float x, float y, float ex, float ey) {
  SetFixedArea(glm::vec4(x, y, 0, 0), ex, ey);
}

// The rectangle is given by its lower-left corner and size, and the extent is added half on each
// side. A point is a rectangle of no size: (100, 50, 0, 0) with extent (240, 120) gives the corner
// (-20, -10) and the size 240 by 120.
void TutorialBlackMaskSc::SetFixedArea(glm::vec4 rect, float ex, float ey) {
  state = state_fix;
  SetExit(true);
  px = rect.x - ex / 2;
  py = rect.y - ey / 2;
  width = rect.z + ex;
  height = rect.w + ey;
}

void TutorialBlackMaskSc::SetMoveToArea(float x, float y, float ex, float ey, float time) {
  SetMoveToArea(glm::vec4(x, y, 0, 0), ex, ey, time);
}

void TutorialBlackMaskSc::SetMoveToArea(glm::vec4 rect, float ex, float ey, float time) {
  state = state_change;
  SetExit(true);
  // Start and end hold centre and size rather than the corner, and UpdateTweenArea turns them
  // back. The start is read from the current hole, so a glide that interrupts another goes on from
  // where that one had got to.
  startVec4 = {px + width / 2, py + height / 2, width, height};
  finalVec4 = {rect.x - ex / 2 + (rect.z + ex) / 2, rect.y - ey / 2 + (rect.w + ey) / 2,
               rect.z + ex, rect.w + ey};
  value = 0;
  durationTime = time;
}

// True shows the mask and false hides it. Setting an area passes true, so a hidden mask comes back
// with its next hole.
void TutorialBlackMaskSc::SetExit(bool shown) { GetNode().SetActive(shown); }

void TutorialBlackMaskSc::UpdateTweenArea() {
  px = tweenVec4.x - tweenVec4.z / 2;
  py = tweenVec4.y - tweenVec4.w / 2;
  width = tweenVec4.z;
  height = tweenVec4.w;
}

// The half distance between the foci is c = sqrt(a * a - b * b), laid along the longer side. The
// default hole of 480 by 800 at (-240, -400) has a = 400 and b = 240, so c = 320 and the foci are
// (0, -320) and (0, 320). Equal sides give c = 0 and both foci at the centre.
TutorialBlackMaskSc::Ellipse TutorialBlackMaskSc::EllipseOf(float px, float py, float width,
                                                            float height) {
  Ellipse e;
  e.a = std::max(width, height) / 2;
  const float b = std::min(width, height) / 2;
  const float c = std::sqrt(std::max(0.0f, e.a * e.a - b * b));
  const glm::vec2 centre(px + width / 2, py + height / 2);
  const glm::vec2 offset = width >= height ? glm::vec2(c, 0) : glm::vec2(0, c);
  e.focus1 = centre - offset;
  e.focus2 = centre + offset;
  return e;
}

void TutorialBlackMaskSc::OnFrame() {
  // The state stays at state_change after the glide ends, so finalVec4 is applied again every
  // frame until a new area is set. Past 1 the target is taken as it is, so a long frame cannot
  // overshoot it.
  if (state == state_change) {
    // A glide of no length is at its end at once.
    value += durationTime > 0 ? Time::DeltaTime() / durationTime : 2;
    tweenVec4 =
        value <= 1 ? glm::mix(startVec4, finalVec4, animationCurve.Evaluate(value)) : finalVec4;
    UpdateTweenArea();
  }
  if (!material_) return;
  // The batch draws with a copy of the mask's material, made at its first draw: the hole goes to
  // both, so that the copy starts from the hole as it is and follows it after.
  Ref<UIRoot> root = tex->GetComponentInParent<UIRoot>(true);
  Material* drawn = root ? root->DrawList().BatchMaterial(tex.Get()) : nullptr;
  const Ellipse e = EllipseOf(px, py, width, height);
  for (Material* material : {material_.get(), drawn}) {
    if (material == nullptr) continue;
    material->SetFloat("_PosX1", e.focus1.x);
    material->SetFloat("_PosY1", e.focus1.y);
    material->SetFloat("_PosX2", e.focus2.x);
    material->SetFloat("_PosY2", e.focus2.y);
    material->SetFloat("_A", e.a);
  }
}

void UITutorial_BlackMaskSc::Describe(Class<UITutorial_BlackMaskSc>& c) {
  using U = UITutorial_BlackMaskSc;
  c.Base<PanelBase>()
      .Field("animCurve", &U::animCurve)
      .Bind("tutorialBlackMaskSc", &U::tutorialBlackMaskSc, "Adapte_F/TutorialBlackMaskSc")
      .Bind("tAdapteS", &U::tAdapteS, "Adapte_S")
      .Bind("gTutorialPointDown", &U::gTutorialPointDown, "Anchor_Center/TutorialPointDown")
      .Bind("gTutorialPointUp", &U::gTutorialPointUp, "Anchor_Center/TutorialPointUp")
      .Bind("gTutorialGesture", &U::gTutorialGesture, "Anchor_Center/TutorialGesture");
}

// Adds the local places of the node and its parent; the parent's own scale and rotation play no
// part. An uneven grandparent scale corrects x alone: with p.x = 100, q.x = 50 and scale (1.2, 1),
// x becomes 150 + 20 = 170. A null node or one without a parent gives (0, 0).
glm::vec2 UITutorial_BlackMaskSc::GetPositionOfTran(Node* node) {
  if (node == nullptr || node->Parent() == nullptr) return glm::vec2(0);
  const Node* parent = node->Parent();
  const Node* grand = parent->Parent();
  const glm::vec3 scale = grand != nullptr ? grand->LocalScale() : glm::vec3(1);
  const glm::vec3 p = node->LocalPosition(), q = parent->LocalPosition();
  return {p.x + q.x + p.x * (scale.x - scale.y), p.y + q.y};
}

float UITutorial_BlackMaskSc::AnchorsScale() const {
  // The anchors' node shrinks with the screen only where it fits itself to it (by the screen's
  // self rate); a layout that keeps its size on a narrow screen keeps the hole's size too.
  const Node* mask = tutorialBlackMaskSc->GetNode().Parent();
  const float maskScale = mask != nullptr ? mask->LossyScale().x : 1;
  // The ratio of the two scales takes a place from the anchors' node to the mask: 0.8 over 1 moves
  // x = 100 to 80 and shrinks the hole alike. A mask scale of zero gives 1 instead of a division
  // by zero.
  return maskScale != 0 ? tAdapteS->LossyScale().x / maskScale : 1;
}

void UITutorial_BlackMaskSc::TutorialBlackMaskSc_SetFixedArea(float x, float y, glm::vec3 extent) {
  const float k = AnchorsScale();
  tutorialBlackMaskSc->SetFixedArea(x * k, y * k, extent.x * k, extent.y * k);
}

void UITutorial_BlackMaskSc::TutorialBlackMaskSc_SetMoveToArea(float x, float y, glm::vec3 extent,
                                                               float time) {
  const float k = AnchorsScale();
  tutorialBlackMaskSc->SetMoveToArea(x * k, y * k, extent.x * k, extent.y * k, time);
}

void UITutorial_BlackMaskSc::HoleAt(Node* position, glm::vec2 extent) {
  const glm::vec2 at = GetPositionOfTran(position);
  TutorialBlackMaskSc_SetFixedArea(at.x, at.y, glm::vec3(extent, 0));
}

// The glide leaves from the present hole. To open the hole in place, call HoleAt with a zero
// extent first.
void UITutorial_BlackMaskSc::GlideTo(Node* position, glm::vec2 extent, float time) {
  const glm::vec2 at = GetPositionOfTran(position);
  TutorialBlackMaskSc_SetMoveToArea(at.x, at.y, glm::vec3(extent, 0), time);
}

void UITutorial_BlackMaskSc::PointAt(float delay, Node* anchor, std::string_view key,
                                     PointMode mode) {
  Do_SetPoint(delay, anchor, LanguageUtil::GetValue(key), mode, true);
  // Do_SetPoint clears the key, so it is stored only afterwards; the other way round,
  // UpdateLanguage would find no key and leave the old text.
  pointKey_ = key;
}

// A pointer still waiting needs no more than the new m_StrInfo, which PointWait reads when its
// delay is over. A text given without a key is left alone.
void UITutorial_BlackMaskSc::UpdateLanguage() {
  if (pointKey_.empty()) return;
  m_StrInfo = LanguageUtil::GetValue(pointKey_);
  const bool down = m_PointMode == PointMode::Point_Down;
  const Ref<Node>& live = down ? run_gTutorialPointDown : run_gTutorialPointUp;
  // The pointer on show keeps its place and only reads again.
  if (live && live->ActiveSelf() && point_time < 0) WritePoint(*live, m_StrInfo);
}

void UITutorial_BlackMaskSc::Refresh() {
  if (UIMgr* mgr = UIMgr::Instance()) mgr->UpdateUITutorial();
}

void UITutorial_BlackMaskSc::CloseLesson() {
  isStatic = false;
  if (UIMgr* mgr = UIMgr::Instance()) mgr->DisablePanel(type, false);
}

void UITutorial_BlackMaskSc::Do_SetPoint(float delay, Node* tParent, std::string strInfo,
                                         PointMode pointMode, bool isPreClose) {
  m_Point_TParent = Ref<Node>(tParent);
  m_StrInfo = std::move(strInfo);
  pointKey_.clear();
  m_PointMode = pointMode;
  if (isPreClose) ClosePoint(false);
  if (point_time < 0) {
    point_delayTime = delay;
    // Set before the routine starts, since PointWait counts on from it. With a delay of 0 its loop
    // is skipped and the pointer shows without waiting for a frame.
    point_time = 0;
    StartRoutine(PointWait());
  } else {
    // The running wait starts over, keeping its delay, and shows the newest request.
    point_time = 0;
  }
}

Routine UITutorial_BlackMaskSc::PointWait() {
  while (point_time < point_delayTime) {
    point_time += Time::DeltaTime();
    co_await NextFrame();
  }
  // Marks the wait as over. Left at its last count, it would make the next request restart a wait
  // that no longer runs, and nothing would show.
  point_time = -1;
  SetPoint(m_Point_TParent.Get(), m_StrInfo, m_PointMode);
}

// The template is copied once and the same copy is then moved to each new parent, so there is at
// most one of each kind per panel. Its local transform is reset every time to sit exactly on the
// anchor. The result is empty when there is neither a copy nor a template.
Ref<Node> UITutorial_BlackMaskSc::Hang(Ref<Node>& live, const Ref<Node>& original, Node* parent) {
  if (!live && original) live = Scenes::Instantiate(*original, parent);
  if (!live) return {};
  live->SetParent(parent, false);
  live->SetLocalPosition(glm::vec3(0));
  live->SetLocalEulerAngles(glm::vec3(0));
  live->SetLocalScale(glm::vec3(1));
  return live;
}

void UITutorial_BlackMaskSc::SetPoint(Node* tParent, const std::string& strInfo,
                                      PointMode pointMode) {
  // Both templates must be there, even though one call uses only one of them.
  if (!gTutorialPointDown || !gTutorialPointUp || tParent == nullptr) return;
  const bool down = pointMode == PointMode::Point_Down;
  Ref<Node> point = Hang(down ? run_gTutorialPointDown : run_gTutorialPointUp,
                         down ? gTutorialPointDown : gTutorialPointUp, tParent);
  if (!point) return;
  if (Ref<UITweener> tween = point->GetComponent<UITweener>()) tween->animationCurve = animCurve;
  BubbleTools::SetActive(point.Get(), true);
  WritePoint(*point, strInfo);
}

void UITutorial_BlackMaskSc::WritePoint(Node& point, const std::string& strInfo) {
  // The live pointer is made at run time from its template: its label and plate by name.
  Ref<Node> info = point.Find("Info");
  Ref<UILabel> label = info ? info->GetComponent<UILabel>() : Ref<UILabel>();
  if (!label) return;
  // Characters are counted after decoding, not bytes, so accented or non-Latin text is not wrapped
  // too early. The limit is 16 * 1.5 = 24: a text of 24 characters stays on one line, one of 25
  // wraps at a width of 240.
  const bool oneLine = DecodeUtf8(strInfo).size() <= static_cast<size_t>(Max_Wrap_Num * 1.5f);
  if (oneLine) {
    label->SetOverflow(UILabelOverflow::ResizeFreely);
    label->SetAlignment(UITextAlignment::Center);
  } else {
    label->SetAlignment(UITextAlignment::Left);
    label->SetOverflow(UILabelOverflow::ResizeHeight);
    label->SetWidth(Max_Wrap_Length);
  }
  label->SetText(strInfo);
  // The plate of the copy made at run time fits the text.
  if (Ref<Node> plate = info->Find("Plate")) {
    if (Ref<UIWidget> back = plate->GetComponent<UIWidget>()) {
      // Measured after SetText so that the plate fits the new text. A wrapped text gets a plate
      // 240 + 48 = 288 wide.
      glm::vec2 size = label->PrintedSize();
      if (!oneLine) size.x = static_cast<float>(Max_Wrap_Length);  // wrapped lines fill the width
      size += kPlatePadding;
      back->SetDimensions(static_cast<int>(std::lround(size.x)),
                          static_cast<int>(std::lround(size.y)));
      // The bubble slides along its line to stay on the screen; the tip stays at the anchor.
      const float x = GetPositionOfTran(point.Parent()).x, half = size.x / 2;
      // With half = 144 and the anchor at x = 250, the right edge would be at 394, past the limit
      // of 344, so the bubble shifts by -50. If it runs over both edges, the left one decides.
      float shift = 0;
      if (x + half > kScreenEdge) shift = kScreenEdge - (x + half);
      if (x - half < -kScreenEdge) shift = -kScreenEdge - (x - half);
      const glm::vec3 at = info->LocalPosition();
      // The shift replaces the old x rather than adding to it, so writing the same pointer again
      // does not make it drift.
      info->SetLocalPosition(glm::vec3(shift, at.y, at.z));
    }
  }
}

void UITutorial_BlackMaskSc::ClosePoint(bool isTween) {
  for (Ref<Node>* live : {&run_gTutorialPointDown, &run_gTutorialPointUp}) {
    if (*live && (*live)->ActiveSelf()) BubbleTools::SetActive(live->Get(), false, isTween);
  }
}

void UITutorial_BlackMaskSc::Do_SetGesture(float delay, Node* tParent, bool isPreClose) {
  m_Gesture_TParent = Ref<Node>(tParent);
  // Unlike the pointer's, the hand's new delay also applies to a wait already running: a request
  // of 0.65 made during a wait of 0.35 shows the hand 0.65 seconds after that request.
  gesture_delayTime = delay;
  if (isPreClose) CloseGesture(false);
  if (gesture_time < 0) {
    gesture_time = 0;
    StartRoutine(GestureWait());
  } else {
    gesture_time = 0;
  }
}

Routine UITutorial_BlackMaskSc::GestureWait() {
  while (gesture_time < gesture_delayTime) {
    gesture_time += Time::DeltaTime();
    co_await NextFrame();
  }
  gesture_time = -1;
  SetGesture(m_Gesture_TParent.Get());
}

void UITutorial_BlackMaskSc::SetGesture(Node* tParent) {
  if (tParent == nullptr) {
    Log::Error("UITutorial_BlackMaskSc SetGesture tParent is null !!!");
    return;
  }
  Ref<Node> gesture = Hang(run_gTutorialGesture, gTutorialGesture, tParent);
  if (!gesture) {
    Log::Error("UITutorial_BlackMaskSc SetGesture run_gTutorialGesture is null !!!");
    return;
  }
  BubbleTools::SetActive(gesture.Get(), true);
}

void UITutorial_BlackMaskSc::CloseGesture(bool isTween) {
  if (run_gTutorialGesture && run_gTutorialGesture->ActiveSelf())
    BubbleTools::SetActive(run_gTutorialGesture.Get(), false, isTween);
}

}  // namespace brisvane
