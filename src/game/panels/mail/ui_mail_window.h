#pragma once
// One mail opened from the inbox: its subject, when it was sent, its text and up to four
// attachments, with a button to collect the attachments or, once there are none left to collect,
// to delete the mail. A collection changes nothing until the server's answer credits it.

#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/class_info.h"
#include "game/ui/panel_base.h"

namespace brisvane {

class BubbleMgr;
class CardCommon;
class UILabel;
namespace UserItem {
class ExMailItem;
}

class UIMailWindow : public PanelBase {
 public:
  static void Describe(Class<UIMailWindow>& c);

  static constexpr int kAttachmentCards = 4;

  float FadeIn() override;
  float FadeOut(bool dontDestroy) override;
  void UpdateVal() override;
  void OnClickDelete();
  void OnClickCollect();

  const std::vector<Ref<CardCommon>>& Attachments() const { return list_CardCommon; }

  Ref<UILabel> labMailSubject, labMailSendTime, labMailContent;
  Ref<Node> tBtnDelete, tBtnCollect, tGrid;

 protected:
  void Init() override;

 private:
  Ref<BubbleMgr> bubbleMgr;
  std::vector<Ref<CardCommon>> list_CardCommon;
  std::shared_ptr<UserItem::ExMailItem> m_ExMailItem;
  bool delaysSet_ = false;
};

}  // namespace brisvane
