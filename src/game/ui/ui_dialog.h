#pragma once
// A dialog on the kit's frame (content/Templates/Kit/Dialog.xml): its card pops in and out
// through the panel's BubbleMgr, and the panel manager's backdrop lies under it, so a tap beside
// the card closes the top dialog. A dialog derives from it and writes only what it shows.

#include <initializer_list>
#include <utility>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/class_info.h"
#include "game/ui/panel_base.h"

namespace brisvane {

class BubbleMgr;
class Node;
class UILabel;

class UIDialog : public PanelBase {
 public:
  static void Describe(Class<UIDialog>& c) { c.Base<PanelBase>(); }

  // The cells pop in; the seconds until the last is full size.
  float FadeIn() override;
  // The cells shrink, and the dialog is removed FadeOutTime after the first has started.
  float FadeOut(bool dontDestroy) override;

 protected:
  // The frame's pop-in manager on the panel's root.
  BubbleMgr* Bubbles();
  // Takes up the room that the messages and blocks, children of the card, leave unused: each
  // message shrinks to its lines keeping its top (a message scaled to nothing gives up all its
  // room), a block that is hidden (switched off or scaled to nothing) gives up the band its
  // widgets cover, what lies below on the card moves up, and the card shrinks by as much, staying
  // centred. The template's sizes are the most the messages may take; called again, it starts
  // from them.
  void FitCard(std::initializer_list<UILabel*> messages, std::initializer_list<Node*> blocks = {});

 private:
  Ref<BubbleMgr> bubbleMgr;
  // The card's height, its children's places and the messages' heights as the template gave them.
  int cardHeight_ = -1;
  std::vector<std::pair<Ref<Node>, float>> childY_;
  std::vector<std::pair<Ref<UILabel>, int>> messageHeight_;
  std::vector<Ref<Node>> blocks_;
};

}  // namespace brisvane
