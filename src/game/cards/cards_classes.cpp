/*
 * Registers the card classes with the engine's class registry, each under a string equal to its
 * C++ name. The many includes are needed because Register is instantiated with each class and has
 * to see its full definition, not a forward declaration.
 */
#include "game/cards/cards_classes.h"

#include "engine/scene/class_info.h"
#include "game/cards/card_common.h"
#include "game/cards/card_store_box.h"
#include "game/cards/card_store_bullet.h"
#include "game/cards/card_store_pack.h"
#include "game/cards/card_store_special_offer.h"
#include "game/cards/crates/card_crate.h"
#include "game/cards/league/card_league_info.h"
#include "game/cards/league/ladder_info.h"
#include "game/cards/match_field_card.h"
#include "game/cards/mission/card_daily_bonus.h"
#include "game/cards/mission/card_mail.h"
#include "game/cards/mission/card_mission.h"
#include "game/cards/mission/card_video_reward.h"
#include "game/cards/rewards/card_crate_reward.h"
#include "game/cards/rewards/crate_reward_info.h"
#include "game/cards/store/card_super_sale.h"
#include "game/cards/weapon/card_weapon.h"
#include "game/cards/weapon/card_weapon_popover.h"
#include "game/cards/weapon/weapon_display_single.h"
#include "game/cards/weapon/weapon_info.h"

namespace brisvane {

// Adding a card takes two edits: its header above and a line here. The string is written by hand
// and nothing in this function compares it with the type, so a renamed class needs both changed
// together.
void RegisterCardsClasses() {
  Classes::Register<CardItem>("CardItem");
  Classes::Register<CardCommon>("CardCommon");
  Classes::Register<CardCommonView>("CardCommonView");
  Classes::Register<MatchFieldCard>("MatchFieldCard");
  Classes::Register<WeaponDisplaySingle>("WeaponDisplaySingle");
  Classes::Register<WeaponInfo>("WeaponInfo");
  Classes::Register<WeaponInfoRow>("WeaponInfoRow");
  Classes::Register<CardWeaponArsenal>("CardWeaponArsenal");
  Classes::Register<CardWeaponEquiped>("CardWeaponEquiped");
  Classes::Register<CardWeaponPopover>("CardWeaponPopover");
  Classes::Register<CardStoreBullet>("CardStoreBullet");
  // The shared pack comes before the coin and gem packs, which name it as their base in Describe.
  // CardItem likewise stands at the top of the list.
  Classes::Register<CardStorePack>("CardStorePack");
  Classes::Register<CardStoreCoin>("CardStoreCoin");
  Classes::Register<CardStoreGem>("CardStoreGem");
  Classes::Register<CardStoreBox>("CardStoreBox");
  Classes::Register<CardStoreSpecialOffer>("CardStoreSpecialOffer");
  Classes::Register<CardCrateReward>("CardCrateReward");
  Classes::Register<CardCrateRewardExhibition>("CardCrateRewardExhibition");
  Classes::Register<CrateRewardInfo>("CrateRewardInfo");
  Classes::Register<CardSuperSale>("CardSuperSale");
  Classes::Register<CardMission>("CardMission");
  Classes::Register<CardMail>("CardMail");
  Classes::Register<CardDailyBonus>("CardDailyBonus");
  Classes::Register<CardVideoReward>("CardVideoReward");
  Classes::Register<CardLeagueInfo>("CardLeagueInfo");
  Classes::Register<LadderInfo>("LadderInfo");
  // The same order holds here: CardCrate, then the free, winner and match crates that name it as
  // their base.
  Classes::Register<CardCrate>("CardCrate");
  Classes::Register<CardCrateFree>("CardCrateFree");
  Classes::Register<CardCrateWinner>("CardCrateWinner");
  Classes::Register<CardCrateVs>("CardCrateVs");
}

}  // namespace brisvane
