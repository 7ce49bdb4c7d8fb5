#pragma once
// A question or suggestion for support, with the address to answer to. A send that cannot go
// out (no link to the server) says so instead of confirming.

#include "engine/core/ref.h"
#include "engine/scene/class_info.h"
#include "game/ui/ui_dialog.h"

namespace brisvane {

class Node;
class UIInput;

class UIContactUs : public UIDialog {
 public:
  static void Describe(Class<UIContactUs>& c);

  void UpdateLanguage() override;

  void OnClickSend();
  void OnClickClose() { OnEscapeKeyPressed(); }
  // The fields' change notifications; nothing follows them.
  void OnChangeContent() {}
  void OnChangeEmail() {}

 protected:
  void Init() override;

 private:
  Ref<UIInput> input_Content, input_Email;
  Ref<Node> title, sendInfo, tips;
  bool initDone_ = false;
};

}  // namespace brisvane
