/*
 * Fills a widget of statistic rows from a loadout, a single gun or a single part. For a loadout,
 * LoadoutStats supplies the numbers and ShowLoadout passes them to the row setters; a gun or part
 * is read from its own row's per-level lists at the player's level. Each number is divided by
 * Scale(type) to give a bar's fill, and SetBar and SetNumber write it, at once or as a tween.
 * OnCreated must run first, because it sets rows_, the limit that Row checks before handing out a
 * row.
 */
#include "game/cards/weapon/weapon_info.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/core/convert.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_slider.h"
#include "engine/widgets/ui_sprite.h"
#include "game/battle_view/shooter/equipment_rows.h"
#include "game/config/config_file_data_mgr.h"
#include "game/config/language_util.h"
#include "game/config/rows/language_rows.h"
#include "game/config/rows/name_rows.h"
#include "game/config/rows/weapon_rows.h"
#include "game/frame/game_data.h"
#include "game/model/player_asset_data.h"
#include "game/model/records/user_items.h"
#include "game/panels/notify/ui_notify.h"
#include "game/ui/tweens/tween_roll.h"
#include "game/ui/util/text_color_util.h"

namespace brisvane {

// Both six-entry lists are indexed by the InfoType value, which is also the row's place in
// m_tInfos, so the three orders must stay in step.
const std::array<std::string, 6> WeaponInfo::strInfoIcons = {"ICON_Range",       "ICON_Accuracy",
                                                             "ICON_BulletSpeed", "ICON_Zoomin",
                                                             "ICON_Stamina",     "ICON_stability"};
const std::array<std::string, 6> WeaponInfo::strInfoNameLIds = {
    "WeaponProperties_Range",  "WeaponProperties_Accuracy", "WeaponProperties_Speed",
    "WeaponProperties_ZoomIn", "WeaponProperties_Stamina",  "WeaponProperties_Stability"};
// Indexed by the bullet's m_Access, so access 1 reads "Bullet_Access02". Access 0 hides the block
// in SetBulletInfo before the list is read.
const std::array<std::string, 5> WeaponInfo::strBulletAccessLIds = {
    "Bullet_Access01", "Bullet_Access02", "Bullet_Access03", "Bullet_Access04", "Bullet_Access05"};

namespace {

ConfigFileDataMgr& Tables() { return GameData::Instance().ConfigFileMgr(); }

}  // namespace

// Falls back to the key itself when the table, the row or its English text is absent, so a label
// shows the key rather than nothing.
std::string WeaponInfo::EnglishText(const std::string& key) {
  const LanguageCfg* texts = Tables().LanguageCfg();
  CfgRow<LanguageCfgItem> row = texts != nullptr ? (*texts)[key] : CfgRow<LanguageCfgItem>();
  return row ? row->m_English().value_or(key) : key;
}

// The three bars and the name are required and are used without a check; the other four may be
// absent, so code that touches them tests them first.
void WeaponInfoRow::Describe(Class<WeaponInfoRow>& c) {
  c.Required("SliderInfo", &WeaponInfoRow::SliderInfo)
      .Required("SliderExtraInfo", &WeaponInfoRow::SliderExtraInfo)
      .Required("SliderTopInfo", &WeaponInfoRow::SliderTopInfo)
      .Required("Name", &WeaponInfoRow::Name)
      .Field("Num", &WeaponInfoRow::Num)
      .Field("NumExtra", &WeaponInfoRow::NumExtra)
      .Field("Icon", &WeaponInfoRow::Icon)
      .Field("Effect", &WeaponInfoRow::Effect);
}

void WeaponInfo::Describe(Class<WeaponInfo>& c) {
  c.Field("SHOW_TYPE", &WeaponInfo::SHOW_TYPE)
      .Field("INFO_DIRECTION", &WeaponInfo::INFO_DIRECTION)
      .Field("m_tInfos", &WeaponInfo::m_tInfos)
      .Field("strInfoNameSuffix", &WeaponInfo::strInfoNameSuffix)
      .Field("tBulletInfo", &WeaponInfo::tBulletInfo)
      .Field("labBulletAccess", &WeaponInfo::labBulletAccess)
      .Field("labPropertiesDes", &WeaponInfo::labPropertiesDes)
      .Field("sprProperties", &WeaponInfo::sprProperties)
      .Field("tAnchorAntiwind", &WeaponInfo::tAnchorAntiwind)
      .Action("OnClickBulletProperties", &WeaponInfo::OnClickBulletProperties);
}

void WeaponInfo::OnCreated() {
  switch (SHOW_TYPE) {
    case ShowType::All: rows_ = Info_All_Count; break;
    case ShowType::Gun: rows_ = Info_Gun_Count; break;
    case ShowType::Part: rows_ = Info_Part_Count; break;
    // Null and Bullet widgets have no statistic rows, so the row setters do nothing on them.
    default: rows_ = 0; break;
  }
  // Keeps indices below rows_ inside m_tInfos: a Gun widget with two rows assigned works with two,
  // not three. An entry within the range can still be empty, hence the null checks in the loops.
  rows_ = std::min(rows_, static_cast<int>(m_tInfos.size()));
  for (int i = 0; i < rows_; ++i) {
    WeaponInfoRow* row = m_tInfos[static_cast<size_t>(i)].Get();
    if (row == nullptr) continue;
    for (UISlider* bar :
         {row->SliderInfo.Get(), row->SliderExtraInfo.Get(), row->SliderTopInfo.Get()})
      bar->SetValue(0);
    LanguageUtil::SetText(row->Name.Get(), strInfoNameLIds[static_cast<size_t>(i)]);
    if (row->Icon) row->Icon->SetSpriteName(strInfoIcons[static_cast<size_t>(i)]);
    if (row->NumExtra) row->NumExtra->SetEnabled(false);
    if (row->Effect) row->Effect->SetActive(false);
  }
  // Comes after rows_ is settled, since HideSldInfo loops up to it.
  HideSldInfo();
}

namespace {
// Switches off the sprite that draws the fill and leaves the slider itself and its value alone. A
// bar without a foreground widget is passed over.
void ShowFill(UISlider* bar, bool on) {
  if (bar == nullptr || !bar->foregroundWidget) return;
  if (Ref<UISprite> fill = bar->foregroundWidget->GetComponent<UISprite>()) fill->SetEnabled(on);
}
}  // namespace

// The main bar's fill is left as it is. A later SetBar with a value above 0.001 switches a hidden
// fill back on.
void WeaponInfo::HideSldInfo() {
  for (int i = 0; i < rows_; ++i)
    if (WeaponInfoRow* row = m_tInfos[static_cast<size_t>(i)].Get()) {
      ShowFill(row->SliderExtraInfo.Get(), false);
      ShowFill(row->SliderTopInfo.Get(), false);
    }
}

// The gate for writing one statistic: a type beyond this widget's rows gives null and its setter
// returns. With three rows, type 2 is served and type 4 is ignored.
WeaponInfoRow* WeaponInfo::Row(InfoType type) const {
  const int i = static_cast<int>(type);
  return i >= 0 && i < rows_ ? m_tInfos[static_cast<size_t>(i)].Get() : nullptr;
}

void WeaponInfo::SetBar(UISlider* bar, float value, bool isTween) {
  // At 0.001 or less the fill sprite is hidden, so an empty bar draws no sliver.
  ShowFill(bar, value > 0.001f);
  // A tween's target is held within 0 to 1, so a ratio of 1.2 scrolls to 1. Without a tween the
  // ratio is handed to the slider unclamped.
  if (isTween)
    TweenSlider::StartScroll(bar, std::clamp(value, 0.0f, 1.0f), -1,
                             TweenSlider::TweenSliderType::UniformSpeed, 0.5f, 0.5f);
  else
    bar->SetValue(value);
}

void WeaponInfo::SetNumber(WeaponInfoRow& row, float number, bool isTween) {
  // Cut towards zero and kept within the 64-bit range: 61.5 becomes 61. A roll ends on this whole
  // number, whereas the untweened text is made from the full value.
  const int64_t whole = SaturateToInt64(std::trunc(number));
  if (row.Num) {
    // A roll starts from the number this row set last, whatever the label shows (61.5 is not a
    // whole number to read back).
    if (isTween)
      TweenNumber::StartScroll(row.Num.Get(), whole, row.shownNumber, 1);
    else
      row.Num->SetText(FloatText(number));
  }
  // Recorded even when the row has no number label and when nothing rolls, so the next roll starts
  // from the latest value.
  row.shownNumber = whole;
}

void WeaponInfo::SetWeaponInfo(InfoType type, float originVal, float originNum, bool isTween) {
  WeaponInfoRow* row = Row(type);
  if (row == nullptr) return;
  SetBar(row->SliderInfo.Get(), originVal, isTween);
  SetNumber(*row, originNum, isTween);
}

// The bar takes the next level's ratio, while the label takes the gain between the two numbers.
// The bar is set before the label checks, so a row without number labels still shows it.
void WeaponInfo::SetWeaponInfoExtra(InfoType type, float upgradeVal, float originNum,
                                    float upgradeNum, bool isTween) {
  WeaponInfoRow* row = Row(type);
  if (row == nullptr) return;
  SetBar(row->SliderExtraInfo.Get(), upgradeVal, isTween);
  if (!row->NumExtra || !row->Num) return;
  // Each number is cut before subtracting, so the gain agrees with the whole numbers: 61.9 to 62.1
  // gives 1, while 61.2 to 61.9 gives 0 and hides the label.
  const int64_t gain =
      SaturateToInt64(std::trunc(upgradeNum)) - SaturateToInt64(std::trunc(originNum));
  row->NumExtra->SetEnabled(gain >= 1);
  if (gain < 1) return;
  // A gain of 5 reads "5+" in a Left widget and "+5" in a Right one.
  row->NumExtra->SetText(INFO_DIRECTION == InfoDirection::Left ? fmt::format("{}+", gain)
                                                               : fmt::format("+{}", gain));
}

void WeaponInfo::SetWeaponInfoTop(InfoType type, float originVal, bool isTween) {
  if (WeaponInfoRow* row = Row(type)) SetBar(row->SliderTopInfo.Get(), originVal, isTween);
}

// Shared path of the three loadout overloads. Value stops after the main rows, Top adds the top
// bars, and Extra adds both the next-level and the top bars.
void WeaponInfo::ShowLoadout(const UserItem::UserWeaponItem& u, InfoEffectType effect, bool isTween,
                             Extent extent) {
  try {
    // Built before any row is touched, so an exception thrown here leaves the widget as it was.
    const LoadoutStats stats(u, Tables(), GameData::Instance().PlayerAssetData());
    // Runs over the full set of statistics whatever the widget's size; Row drops those without a
    // row.
    for (int i = 0; i < Info_All_Count; ++i) {
      const auto type = static_cast<InfoType>(i);
      const float number = stats.Number(type);
      SetWeaponInfo(type, number / Scale(type), number, isTween);
    }
    SetBulletInfo(u.m_Bullet.m_Id, false);
    SetEffect(effect);
    if (extent == Extent::Value) return;
    // Visits just the statistics this effect changes. The extra and top bars of the others keep
    // their last state, so a caller moving to another effect clears them with HideSldInfo.
    for (InfoType type : Affected(effect)) {
      if (extent == Extent::Extra) {
        const float now = stats.Number(type);
        const float next = stats.NumberWith(type, effect, stats.NextLevel(effect));
        SetWeaponInfoExtra(type, next / Scale(type), now, next, isTween);
      }
      const float top = stats.NumberWith(type, effect, stats.TopLevel(effect));
      SetWeaponInfoTop(type, top / Scale(type), isTween);
    }
  } catch (const std::exception& failure) {
    Log::Error("WeaponInfo: {}", failure.what());
  }
}

// Leaves extra and top bars from an earlier call as they are.
void WeaponInfo::SetWeaponInfo(const UserItem::UserWeaponItem& u, InfoEffectType effect,
                               bool isTween) {
  ShowLoadout(u, effect, isTween, Extent::Value);
}

void WeaponInfo::SetWeaponInfoExtra(const UserItem::UserWeaponItem& u, InfoEffectType effect,
                                    bool isTween) {
  ShowLoadout(u, effect, isTween, Extent::Extra);
}

// Leaves the next-level bars and the gain labels untouched.
void WeaponInfo::SetWeaponInfoTop(const UserItem::UserWeaponItem& u, InfoEffectType effect,
                                  bool isTween) {
  ShowLoadout(u, effect, isTween, Extent::Top);
}

void WeaponInfo::SetEffect(InfoEffectType effect) {
  const auto affected = Affected(effect);
  for (int i = 0; i < rows_; ++i) {
    WeaponInfoRow* row = m_tInfos[static_cast<size_t>(i)].Get();
    if (row == nullptr) continue;
    // A row without a highlight node never counts as on: black text is used together with the
    // highlight, and such a row stays white even when its statistic is affected.
    const bool on = row->Effect && std::find(affected.begin(), affected.end(),
                                             static_cast<InfoType>(i)) != affected.end();
    if (row->Effect) row->Effect->SetActive(on);
    const auto colour = on ? TextColorUtil::TextColorNoShadowType::WeaponProperties_Black
                           : TextColorUtil::TextColorNoShadowType::WeaponProperties_White;
    TextColorUtil::SetTextColor(row->Name.Get(), colour);
    if (row->Num) TextColorUtil::SetTextColor(row->Num.Get(), colour);
  }
}

void WeaponInfo::SetBulletInfo(int32_t bulletId, bool /*isTween*/) {
  const BulletCfg* bullets = Tables().BulletCfg();
  // Replaced before the check, so an unknown id clears the remembered bullet and
  // BULLET_ACCESS_MODE then answers 0, although the block on screen keeps its last content.
  m_BulletInfo = bullets != nullptr ? (*bullets)[bulletId] : CfgRow<BulletCfgItem>();
  if (!m_BulletInfo) return;
  const BulletCfgItem& bullet = *m_BulletInfo;
  if (bullet.m_Access == 0) {
    if (tBulletInfo) tBulletInfo->SetActive(false);
    return;
  }
  if (tBulletInfo) tBulletInfo->SetActive(true);
  if (labPropertiesDes) LanguageUtil::SetText(labPropertiesDes.Get(), bullet.m_QualityDesLId);
  // An access outside 1 to 4 leaves the label's former text, as it would index past the list or be
  // negative.
  if (labBulletAccess && bullet.m_Access > 0 &&
      bullet.m_Access < static_cast<int32_t>(strBulletAccessLIds.size()))
    LanguageUtil::SetText(labBulletAccess.Get(),
                          strBulletAccessLIds[static_cast<size_t>(bullet.m_Access)]);
  if (sprProperties)
    if (const PictureCfg* pictures = Tables().PictureCfg())
      if (CfgRow<PictureCfgItem> picture = (*pictures)[bullet.m_QualityPId])
        sprProperties->SetSpriteName(picture->m_Name);
}

int32_t WeaponInfo::BULLET_ACCESS_MODE() const { return m_BulletInfo ? m_BulletInfo->m_Access : 0; }

void WeaponInfo::OnClickBulletProperties() {
  if (UINotify* notify = UINotify::Instance())
    notify->EnableBulletAntiwind(m_BulletInfo.Get(), tAnchorAntiwind.Get());
}

// Rates a gun on its own, without parts or bullet, at the level in the player's record. An unknown
// id changes nothing.
void WeaponInfo::SetGunInfo(int32_t gunId, bool isTween) {
  const GunCfg* guns = Tables().GunCfg();
  CfgRow<GunCfgItem> gun = guns != nullptr ? (*guns)[gunId] : CfgRow<GunCfgItem>();
  if (!gun) return;
  const int32_t lv = GameData::Instance().PlayerAssetData().GetGunInfoItem(gunId).m_Lv;
  // Pairs each row with the list it reads, whose names differ from the statistics: Range reads
  // OffsetStartList and Speed reads PowerList. The pointers lead into the row held by gun, which
  // outlives the loop.
  const std::pair<InfoType, const std::vector<float>*> rows[] = {
      {InfoType::Range, &gun->OffsetStartList},
      {InfoType::Accuracy, &gun->OffsetDegreeList},
      {InfoType::Speed, &gun->PowerList}};
  for (const auto& [type, list] : rows) {
    const float number = AtLevel(*list, lv, 0.0f, "the gun's statistic");
    SetWeaponInfo(type, number / Scale(type), number, isTween);
    if (WeaponInfoRow* row = Row(type))
      row->Name->SetText(EnglishText(strInfoNameLIds[static_cast<size_t>(type)]) +
                         strInfoNameSuffix);
  }
}

// A part changes one statistic, chosen by its type: a sight the zoom, a support plate the
// stability, a handle the stamina, a muzzle the speed. The part's general row gives the type, and
// the table for that type gives the list.
void WeaponInfo::SetPartInfo(int32_t partId, bool isTween) {
  ConfigFileDataMgr& tables = Tables();
  const PartCfg* parts = tables.PartCfg();
  CfgRow<PartCfgItem> part = parts != nullptr ? (*parts)[partId] : CfgRow<PartCfgItem>();
  if (!part) return;
  const int32_t lv = GameData::Instance().PlayerAssetData().GetPartInfoItem(partId).m_Lv;
  // Empty means that the part has no row in its type's table, which a plain 0 could not be told
  // from. In that case the widget keeps what it showed.
  std::optional<float> number;
  InfoType type = InfoType::ZoomIn;
  switch (static_cast<State::PartType>(part->m_PartType)) {
    case State::PartType::Sight:
      if (CfgRow<SightCfgItem> row = (*tables.SightCfg())[partId])
        number = static_cast<float>(AtLevel(row->ZoomList, lv, 0, "the sight's zoom"));
      break;
    case State::PartType::SupportPlate:
      type = InfoType::Stability;
      if (CfgRow<CheekpieceCfgItem> row = (*tables.CheekpieceCfg())[partId])
        number = AtLevel(row->MoveStabilityList, lv, 0.0f, "the support plate's stability");
      break;
    case State::PartType::Handle:
      type = InfoType::Stamina;
      if (CfgRow<HandleCfgItem> row = (*tables.HandleCfg())[partId])
        number =
            static_cast<float>(AtLevel(row->HoldStabilityList, lv, 0, "the handle's stability"));
      break;
    case State::PartType::Muzzle:
      type = InfoType::Speed;
      if (CfgRow<MuzzleCfgItem> row = (*tables.MuzzleCfg())[partId])
        number = static_cast<float>(AtLevel(row->PowerList, lv, 0, "the muzzle's power"));
      break;
    default: return;
  }
  if (!number || rows_ < 1) return;
  // A part's widget has one row, which shows whichever statistic the part changes.
  WeaponInfoRow& row = *m_tInfos[0];
  // Writes to the first row directly. SetWeaponInfo would go through Row(type), and in a one-row
  // widget Speed, at index 2, would find no row.
  SetBar(row.SliderInfo.Get(), *number / Scale(type), isTween);
  SetNumber(row, *number, isTween);
  row.Name->SetText(EnglishText(strInfoNameLIds[static_cast<size_t>(type)]) + strInfoNameSuffix);
}

}  // namespace brisvane
