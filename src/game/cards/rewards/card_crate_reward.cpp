/*
 * Shows one crate reward at a time on a large card, and fills the small summary tile for the same
 * rewards. SetCrateRewardInfo copies the reward and writes the standing as it was before the goods
 * came in; CardAppear then starts a clock that OnAfterFrame advances, turning the card first and
 * calling Arrive second. Arrive moves the numbers from the earlier standing to the present one.
 * The player's records hold the goods by the time the card is filled, so both steps get the
 * earlier figure by subtraction and must agree on it. The reward has to be set before CardAppear,
 * because Arrive works from the stored copy. The tile has no timeline and reads just the reward
 * and the tables.
 */
#include "game/cards/rewards/card_crate_reward.h"

#include <algorithm>
#include <exception>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/motion/particle_system.h"
#include "engine/motion/tweener.h"
#include "engine/scene/node.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_slider.h"
#include "engine/widgets/ui_sprite.h"
#include "engine/widgets/ui_widget.h"
#include "game/config/config_file_data_mgr.h"
#include "game/config/language_util.h"
#include "game/config/rows/name_rows.h"
#include "game/config/rows/reward_rows.h"
#include "game/config/rows/weapon_rows.h"
#include "game/frame/game_data.h"
#include "game/model/player_asset_data.h"
#include "game/model/player_data.h"
#include "game/ui/bubble_cell_base.h"
#include "game/ui/tweens/tween_roll.h"

namespace brisvane {

namespace {

using Kind = Item::ItemType;

// The cast is unchecked: a type number with no branch of its own passes through the callers' if
// chains without a match.
Kind KindOf(const UserItem::ComItem& goods) { return static_cast<Kind>(goods.m_Type); }
// This relies on the enum's order: the part kinds form one run from Sight to Muzzle, so a new kind
// placed inside that run would count as a part.
bool IsPart(Kind kind) { return kind >= Kind::Sight && kind <= Kind::Muzzle; }

// What the tables give a rifle, a part or a round for its look: its picture and its quality.
struct Look {
  int32_t iconId = 0;
  int32_t quality = 0;
};
// Picks the table by the kind of goods and looks the id up there. The answer is empty for currency
// and other kinds, for a table that is not loaded and for an id without a row. The quality is
// passed on as the table has it, so callers bring it into range before they index with it.
std::optional<Look> LookOf(const UserItem::ComItem& goods) {
  ConfigFileDataMgr& tables = GameData::Instance().ConfigFileMgr();
  const Kind kind = KindOf(goods);
  // One lambda serves three row types, which works as long as they all name these fields m_IconId
  // and m_Quality.
  auto look = [](const auto& row) { return Look{row->m_IconId, row->m_Quality}; };
  if (kind == Kind::Gun && tables.GunCfg() != nullptr) {
    if (CfgRow<GunCfgItem> row = (*tables.GunCfg())[goods.m_Id]) return look(row);
  } else if (IsPart(kind) && tables.PartCfg() != nullptr) {
    if (CfgRow<PartCfgItem> row = (*tables.PartCfg())[goods.m_Id]) return look(row);
  } else if (kind == Kind::Bullet && tables.BulletCfg() != nullptr) {
    if (CfgRow<BulletCfgItem> row = (*tables.BulletCfg())[goods.m_Id]) return look(row);
  }
  return std::nullopt;
}

// Channels run from 0 to 255 and are scaled to 0 to 1: 255 becomes 1 and 41 about 0.16. Alpha is
// fixed at 1.
Color Rgb(int r, int g, int b) { return Color(r / 255.0f, g / 255.0f, b / 255.0f, 1.0f); }

// The picture of a table's icon id, or nothing.
std::string PictureName(int32_t iconId) {
  const PictureCfg* pictures = GameData::Instance().ConfigFileMgr().PictureCfg();
  // An absent table is turned into an empty row, so it takes the same path as an unknown icon id
  // and gives an empty name.
  CfgRow<PictureCfgItem> picture = pictures ? (*pictures)[iconId] : CfgRow<PictureCfgItem>();
  return picture ? picture->m_Name : std::string();
}

// An empty sprite name keeps the name the widget had, though the atlas still changes.
// MakePixelPerfect comes last so that it works on the atlas and the name just set.
void SetIcon(UISprite* icon, const std::string& atlas, const std::string& sprite) {
  if (icon == nullptr) return;
  icon->SetAtlas(atlas);
  if (!sprite.empty()) icon->SetSpriteName(sprite);
  icon->MakePixelPerfect();
}

// The roll's end calls back this card alone: a roll is reused from reward to reward.
void Once(Event<>& finished, std::function<void()> call, Object* owner) {
  // Handlers are removed by owner, so after several rewards the roll still holds one callback for
  // this card rather than one for each reward.
  finished.RemoveAll(owner);
  finished.Add(owner, std::move(call));
}

float Fraction(int64_t part, int64_t whole) {
  // A level that needs no cards is met.
  if (whole <= 0) return 1;
  return std::clamp(static_cast<float>(static_cast<double>(part) / static_cast<double>(whole)),
                    0.0f, 1.0f);
}

}  // namespace

// Language keys indexed by quality after a clamp to 0..3, so a row of quality 5 reads as the last
// entry. The order must match colorQuality, which is read with the same index.
const std::array<std::string, 4> CardCrateReward::strCardQualityName = {
    "Topic_CardQuality_Null", "Topic_CardQuality_Normal", "Topic_CardQuality_Rare",
    "Topic_CardQuality_Epic"};
// Entries 0 and 1 share one colour. ShowWeapon tints the quality label from this table, and Arrive
// tints the burst from it, but for the burst just entries 2 and 3 come into use.
const std::array<Color, 4> CardCrateReward::colorQuality = {Rgb(190, 255, 41), Rgb(190, 255, 41),
                                                            Rgb(41, 220, 255), Rgb(255, 196, 41)};

// A crate kind missing from this table keeps the start the tween already had, because SetBoxInfo
// returns before it writes one. VsBox and ComBox start 60 units lower than the other two.
const std::map<int32_t, glm::vec3> CardCrateReward::map_BoxTypePopPosition = {
    {static_cast<int32_t>(Kind::VsBox), {0, -300, 0}},
    {static_cast<int32_t>(Kind::AccWinBox), {0, -240, 0}},
    {static_cast<int32_t>(Kind::FreeBox), {0, -240, 0}},
    {static_cast<int32_t>(Kind::ComBox), {0, -300, 0}}};

// The order inside a comma-separated path list matters: atlasCarriers is read by index, 0 for the
// store atlas and 1 for the atlas of weapons and rounds. Some nodes are bound twice for different
// components: Money/MoneyNum gives both the label and its scale tween, and CardReward gives both
// the node and the position tween. Moving such a node in the layout means changing both paths.
void CardCrateReward::Describe(Class<CardCrateReward>& c) {
  using C = CardCrateReward;
  c.Bind("tCardReward", &C::tCardReward, "CardReward")
      .Bind("list_TRewardInfos", &C::list_TRewardInfos, "InfoName, InfoQuality, InfoStanding")
      .Bind("tCardRewardPositive", &C::tCardRewardPositive, "CardReward/Positive")
      .Bind("tCardRewardOpposite", &C::tCardRewardOpposite, "CardReward/Opposite")
      .Bind("tCardParticle", &C::tCardParticle, "CardReward/CardParticle")
      .Bind("sprBackground", &C::sprBackground, "Opposite/Background")
      .Bind("sprGoodsIcon", &C::sprGoodsIcon, "Positive/GoodsIcon")
      .Bind("sprQualityFloor", &C::sprQualityFloor, "Positive/QualityFloor")
      .Bind("labName", &C::labName, "Positive/NameFloor/Name")
      .Bind("labGoodsNum", &C::labGoodsNum, "Positive/GoodsNum")
      .Bind("labCardNew", &C::labCardNew, "Positive/New")
      .Bind("atlasCarriers", &C::atlasCarriers, "Positive/AtlasStore, Positive/AtlasAssert")
      .Bind("labItemName", &C::labItemName, "InfoName/ItemName")
      .Bind("labCardQuality", &C::labCardQuality, "InfoQuality/CardQuality")
      .Bind("tCardGrade", &C::tCardGrade, "InfoStanding/CardGrade")
      .Bind("labCardGrade", &C::labCardGrade, "CardGrade/GradeFloor/Grade")
      .Bind("labCardGradeRate", &C::labCardGradeRate, "CardGrade/CardFloor/CardRate")
      .Bind("sldGrade", &C::sldGrade, "CardGrade/CardFloor")
      .Bind("tUpgradeArrow", &C::tUpgradeArrow, "CardGrade/UpgradeArrow")
      .Bind("tweenScaleGrade", &C::tweenScaleGrade, "CardGrade/GradeFloor")
      .Bind("tMoney", &C::tMoney, "InfoStanding/Money")
      .Bind("sprMoneyGold", &C::sprMoneyGold, "Money/MoneyID/Gold")
      .Bind("sprMoneyDiamond", &C::sprMoneyDiamond, "Money/MoneyID/Diamond")
      .Bind("labMoneyNum", &C::labMoneyNum, "Money/MoneyNum")
      .Bind("tweenScaleMoney", &C::tweenScaleMoney, "Money/MoneyNum")
      .Bind("tCardBullet", &C::tCardBullet, "InfoStanding/CardBullet")
      .Bind("labMagazineNum", &C::labMagazineNum, "CardBullet/MagazineNum")
      .Bind("labCardBulletRate", &C::labCardBulletRate, "CardBullet/CardFloor/CardRate")
      .Bind("sldBullet", &C::sldBullet, "CardBullet/CardFloor")
      .Bind("bubblePosition", &C::bubblePosition, "CardReward");
}

void CardCrateReward::Init() {
  // Stops both scale tweens and puts their nodes back to scale 1, so that nothing pulses before a
  // reward has arrived.
  Pulse(false, false);
  SetEnabled(false);  // the timeline runs from CardAppear
}

void CardCrateReward::SetBoxInfo(const BoxCfgItem* box) {
  if (box == nullptr) {
    Log::Error("boxInfo is null !!!");
    return;
  }
  // The card leaps from the crate, which stands at the same place on every screen: the offset
  // from the top anchor's place on a 1280-unit screen moves the start with the anchor.
  UIWidget* anchor = nullptr;
  // The walk starts at the card's own node and stops at the first node upward that has an anchored
  // widget. If that node has several, the last of them is taken.
  for (Node* node = &GetNode(); node != nullptr && anchor == nullptr; node = node->Parent())
    for (const Ref<UIWidget>& widget : node->GetComponents<UIWidget>())
      if (widget->IsAnchored()) anchor = widget.Get();
  // Anchors follow the screen as they are drawn; a screen still making its first frame has not
  // been drawn yet.
  if (anchor != nullptr) anchor->UpdateAnchors();
  const auto found = map_BoxTypePopPosition.find(box->m_BoxType);
  if (found == map_BoxTypePopPosition.end()) return;
  glm::vec3 start = found->second;
  // An anchor at a local height of 640 shifts nothing. On a taller screen with the anchor at 700,
  // a ComBox start of -300 becomes -300 - (700 - 640) = -360. A sideways offset of the anchor is
  // taken off in the same way.
  if (anchor != nullptr) start -= anchor->GetNode().LocalPosition() - glm::vec3(0, 640, 0);
  bubblePosition->from = start;
}

// Writes the card as it stood before the reward; the movement to the new standing is left to
// Arrive. A null reward is logged and leaves the card and the stored reward as they were.
void CardCrateReward::SetCrateRewardInfo(const UserItem::RewardItem* reward) {
  if (reward == nullptr) {
    Log::Error(" CardCrateReward CCRewardItem is null ");
    return;
  }
  // The copy is made before the branches below because ShowWeapon already reads it. Arrive and
  // Quality need it again after CardAppear, when the caller's pointer may be gone.
  m_RewardItem = *reward;
  // The carriers' fields are in once the whole card is made, which is after Init.
  atlStore = atlasCarriers.at(0)->AtlasName();
  atlGun = atlasCarriers.at(1)->AtlasName();
  const UserItem::ComItem& goods = reward->m_WantComItem();
  // The badge stays hidden even for a new card until the timeline ends, when OnAfterFrame sets it
  // from m_IsNewCard.
  labCardNew->GetNode().SetActive(false);
  labGoodsNum->SetText("x" + std::to_string(goods.m_Num));
  ConfigFileDataMgr& tables = Game_ConfigFileMgr();
  const Kind kind = KindOf(goods);
  // An exception from a lookup or from a Show method is logged with the goods' type and id. What
  // was written up to then stays, and the icon's angle is still set after the block.
  try {
    if (kind == Kind::Currency) {
      ShowCurrency(goods);
    } else if (kind == Kind::Gun) {
      if (tables.GunCfg() != nullptr)
        if (CfgRow<GunCfgItem> row = (*tables.GunCfg())[goods.m_Id])
          ShowWeapon(*row, Game_PlayerAssetData().GetGunInfoItem(goods.m_Id));
    } else if (IsPart(kind)) {
      if (tables.PartCfg() != nullptr)
        if (CfgRow<PartCfgItem> row = (*tables.PartCfg())[goods.m_Id])
          ShowWeapon(*row, Game_PlayerAssetData().GetPartInfoItem(goods.m_Id));
    } else if (kind == Kind::Bullet) {
      if (tables.BulletCfg() != nullptr)
        if (CfgRow<BulletCfgItem> row = (*tables.BulletCfg())[goods.m_Id]) {
          LanguageUtil::SetText(labName.Get(), row->m_Name);
          LanguageUtil::SetText(labItemName.Get(), row->m_Name);
          SetIcon(sprGoodsIcon.Get(), atlGun, PictureName(row->m_IconId));
          const std::string& face =
              strQualityName[static_cast<size_t>(QualityIndex(row->m_Quality))];
          sprQualityFloor->SetSpriteName(face);
          sprBackground->SetSpriteName(face);
          // A bullet has no level to show: the blocks of an earlier reward would tell of other
          // goods.
          ShowBlocks(false, false, false);
        }
    }
  } catch (const std::exception& failure) {
    Log::Error("CardCrateReward: goods {} {}: {}", goods.m_Type, goods.m_Id, failure.what());
  }
  // The angle depends on the kind and is set for whatever goods came in, so a card used for one
  // kind and then another does not keep the earlier tilt.
  CardItemUtil::SetGoodsIconOffsetAngle(sprGoodsIcon.Get(), kind);
}

// Id 1 means diamonds and any other id counts as coins, the same test as in Arrive. The icon is
// picked by the amount, so a large and a small sum can have different pictures.
void CardCrateReward::ShowCurrency(const UserItem::ComItem& goods) {
  const bool diamonds = goods.m_Id == 1;
  LanguageUtil::SetText(labName.Get(), diamonds ? "Topic_Cash" : "Topic_Coin");
  SetIcon(sprGoodsIcon.Get(), atlStore,
          diamonds ? GetStrDiamondName(goods.m_Num) : GetStrGoldName(goods.m_Num));
  sprMoneyDiamond->SetActive(diamonds);
  sprMoneyGold->SetActive(!diamonds);
  // The records already hold the reward: the balance before it is the balance less the reward.
  const PlayerData& player = Game_PlayerData();
  // With 1250 coins on record and a reward of 250, the label starts at 1000, and Arrive later
  // rolls it to 1250.
  labMoneyNum->SetText(std::to_string((diamonds ? player.gem() : player.coin()) - goods.m_Num));
  sprQualityFloor->SetSpriteName(strQualityCoinName);
  sprBackground->SetSpriteName(strQualityCoinBackName);
  // The name above the card is the card's own, by its key, so that both follow the language.
  LanguageUtil::SetText(labItemName.Get(), diamonds ? "Topic_Cash" : "Topic_Coin");
  // Currency has no row to take a quality from, so the label gets a fixed text and colorCurrency
  // instead of an entry of colorQuality.
  LanguageUtil::SetText(labCardQuality.Get(), "Topic_CardQuality_Normal");
  labCardQuality->SetColor(colorCurrency);
  ShowBlocks(false, true, false);
}

// Shared by guns and parts: Row needs m_Name, m_IconId, m_Quality and UpgradeCostsCard. The held
// record is the one after the reward, and the cards shown are worked back from it.
template <class Row>
void CardCrateReward::ShowWeapon(const Row& row, const UserItem::WeaponItem& held) {
  LanguageUtil::SetText(labName.Get(), row.m_Name);
  SetIcon(sprGoodsIcon.Get(), atlGun, PictureName(row.m_IconId));
  const size_t q = static_cast<size_t>(QualityIndex(row.m_Quality));
  sprQualityFloor->SetSpriteName(strQualityName[q]);
  sprBackground->SetSpriteName(strQualityBackName[q]);
  LanguageUtil::SetText(labItemName.Get(), row.m_Name);
  // Two indexes come from the same quality: q is for the sprite name lists, while shade is for
  // this class's own tables of four. They come from different functions, so one should not be used
  // in place of the other.
  const size_t shade = static_cast<size_t>(std::clamp(row.m_Quality, 0, 3));
  LanguageUtil::SetText(labCardQuality.Get(), strCardQualityName[shade]);
  labCardQuality->SetColor(colorQuality[shade]);
  ShowBlocks(true, false, false);
  // 12 cards on record and a reward of 5 give 7. The cast makes the result a signed 32-bit number,
  // so a record smaller than the reward comes out negative and Fraction draws an empty bar.
  const int64_t before = static_cast<int32_t>(held.m_Num - m_RewardItem->m_WantComItem().m_Num);
  const ComItem* cost = row.UpgradeCostsCard(held.m_Lv);
  // A level without an upgrade cost counts as needing 0 cards, for which Fraction returns 1: the
  // bar is full and the arrow shows.
  const int64_t needed = cost != nullptr ? cost->m_Num : 0;
  // Levels are stored from 0 and shown from 1, so a stored level of 0 reads "1".
  labCardGrade->SetText(std::to_string(held.m_Lv + 1));
  labCardGradeRate->SetText(std::to_string(before) + "/" + std::to_string(needed));
  sldGrade->SetValue(Fraction(before, needed));
  // 7 of 20 cards is 0.35 and keeps the arrow hidden; 20 of 20 is 1 and shows it. This is the
  // state before the reward, and Arrive decides again once the bar has filled.
  BubbleTools::SetActive(tUpgradeArrow.Get(), Fraction(before, needed) >= 0.99f);
}

// Sets the three standing blocks in one go, so the block of the previous reward closes when
// another opens. Callers pass at most one true.
void CardCrateReward::ShowBlocks(bool grade, bool money, bool bullet) {
  BubbleTools::SetActive(tCardGrade.Get(), grade);
  BubbleTools::SetActive(tMoney.Get(), money);
  BubbleTools::SetActive(tCardBullet.Get(), bullet);
}

// Sets both scale tweens at once. A caller that wants to leave one alone passes its current
// Enabled state, as Arrive does. A tween that was not bound is skipped.
void CardCrateReward::Pulse(bool money, bool grade) {
  for (auto [tween, on] :
       {std::pair{tweenScaleMoney.Get(), money}, {tweenScaleGrade.Get(), grade}}) {
    if (tween == nullptr) continue;
    tween->SetEnabled(on);
    // A tween switched off midway leaves its node at whatever size it had reached, so the scale is
    // put back to 1.
    if (!on) tween->GetNode().SetLocalScale(glm::vec3(1));
  }
}

// Starts the timeline with the back showing and the texts and burst hidden. It resets the whole
// timeline state, so the same card can run again for the next reward once that reward has been
// set.
void CardCrateReward::CardAppear() {
  BubbleTools::SetActive(tCardReward.Get(), true);
  BubbleTools::SetActive(tCardRewardOpposite.Get(), true);
  BubbleTools::SetActive(tCardRewardPositive.Get(), false);
  for (const Ref<Node>& info : list_TRewardInfos) BubbleTools::SetActive(info.Get(), false, false);
  tCardParticle->SetActive(false);
  time_Record = 0;
  // Both flags must clear together with the clock: one left set from the last run would make
  // OnAfterFrame skip its step this time.
  isCarryOutPop = isCarryOutArrive = false;
  isRunning = true;
  SetEnabled(true);
}

// Also ends a timeline under way: called before the arrival time, it means that neither Arrive nor
// onCardRewardArrive runs for this reward. The stored reward is kept.
void CardCrateReward::CardDisappear() {
  BubbleTools::SetActive(tCardReward.Get(), false, false);
  for (const Ref<Node>& info : list_TRewardInfos) BubbleTools::SetActive(info.Get(), false, false);
  isRunning = false;
  SetEnabled(false);
}

void CardCrateReward::OnAfterFrame() {
  if (!isRunning) return;
  // The two steps below are tested separately, each with its own flag. One long frame of 0.7 s
  // passes both times, and then the card turns and arrives in the same call, in that order.
  time_Record += Time::UnscaledDeltaTime();
  if (time_Record >= time_Pop && !isCarryOutPop) {
    isCarryOutPop = true;
    BubbleTools::SetActive(tCardRewardOpposite.Get(), false);
    BubbleTools::SetActive(tCardRewardPositive.Get(), true);
    for (const Ref<Node>& info : list_TRewardInfos) BubbleTools::SetActive(info.Get(), true);
  }
  if (time_Record >= time_Arrive && !isCarryOutArrive) {
    isCarryOutArrive = true;
    Arrive();
    labCardNew->GetNode().SetActive(m_RewardItem && m_RewardItem->m_IsNewCard);
    // The timeline is closed before the callback runs. If the callback starts the next card with
    // CardAppear, nothing afterwards switches that new run off.
    isRunning = false;
    SetEnabled(false);
    if (onCardRewardArrive) onCardRewardArrive();
  }
}

// Rounds do have a quality in their table but count as none here, and LookOf knows no row for
// currency, so an answer comes just for guns and parts.
std::optional<int32_t> CardCrateReward::Quality() const {
  if (!m_RewardItem || KindOf(m_RewardItem->m_WantComItem()) == Kind::Bullet) return std::nullopt;
  const std::optional<Look> look = LookOf(m_RewardItem->m_WantComItem());
  return look ? std::optional<int32_t>(look->quality) : std::nullopt;
}

// Sets the standing moving. Currency and rounds return early; guns and parts go on to the card
// count, the bar and perhaps a burst. Without a stored reward it does nothing.
void CardCrateReward::Arrive() {
  if (!m_RewardItem) return;
  const UserItem::ComItem& goods = m_RewardItem->m_WantComItem();
  const Kind kind = KindOf(goods);
  if (kind == Kind::Currency) {
    Pulse(true, tweenScaleGrade && tweenScaleGrade->Enabled());
    // The target is the balance on record, while the label still shows the lower figure that
    // ShowCurrency wrote. The end of the roll stops both pulses.
    const PlayerData& player = Game_PlayerData();
    if (TweenNumberScroll* roll = TweenNumber::StartScroll(
            labMoneyNum.Get(), goods.m_Id == 1 ? player.gem() : player.coin(), -1, 1))
      Once(
          roll->OnFinishScroll, [this] { Pulse(false, false); }, this);
    return;
  }
  if (kind == Kind::Bullet) {
    Pulse(tweenScaleMoney && tweenScaleMoney->Enabled(), true);
    return;
  }
  if (kind != Kind::Gun && !IsPart(kind)) return;
  // A failure here is logged and costs the card its rolling numbers, but the burst below stands
  // outside the block and still runs.
  try {
    const PlayerAssetData& assets = Game_PlayerAssetData();
    const UserItem::WeaponItem held =
        kind == Kind::Gun ? assets.GetGunInfoItem(goods.m_Id) : assets.GetPartInfoItem(goods.m_Id);
    ConfigFileDataMgr& tables = Game_ConfigFileMgr();
    const ComItem* cost = nullptr;
    if (kind == Kind::Gun && tables.GunCfg() != nullptr) {
      if (CfgRow<GunCfgItem> row = (*tables.GunCfg())[goods.m_Id])
        cost = row->UpgradeCostsCard(held.m_Lv);
    } else if (tables.PartCfg() != nullptr) {
      if (CfgRow<PartCfgItem> row = (*tables.PartCfg())[goods.m_Id])
        cost = row->UpgradeCostsCard(held.m_Lv);
    }
    const int64_t needed = cost != nullptr ? cost->m_Num : 0;
    // Must be worked out just as in ShowWeapon, or the count would jump when the roll begins. With
    // 12 held, 5 won and 20 needed, the label runs from 7/20 to 12/20.
    const int64_t before = static_cast<int32_t>(held.m_Num - goods.m_Num);
    Pulse(tweenScaleMoney && tweenScaleMoney->Enabled(), true);
    if (TweenNumberScroll* roll =
            TweenNumber::StartScroll(labCardGradeRate.Get(), held.m_Num, before, 1)) {
      // The needed count is baked into the format, so the roll moves just the first number: with
      // 20 needed the format is "{0}/20".
      roll->SetFormat("{0}/" + std::to_string(needed));
      // The roll writes only when the number moves.
      labCardGradeRate->SetText(std::to_string(before) + "/" + std::to_string(needed));
      Once(
          roll->OnFinishScroll, [this] { Pulse(false, false); }, this);
    }
    // The bar runs beside the count: from 7/20 = 0.35 to 12/20 = 0.6 in the example above. The end
    // value is captured by copy below, because the callback runs after this method has returned.
    const float full = Fraction(held.m_Num, needed);
    // Puts the bar at its start even when StartScroll gives no tween.
    sldGrade->SetValue(Fraction(before, needed));
    if (TweenSlider* fill = TweenSlider::StartScroll(sldGrade.Get(), full, Fraction(before, needed),
                                                     TweenSlider::TweenSliderType::UniformTime, 1))
      Once(
          fill->OnFinish,
          [this, full] { BubbleTools::SetActive(tUpgradeArrow.Get(), full >= 0.99f); }, this);
  } catch (const std::exception& failure) {
    Log::Error("CardCrateReward: goods {} {}: {}", goods.m_Type, goods.m_Id, failure.what());
  }
  // Quality 2 and above gets a burst. In this class's tables these are the Rare and Epic entries,
  // and a quality above 3 takes the colour of entry 3.
  if (std::optional<int32_t> quality = Quality(); quality && *quality >= 2) {
    const Color colour = colorQuality[static_cast<size_t>(std::clamp(*quality, 0, 3))];
    for (const Ref<ParticleSystem>& system :
         tCardParticle->GetComponentsInChildren<ParticleSystem>(true))
      system->startColor = colour;
    // The node has been off since CardAppear, which is why the searches around this line pass
    // true. The colour goes on before the node is switched on, so the first particles already have
    // it.
    tCardParticle->SetActive(true);
    if (Ref<ParticleSystem> burst = tCardParticle->GetComponentInChildren<ParticleSystem>(true))
      burst->Play();
  }
}

// The summary tile.

void CardCrateRewardExhibition::Describe(Class<CardCrateRewardExhibition>& c) {
  using C = CardCrateRewardExhibition;
  // As on the big card, the order of the two carriers counts: index 0 is the store atlas for
  // currency, index 1 the atlas for weapons and rounds.
  c.Bind("sprGoodsIcon", &C::sprGoodsIcon, "GoodsIcon")
      .Bind("sprQualityFloor", &C::sprQualityFloor, "QualityFloor")
      .Bind("labGoodsNum", &C::labGoodsNum, "GoodsNum")
      .Bind("labNew", &C::labNew, "New")
      .Bind("atlasCarriers", &C::atlasCarriers, "AtlStore, AtlGun");
}

// There is nothing to prepare: the tile has no tweens, and its contents come with
// SetCrateRewardInfo.
void CardCrateRewardExhibition::Init() {}

// Fills the tile in one step from the reward and the tables, without the player's records. Null is
// logged and leaves the tile unchanged.
void CardCrateRewardExhibition::SetCrateRewardInfo(const UserItem::RewardItem* reward) {
  if (reward == nullptr) {
    Log::Error(" rewardItem is null !!! ");
    return;
  }
  // The carriers' fields are in once the whole tile is made, which is after Init.
  atlStore = atlasCarriers.at(0)->AtlasName();
  atlGun = atlasCarriers.at(1)->AtlasName();
  const UserItem::ComItem& goods = reward->m_WantComItem();
  // The badge and the count exclude each other: a new card shows the badge, other goods show "x"
  // and their number. Both are set on each call, so a tile can be filled again.
  labNew->GetNode().SetActive(reward->m_IsNewCard);
  labGoodsNum->GetNode().SetActive(!reward->m_IsNewCard);
  if (!reward->m_IsNewCard) labGoodsNum->SetText("x" + std::to_string(goods.m_Num));
  const Kind kind = KindOf(goods);
  if (kind == Kind::Currency) {
    SetIcon(sprGoodsIcon.Get(), atlStore,
            goods.m_Id == 1 ? GetStrDiamondName(goods.m_Num) : GetStrGoldName(goods.m_Num));
    sprQualityFloor->SetSpriteName(strQualityCoinName);
  } else if (const std::optional<Look> look = LookOf(goods)) {
    SetIcon(sprGoodsIcon.Get(), atlGun, PictureName(look->iconId));
    sprQualityFloor->SetSpriteName(
        strQualityName[static_cast<size_t>(QualityIndex(look->quality))]);
  }
  CardItemUtil::SetGoodsIconOffsetAngle(sprGoodsIcon.Get(), kind);
}

}  // namespace brisvane
