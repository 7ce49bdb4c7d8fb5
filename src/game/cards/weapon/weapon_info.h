#pragma once
// The arsenal's statistics widget: up to six bars that rate a loadout on range, accuracy, bullet
// speed, zoom, stamina and stability, each with its number; over a bar an extra bar shows what
// the next level of one item would give and a top bar what its top level gives; a highlight marks
// the statistics the item looked at changes; and a bullet block says how the loadout's bullet is
// got, with a button to its anti-wind card. It only reads tables and the player's records.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/core/ref.h"
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"
#include "game/cards/weapon/weapon_stats.h"
#include "game/config/config_file.h"

namespace brisvane {

class BulletCfgItem;
class ButtonBase;
class UILabel;
class UISlider;
class UISprite;
namespace UserItem {
class UserWeaponItem;
}

// One statistic's row of the widget, as its template lays it out.
class WeaponInfoRow : public Component {
 public:
  static void Describe(Class<WeaponInfoRow>& c);

  Ref<UISlider> SliderInfo, SliderExtraInfo, SliderTopInfo;
  Ref<UILabel> Name, Num, NumExtra;  // the numbers are optional
  Ref<UISprite> Icon;                // optional
  Ref<Node> Effect;                  // the highlight, optional
  // The whole number the row last set, from which its next roll starts.
  int64_t shownNumber = 0;
};

class WeaponInfo : public Component, public WeaponStatKinds {
 public:
  BRISVANE_MEMBER_ENUM(ShowType, Null = 0, All = 1, Gun = 2, Bullet = 3, Part = 4)
  BRISVANE_MEMBER_ENUM(InfoDirection, Left = 1, Right = 2)
  static constexpr int Info_Gun_Count = 3, Info_Part_Count = 1;
  static const std::array<std::string, 6> strInfoIcons, strInfoNameLIds;
  static const std::array<std::string, 5> strBulletAccessLIds;
  static void Describe(Class<WeaponInfo>& c);
  // The English text of a key whatever the language: statistics are named in English.
  static std::string EnglishText(const std::string& key);

  void SetWeaponInfo(const UserItem::UserWeaponItem& u, InfoEffectType effect, bool isTween);
  void SetWeaponInfoExtra(const UserItem::UserWeaponItem& u, InfoEffectType effect, bool isTween);
  void SetWeaponInfoTop(const UserItem::UserWeaponItem& u, InfoEffectType effect, bool isTween);
  void SetGunInfo(int32_t gunId, bool isTween);
  void SetPartInfo(int32_t partId, bool isTween);
  void SetBulletInfo(int32_t bulletId, bool isTween = false);
  // Row primitives: the value bar and its number, the extra bar and the gain, the top bar.
  void SetWeaponInfo(InfoType type, float originVal, float originNum, bool isTween);
  void SetWeaponInfoExtra(InfoType type, float upgradeVal, float originNum, float upgradeNum,
                          bool isTween);
  void SetWeaponInfoTop(InfoType type, float originVal, bool isTween);
  void SetEffect(InfoEffectType effect);
  void HideSldInfo();
  void OnClickBulletProperties();

  // The shown bullet's access, 0 (the standard bullet's) when none is shown.
  int32_t BULLET_ACCESS_MODE() const;

  ShowType SHOW_TYPE = ShowType::All;
  InfoDirection INFO_DIRECTION = InfoDirection::Right;
  std::vector<Ref<WeaponInfoRow>> m_tInfos;
  std::string strInfoNameSuffix;
  Ref<Node> tBulletInfo, tAnchorAntiwind;
  Ref<UILabel> labBulletAccess, labPropertiesDes;
  Ref<UISprite> sprProperties;

 protected:
  void OnCreated() override;

 private:
  enum class Extent { Value, Extra, Top };
  // Sets the rows of one loadout, then the extra or top bars for the effect; a failure is logged
  // and what was set stays.
  void ShowLoadout(const UserItem::UserWeaponItem& u, InfoEffectType effect, bool isTween,
                   Extent extent);
  WeaponInfoRow* Row(InfoType type) const;
  static void SetBar(UISlider* bar, float value, bool isTween);
  static void SetNumber(WeaponInfoRow& row, float number, bool isTween);

  int rows_ = 0;
  CfgRow<BulletCfgItem> m_BulletInfo;
};

}  // namespace brisvane
