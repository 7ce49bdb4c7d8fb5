#pragma once
// The missions dialog: a recycled list of mission rows, one per mission in the shown state, from
// which the player claims the rewards of completed missions. It waits, with a loading mark, until
// the missions have come; a claimed mission with no successor slides out of the list, one row at
// a time.

#include <deque>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/class_info.h"
#include "game/ui/panel_base.h"

namespace brisvane {

class BubbleCell;
class BubbleMgr;
class CardMission;
class MissionWarpConent;
class UIPanel;

class UIMission : public PanelBase {
 public:
  static void Describe(Class<UIMission>& c);

  static constexpr int kRows = 7;

  // Queues the row's slide-out, started by the frame loop one at a time.
  void DeleteCardMission(CardMission* card);
  // The recycled list's placing of row object `cell` at mission realIndex.
  void SetCardMissionInfo(Node* cell, int wrapIndex, int realIndex);

  float FadeIn() override;
  float FadeOut(bool dontDestroy) override;
  void UpdateVal() override;

  bool IsWaiting() const { return needWaitForNetData; }
  const std::vector<Ref<CardMission>>& Cards() const { return list_CardMissions; }
  size_t QueuedRemovals() const { return queue_Move.size(); }

  Ref<Node> tLoading;
  Ref<MissionWarpConent> missionWarpConent;
  Ref<UIPanel> scrollPanel;

 protected:
  void Init() override;
  void UpdateAfterStart() override;
  void PanelUpdate() override;

 private:
  static bool DataReady();
  void SetBubbleSort();
  void SetMissionInfo();

  Ref<BubbleMgr> bubbleMgr;
  std::vector<Ref<CardMission>> list_CardMissions;
  std::vector<Ref<BubbleCell>> cells_;  // the rows' pop-in cells
  std::deque<Ref<CardMission>> queue_Move;
  bool needWaitForNetData = true;
  int startCardItemIndex = 1;
};

}  // namespace brisvane
