#pragma once
// The base of the menu screens' cells: a card shows one piece of goods, one crate slot, one mail
// or one entry of a list. It finds the standard children of a card, holds the sprites that give
// goods their look by quality and by amount, and defines the operations through which panels fill
// and refresh their cards. A card writes only its own widgets, never a balance.
// CardItemUtil holds the goods icons' tilts and size limits.

#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <string>
#include <string_view>

#include "engine/core/enum_names.h"
#include "engine/core/ref.h"
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"
#include "game/frame/base/state.h"
#include "game/model/item.h"
#include "game/ui/util/text_color_util.h"

namespace brisvane {

class ConfigFileDataMgr;
class InteractData;
class NetData;
class NetMgr;
class OfflineData;
class PlayerAssetData;
class PlayerComData;
class PlayerData;
class SettingData;
class StoreBulletCfgItem;
class StoreCoinCfgItem;
class StoreGemCfgItem;
class UILabel;
class UISprite;
namespace UserItem {
class StoreSpecialOfferItem;
}

class CardItem : public Component {
 public:
  static void Describe(Class<CardItem>&) {}

  // Sets the card up once its bound widgets are in; runs when the card is created.
  virtual void Init() {}
  virtual void UpdateVal() {}
  virtual void UpdateNotify() {}
  // The card's fixed texts; runs when the card is first enabled.
  virtual void UpdateLanguage() {}
  // Let a store list fill a card of any kind.
  virtual void SetStoreCoinID(const StoreCoinCfgItem& /*item*/) {}
  virtual void SetStoreGemID(const StoreGemCfgItem& /*item*/) {}
  virtual void SetStoreBulletID(const StoreBulletCfgItem& /*item*/) {}
  virtual void SetStoreSpecialOfferID(const UserItem::StoreSpecialOfferItem& /*item*/) {}
  virtual void SetStoreBoxID(const UserItem::StoreSpecialOfferItem& /*item*/) {}

  // The text of textKey, into the label on tInfo; nothing without an object or a key.
  static void SetText(Node* tInfo, std::string_view textKey);
  // The coin or diamond pile for an amount.
  static const std::string& GetStrGoldName(int64_t num);
  static const std::string& GetStrDiamondName(int64_t num);
  // Qualities 0 to 4; others are clamped.
  static int32_t QualityIndex(int32_t quality);

  static const std::array<std::string, 5> strQualityName, strQualityBackName, strQualityTabName,
      strQualityNameFloor, strArsenalGradeFloor, strQualityBoxNames;
  static const std::array<TextColorUtil::TextColorType, 5> textColorArsenalGradeNum;
  static inline const std::string strQualityCoinName = "UI_weaponBG6";
  static inline const std::string strQualityCoinBackName = "UI_weaponBG6_B";
  static inline const std::string strQualityCoinNameFloor = "UI_stageBG2title";

 protected:
  void OnCreated() override { Init(); }
  void OnEnabled() override;

  // The records, read from the game-data root at each use: a reload replaces them.
  static PlayerData& Game_PlayerData();
  static PlayerAssetData& Game_PlayerAssetData();
  static PlayerComData& Game_PlayerComData();
  static InteractData& Game_InteractData();
  static ConfigFileDataMgr& Game_ConfigFileMgr();
  static NetData& Game_NetData();
  static SettingData& Game_SettingData();
  static OfflineData& Game_OfflineData();
  static NetMgr& m_NetMgr();

  // The standard children, bound by the cards that show them.
  Ref<UILabel> labName, labGoodsNum;
  Ref<UISprite> sprNameFloor, sprGoodsIcon, sprQualityFloor;

 private:
  bool languageSet_ = false;
};

class CardItemUtil {
 public:
  BRISVANE_MEMBER_ENUM(AspectRatio, BasedOnWidth = 0, BasedOnHeight = 1)

  static constexpr AspectRatio AspectRatio_Currency_Gold = AspectRatio::BasedOnWidth;
  static constexpr AspectRatio AspectRatio_Currency_Diamond = AspectRatio::BasedOnWidth;
  static constexpr AspectRatio AspectRatio_Asset_Gun = AspectRatio::BasedOnWidth;
  static constexpr AspectRatio AspectRatio_Asset_Bullet = AspectRatio::BasedOnWidth;
  static constexpr AspectRatio AspectRatio_Asset_Part = AspectRatio::BasedOnWidth;
  static constexpr AspectRatio AspectRatio_Crate = AspectRatio::BasedOnWidth;
  // Local Euler angles in degrees: long goods lie tilted about the view axis.
  static constexpr glm::vec3 Offset_Angle_Box{0, 0, 0};
  static constexpr glm::vec3 Offset_Angle_Currency_Gold{0, 0, 0};
  static constexpr glm::vec3 Offset_Angle_Currency_Diamond{0, 0, 0};
  static constexpr glm::vec3 Offset_Angle_Asset_Gun{0, 0, 55};
  static constexpr glm::vec3 Offset_Angle_Asset_Bullet{0, 0, 55};
  static constexpr glm::vec3 Offset_Angle_Asset_Part_Sight{0, 0, 55};
  static constexpr glm::vec3 Offset_Angle_Asset_Part_Muzzle{0, 0, 55};
  static constexpr glm::vec3 Offset_Angle_Asset_Part_SupportPlate{0, 0, 0};
  static constexpr glm::vec3 Offset_Angle_Asset_Part_Handle{0, 0, 0};
  static constexpr glm::vec3 Offset_Angle_Crate{0, 0, 0};
  // Widget sizes.
  static constexpr int MaxLength_Crate = 180;
  static constexpr int MaxLength_VideoReward_Money = 146;
  static constexpr int MaxLength_RoleSkin_Male = 102;
  static constexpr int MaxLength_RoleSkin_Female = 102;

  // The sprite's natural size, shrunk along one side to fit.
  static void StandardGoodsIcon(UISprite* sprGoodsIcon, AspectRatio aspectRatio, int32_t width,
                                int32_t height);
  static void SetGoodsIconOffsetAngle(UISprite* sprGoodsIcon, State::PartType partType);
  static void SetGoodsIconOffsetAngle(UISprite* sprGoodsIcon, Item::ItemType itemType);
};

}  // namespace brisvane
