/*
 * Shows up to three reward cards in turn from a routine, pairing each anchor with the crate kind
 * at the same index.
 */
#include "showroom/crate_contents_showroom.h"

#include "game/config/config_file_data_mgr.h"
#include "game/config/rows/reward_rows.h"
#include "game/frame/game_data.h"
#include "game/panels/notify/ui_notify.h"

namespace brisvane::showroom {

Routine CrateContentsShowroom::Show() {
  using Type = UINotify::CrateRewardType;
  const BoxCfg* boxes = GameData::Instance().ConfigFileMgr().BoxCfg();
  // Without loaded tables the row stays empty.
  CfgRow<BoxCfgItem> box = boxes != nullptr ? (*boxes)[Crate] : CfgRow<BoxCfgItem>();
  const Type kinds[] = {Type::ComCrate, Type::AccWinCrate, Type::FreeCrate};
  for (size_t i = 0; i < Anchors.size() && i < 3; ++i) {
    // The overlay is looked up again for each card, since it may go away during the pause.
    if (UINotify* notify = UINotify::Instance())
      notify->EnableCrateReward(kinds[i], Anchors[i].Get(), box.Get(),
                                UINotify::CrateRewardAdapteMode::AnchorPoint);
    // The overlay takes one card at a time.
    co_await Seconds(0.35f);
  }
}

}  // namespace brisvane::showroom
