#pragma once
// The social dialog: the inbox, a recycled list of mail rows that waits with a loading mark until
// the mails have come, and beside it the offer to link the account to the social network, then
// the link's one-time reward. The two views are parts of the dialog's template: the dialog runs
// their entrances and exits and hands them its data refreshes, except the one right after each
// opening (they refresh themselves when they are shown).

#include <deque>
#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/class_info.h"
#include "game/ui/panel_base.h"

namespace brisvane {

class BubbleCell;
class BubbleMgr;
class CardMail;
class MailBoxWarpConent;
class UIConnectFacebook;
class UIMailBox;
class UIScrollView;

class UISocialContact : public PanelBase {
 public:
  static void Describe(Class<UISocialContact>& c);

  float FadeIn() override;
  float FadeOut(bool dontDestroy) override;
  void UpdateVal() override;

  Ref<UIMailBox> panel_MailBox;
  Ref<UIConnectFacebook> panel_ConnectFackBook;

 protected:
  void OnDisabled() override;
  void UpdateAfterStart() override;
  void PanelUpdate() override;

 private:
  void KeepListAbove();

  Ref<BubbleMgr> bubbleMgr;
  bool delaysSet_ = false;
  bool isInitUpdateVal = true;  // the refresh right after an opening stays here
};

class UIMailBox : public PanelBase {
 public:
  static void Describe(Class<UIMailBox>& c);

  static constexpr int kRows = 6;

  // The recycled list's placing of row object `cell` at mail realIndex.
  void SetMailInfo(Node* cell, int wrapIndex, int realIndex);
  // A row whose mail was deleted or read: nothing happens (the rows follow the list instead).
  void DeleteCardMail(CardMail* /*card*/) {}

  float FadeIn() override;
  float FadeOut(bool dontDestroy) override;
  void UpdateVal() override;

  bool IsWaiting() const { return needWaitForNetData; }
  const std::vector<Ref<CardMail>>& Cards() const { return list_CardMail; }

  Ref<Node> tContainer, tLoading;
  Ref<UIScrollView> scrollView;
  Ref<MailBoxWarpConent> mailWarpContent;

 protected:
  void Init() override;
  void PanelUpdate() override;

 private:
  static bool DataReady();
  void SetMailboxInfo();
  void SetBubbleList(bool fadeIn);

  Ref<BubbleMgr> bubbleMgr;
  std::vector<Ref<CardMail>> list_CardMail;
  std::deque<Ref<CardMail>> queue_Move;
  bool needWaitForNetData = true;
  int startCardItemIndex = 1;
};

class UIConnectFacebook : public PanelBase {
 public:
  static void Describe(Class<UIConnectFacebook>& c);

  float FadeIn() override { return 0; }
  float FadeOut(bool /*dontDestroy*/) override { return 0; }
  // Shows the block of the link reward's state: the offer, the reward to collect, or collected.
  void UpdateVal() override;
  void OnClickFacebook();
  void OnClickCollect();

  Ref<Node> tConnect, tReward, tRewarded;
};

}  // namespace brisvane
