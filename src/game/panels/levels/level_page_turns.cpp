/*
 * Turns pages by index and eases them into place frame by frame. Next and Previous move CurIndex,
 * note the direction in SetablePosition and report the page they left through Turned, which the
 * level pages use to recolour their dots. OnFrame works from the index and the direction alone.
 * Subclasses supply the list of pages and the last index.
 */
#include "game/panels/levels/level_page_turns.h"

#include <glm/glm.hpp>

#include "engine/core/clock.h"
#include "engine/scene/node.h"
#include "engine/widgets/ui_widget.h"

namespace brisvane {

namespace {

constexpr float kEasePerSecond = 15;

}  // namespace

void PageTurn::Describe(Class<PageTurn>& c) {
  c.Field("LeftPosition", &PageTurn::LeftPosition).Field("RightPosition", &PageTurn::RightPosition);
}

void PageTurn::OnStarted() {
  CurIndex = 0;
  // With NONE, OnFrame moves nothing, so the pages keep their template places until the first
  // turn.
  SetablePosition = "NONE";
}

void PageTurn::Next() {
  // lastPage_ is an index, not a count: with 5, the turn from 4 to 5 is the last one allowed.
  if (CurIndex > lastPage_ - 1) return;
  ++CurIndex;
  SetablePosition = "NEXT";
  Turned(CurIndex - 1);
}

void PageTurn::Previous() {
  if (CurIndex < 1) return;
  --CurIndex;
  SetablePosition = "PREVIOUS";
  Turned(CurIndex + 1);
}

// An index outside the list gives null, which the easing skips, so a list shorter than lastPage_
// allows is never read past its end.
Node* PageTurn::Page(int index) {
  std::vector<Ref<Node>>& pages = Pages();
  return index >= 0 && index < static_cast<int>(pages.size())
             ? pages[static_cast<size_t>(index)].Get()
             : nullptr;
}

void PageTurn::OnFrame() {
  if (SetablePosition == "NONE") return;
  // The share of the remaining way covered in this frame: 0.25 at 60 frames a second.
  const float t = kEasePerSecond * Time::DeltaTime();
  auto ease = [t](Node* page, glm::vec3 to) {
    if (page != nullptr) page->SetLocalPosition(glm::mix(page->LocalPosition(), to, t));
  };
  // After a turn from page 2 to 3, page 2 eases to the left place while page 3 eases to the
  // centre.
  if (SetablePosition == "NEXT" && LeftPosition)
    ease(Page(CurIndex - 1), LeftPosition->LocalPosition());
  if (SetablePosition == "PREVIOUS" && RightPosition)
    ease(Page(CurIndex + 1), RightPosition->LocalPosition());
  ease(Page(CurIndex), glm::vec3(0));
}

void LevelPageTurn::Describe(Class<LevelPageTurn>& c) {
  c.Base<PageTurn>()
      .Field("Panel20Levels", &LevelPageTurn::Panel20Levels)
      .Field("ObjPagination", &LevelPageTurn::ObjPagination)
      .Field("DefaultColorPagination", &LevelPageTurn::DefaultColorPagination)
      .Field("CurrentColorPagination", &LevelPageTurn::CurrentColorPagination)
      .Action("OnNextLevelGroup", &LevelPageTurn::OnNextLevelGroup)
      .Action("OnPreviousLevelGroup", &LevelPageTurn::OnPreviousLevelGroup);
}

void LevelPageTurn::Turned(int from) {
  auto paint = [this](int index, Color color) {
    // A missing dot is passed over, so there may be fewer dots than pages.
    if (index < 0 || index >= static_cast<int>(ObjPagination.size()) ||
        !ObjPagination[static_cast<size_t>(index)])
      return;
    if (Ref<UIWidget> dot = ObjPagination[static_cast<size_t>(index)]->GetComponent<UIWidget>())
      dot->SetColor(color);
  };
  // Only the dot left and the dot reached are painted, and nothing is painted at the start: until
  // the first turn the dots show their template colours.
  paint(from, DefaultColorPagination);
  paint(CurIndex, CurrentColorPagination);
}

void OfflineLevels_MyCode::Describe(Class<OfflineLevels_MyCode>& c) { c.Base<LevelPageTurn>(); }
void GameUIExtraCode::Describe(Class<GameUIExtraCode>& c) { c.Base<LevelPageTurn>(); }

void MatchField_MyCode::Describe(Class<MatchField_MyCode>& c) {
  c.Base<PageTurn>()
      .Field("PanelMatchFields", &MatchField_MyCode::PanelMatchFields)
      .Field("ColorClassMode", &MatchField_MyCode::ColorClassMode)
      .Field("ColorRushMode", &MatchField_MyCode::ColorRushMode)
      .Field("ClassModeSelectedArrow", &MatchField_MyCode::ClassModeSelectedArrow)
      .Field("RushModeSelectedArrow", &MatchField_MyCode::RushModeSelectedArrow)
      .Action("OnNextMatchField", &MatchField_MyCode::OnNextMatchField)
      .Action("OnPreviousMatchField", &MatchField_MyCode::OnPreviousMatchField);
}

void StageButton::Describe(Class<StageButton>& c) {
  c.Field("buttonIndex", &StageButton::buttonIndex)
      .Field("btnSprite", &StageButton::btnSprite)
      .Field("btnLabel", &StageButton::btnLabel);
}

}  // namespace brisvane
