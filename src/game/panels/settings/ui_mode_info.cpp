/*
 * Fills the loading card once from the config tables and the player's loadout. Init decides
 * whether the card applies to the scene and mode; if so, Fill writes the captions first and then
 * the numbers, colouring the gun's range and the bullet's wind resistance by whether they meet
 * what the arena asks. Missing rows cut the work short and leave the rest of the card as the
 * layout has it.
 */
#include "game/panels/settings/ui_mode_info.h"

#include <algorithm>

#include "engine/core/convert.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_sprite.h"
#include "game/config/config_file_data_mgr.h"
#include "game/frame/base/scene_name_util.h"
#include "game/frame/game_state_mgr.h"
#include "game/front/loading/ui_loading_logic.h"
#include "game/model/player_asset_data.h"
#include "game/model/player_data.h"

namespace brisvane {

void UIModeInfo::Describe(Class<UIModeInfo>& c) {
  using U = UIModeInfo;
  c.Base<PanelBase>()
      .Field("TourImages", &U::TourImages)
      .Field("colTooLow", &U::colTooLow)
      .Field("colEnough", &U::colEnough)
      .Bind("CurTourImage", &U::CurTourImage)
      .Bind("TextMode", &U::TextMode)
      .Bind("TextModeRules", &U::TextModeRules)
      .Bind("TextMatchInfo", &U::TextMatchInfo)
      .Bind("TextTargetDis", &U::TextTargetDis)
      .Bind("TextTargetDisDesc", &U::TextTargetDisDesc)
      .Bind("TextRange", &U::TextRange)
      .Bind("TextRangeDesc", &U::TextRangeDesc)
      .Bind("TextWind", &U::TextWind)
      .Bind("TextWindDesc", &U::TextWindDesc)
      .Bind("TextAntiwind", &U::TextAntiwind)
      .Bind("TextAntiwindDesc", &U::TextAntiwindDesc);
}

void UIModeInfo::Init() {
  if (initDone_) return;
  initDone_ = true;
  const State::GameMode mode = Game_GameStateMgr().GameMode();
  // Two things must hold: the scene being loaded is a battle scene, and the mode is Round or
  // Timing. Otherwise the node is switched off, and as initDone_ is already set, a later Init does
  // not look again.
  if (!SceneNameUtil::IsBattleScene(UILoadingLogic::Load_SceneName) ||
      (mode != State::GameMode::Round && mode != State::GameMode::Timing)) {
    GetNode().SetActive(false);
    return;
  }
  Fill();
}

void UIModeInfo::Fill() {
  const ConfigFileDataMgr& tables = Game_ConfigFileMgr();
  // A table that is absent gives an empty row, so the one test below covers both a missing table
  // and an unknown arena id.
  CfgRow<ArenaCfgItem> arena = tables.ArenaCfg()
                                   ? (*tables.ArenaCfg())[Game_GameStateMgr().ArenaId()]
                                   : CfgRow<ArenaCfgItem>();
  if (!arena) {
    Log::Error("m_ArenaCfgItem is null !!!");
    return;
  }
  // The title picture's name is a sprite of the arenas' sheet; another name keeps the title.
  if (const PictureCfg* pictures = tables.PictureCfg()) {
    if (CfgRow<PictureCfgItem> picture = (*pictures)[arena->m_TitlePId];
        picture && std::ranges::find(TourImages, picture->m_Name) != TourImages.end())
      CurTourImage->SetSpriteName(picture->m_Name);
  }
  // The wording follows the arena's room type, not the game mode tested in Init: 0 is classic, any
  // other value is timing.
  const bool timing = arena->m_RoomType != 0;
  SetTextuUI(TextMode.Get(), timing ? "Title_Mode_Timing" : "Title_Mode_Classic");
  SetTextuUI(TextModeRules.Get(),
             timing ? "Info_Mode_Timing_Mode_Rules" : "Info_Mode_Classic_Mode_Rules");
  SetTextuUI(TextMatchInfo.Get(), "Topic_Mode_Match_Info");
  SetTextuUI(TextTargetDisDesc.Get(), "Info_Mode_Target_Dis");
  SetTextuUI(TextRangeDesc.Get(), "Info_Mode_Current_Range");
  SetTextuUI(TextWindDesc.Get(), "Info_Mode_WindEffect");
  SetTextuUI(TextAntiwindDesc.Get(), "Info_Mode_BulletAnttWine");

  const UserItem::UserWeaponItem& loadout = Game_PlayerData().m_EquippedWeaponItem();
  CfgRow<GunCfgItem> gun =
      tables.GunCfg() ? (*tables.GunCfg())[loadout.m_Gun.m_Id] : CfgRow<GunCfgItem>();
  CfgRow<BulletCfgItem> bullet =
      tables.BulletCfg() ? (*tables.BulletCfg())[loadout.m_Bullet.m_Id] : CfgRow<BulletCfgItem>();
  // Both rows are needed before a number is shown; without them the captions above stay and the
  // four values are left alone.
  if (!gun || !bullet) return;

  // The last entry of the list is the distance shown: {50, 80, 120} gives "120m". An empty list
  // counts as 0.
  const int32_t distance =
      arena->TargetInitDstIdsList.empty() ? 0 : arena->TargetInitDstIdsList.back();
  TextTargetDis->SetText(Format("{0}m", distance));
  // The gun's level is a direct index from 0 into its list of ranges. A level outside the list
  // leaves the label's text and colour untouched.
  const int32_t level = Game_PlayerAssetData().GetGunInfoItem(gun->m_Id).m_Lv;
  if (level >= 0 && static_cast<size_t>(level) < gun->OffsetStartList.size()) {
    const float range = gun->OffsetStartList[static_cast<size_t>(level)];
    TextRange->SetText(DoubleText(static_cast<double>(range)) + "m");
    // Equal is enough: at 120 m a range of 120 gets colEnough, and 119.5 gets colTooLow.
    TextRange->SetColor(range < static_cast<float>(distance) ? colTooLow : colEnough);
  }
  TextWind->SetText(Format("{0:0.0}", arena->m_WindMax));
  // The table holds the resistance in hundredths: 250 becomes 2.5, which is too low against a
  // strongest wind of 3. The colour comes from this value and not from the one-decimal text, so
  // 296, or 2.96, is too low as well.
  const float antiwind = bullet->m_Antiwind * 0.01f;
  TextAntiwind->SetText(Format("{0:0.0}", antiwind));
  TextAntiwind->SetColor(antiwind < static_cast<float>(arena->m_WindMax) ? colTooLow : colEnough);
}

}  // namespace brisvane
