/*
 * Keeps the lines and the callbacks of the next hint in function-local statics, so a caller can
 * fill them before a dialog exists. Init copies the lines into the labels. The button handlers
 * fire events through Answer, ask for the close and clear all four events last. FadeOut reads the
 * answered mark to decide whether it must clear them itself.
 */
#include "game/panels/hint/ui_hint.h"

#include <glm/glm.hpp>

#include "engine/scene/node.h"
#include "engine/widgets/ui_label.h"
#include "game/ui/bubble_mgr.h"

namespace brisvane {

void UIHint::Describe(Class<UIHint>& c) {
  c.Base<UIDialog>()
      .Required("labHintInfo_1", &UIHint::labHintInfo_1)
      .Required("labHintInfo_2", &UIHint::labHintInfo_2);
}

std::pair<std::string, std::string>& UIHint::Lines() {
  static std::pair<std::string, std::string> lines;
  return lines;
}

// Set this line before the second one; in the other order the second line is lost.
void UIHint::strHintInfo_1(std::string text) {
  Lines().first = std::move(text);
  Lines().second.clear();
}

void UIHint::strHintInfo_2(std::string text) { Lines().second = std::move(text); }

Event<>& UIHint::onClickOk() {
  static Event<> event;
  return event;
}
Event<>& UIHint::onClickNo() {
  static Event<> event;
  return event;
}
Event<>& UIHint::onClickYesBefore() {
  static Event<> event;
  return event;
}
Event<>& UIHint::onClickYesAfter() {
  static Event<> event;
  return event;
}

void UIHint::ClearAction() {
  for (Event<>* event : {&onClickOk(), &onClickNo(), &onClickYesBefore(), &onClickYesAfter()})
    event->Clear();
}

void UIHint::Init() {
  // An empty first line leaves the template's text; an empty second takes no room.
  if (!strHintInfo_1().empty()) labHintInfo_1->SetText(strHintInfo_1());
  Node& second = labHintInfo_2->GetNode();
  if (!strHintInfo_2().empty()) {
    labHintInfo_2->SetText(strHintInfo_2());
    second.SetLocalScale(glm::vec3(1));
  } else {
    second.SetLocalScale(glm::vec3(1, 0, 1));
  }
  FitCard({labHintInfo_1.Get(), labHintInfo_2.Get()});
}

float UIHint::FadeIn() {
  // Staggers the cells once per dialog: cell 0 starts at 0 s, cell 1 at 0.13 s, cell 2 at 0.16 s.
  // An empty entry still uses up its place.
  if (BubbleMgr* bubbles = Bubbles(); bubbles != nullptr && !delaysSet_) {
    delaysSet_ = true;
    for (size_t i = 0; i < bubbles->bubbleList.size(); ++i) {
      if (bubbles->bubbleList[i])
        bubbles->bubbleList[i]->delayTime = i == 0 ? 0 : 0.1f + 0.03f * static_cast<float>(i);
    }
  }
  return UIDialog::FadeIn();
}

float UIHint::FadeOut(bool dontDestroy) {
  // Closed for good without an answer: this showing's callbacks must not reach the next one.
  if (!dontDestroy && !answered_) ClearAction();
  return UIDialog::FadeOut(dontDestroy);
}

void UIHint::Answer(Event<>& callbacks) {
  // Marked before the callbacks run, so a close that one of them starts does not clear the event
  // being fired.
  answered_ = true;
  callbacks.Fire();
}

void UIHintSingle::Describe(Class<UIHintSingle>& c) {
  c.Base<UIHint>().Action("OnClickButtonOK", &UIHintSingle::OnClickButtonOK);
}

void UIHintSingle::OnClickButtonOK() { OnEscapeKeyPressed(); }

void UIHintSingle::OnEscapeKeyPressed() {
  Answer(onClickOk());
  PanelBase::OnEscapeKeyPressed();
  ClearAction();
}

void UIHintDouble::Describe(Class<UIHintDouble>& c) {
  c.Base<UIHint>()
      .Action("OnClickNo", &UIHintDouble::OnClickNo)
      .Action("OnCliclYes", &UIHintDouble::OnCliclYes);
}

void UIHintDouble::OnClickNo() {
  PanelBase::OnEscapeKeyPressed();
  Answer(onClickNo());
  ClearAction();
}

void UIHintDouble::OnCliclYes() {
  // Answering first also sets answered_, so the close that follows leaves the After callbacks in
  // place.
  Answer(onClickYesBefore());
  PanelBase::OnEscapeKeyPressed();
  Answer(onClickYesAfter());
  ClearAction();
}

}  // namespace brisvane
