/*
 * Fills a promotion card in one of three layouts and runs its countdown and buttons. SetSuperSale
 * clears what the last binding left, stores the promotion and its pack row, and hands the row to
 * SetSingle, SetMultiplePm or SetMultipleArt, which write the price and pictures and start
 * ParticleSequence. The click handlers work later from the stored promotion and row. Cards in the
 * store layout share a static list of the backgrounds in use, so that they differ while free
 * pictures remain. OnDisabled closes the model stage and gives the background back.
 */
#include "game/cards/store/card_super_sale.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/convert.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/motion/particle_system.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/widgets/ui_grid.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_model_view.h"
#include "engine/widgets/ui_sprite.h"
#include "engine/widgets/ui_texture.h"
#include "game/cards/card_common.h"
#include "game/cards/weapon/weapon_display_single.h"
#include "game/cards/weapon/weapon_info.h"
#include "game/cards/weapon/weapon_rules.h"
#include "game/config/assets/assets_file_data_mgr.h"
#include "game/config/config_file_data_mgr.h"
#include "game/config/language_util.h"
#include "game/config/rows/language_rows.h"
#include "game/config/rows/name_rows.h"
#include "game/config/rows/store_rows.h"
#include "game/config/rows/weapon_rows.h"
#include "game/frame/game_data.h"
#include "game/frame/time/time_util.h"
#include "game/model/interact_data.h"
#include "game/model/item.h"
#include "game/model/managers/deal_mgr.h"
#include "game/model/player_data.h"
#include "game/panels/arsenal/ui_bullet_panels.h"
#include "game/panels/arsenal/ui_weapon_display.h"
#include "game/panels/arsenal/ui_weapon_popover.h"
#include "game/panels/crates/ui_crate_info.h"
#include "game/panels/main/ui_scene_mgr.h"
#include "game/panels/store/ui_currency_not_enough.h"
#include "game/panels/store/ui_store_super_sale.h"
#include "game/ui/lists/template_cells.h"
#include "game/ui/ui_mgr.h"
#include "game/ui/util/ui_util.h"

namespace brisvane {

namespace {

using ConsumeResult = State::ConsumeResult;
// Indexes into the lists bound once per layout, such as the floor pictures and price labels. They
// must follow the path order in Describe: Single, MultiplePm, MultipleArt.
constexpr size_t kSingle = 0, kStore = 1, kArt = 2;
// Seconds that ParticleSequence waits between hiding the particle and showing it.
constexpr float kParticleDelay = 0.4f;
// The index drawn below this count subscripts strMultiplePmFloorSale, so the two must change
// together.
constexpr int kFloorSalePictures = 3;

// Gives null without a table or a row. ShowPicture takes null as a sign to leave the widget's
// present texture alone.
std::shared_ptr<Texture> Picture(int32_t pictureId) {
  const PictureCfg* pictures = GameData::Instance().ConfigFileMgr().PictureCfg();
  CfgRow<PictureCfgItem> picture =
      pictures != nullptr ? (*pictures)[pictureId] : CfgRow<PictureCfgItem>();
  return picture ? AssetsFileDataMgr::LoadTex(picture->m_Name) : nullptr;
}

// The texture on the widget, when there is one to show.
void ShowPicture(UITexture& widget, std::shared_ptr<Texture> texture) {
  if (texture) widget.SetMainTexture(std::move(texture));
}

// A text by its id, kept by its key so that a change of language relabels it.
void SetTextById(UILabel* label, int32_t id) {
  // Without a row for the id, the number itself goes to LanguageUtil in place of a key.
  const LanguageCfg* texts = GameData::Instance().ConfigFileMgr().LanguageCfg();
  CfgRow<LanguageCfgItem> row = texts != nullptr ? (*texts)[id] : CfgRow<LanguageCfgItem>();
  if (row)
    LanguageUtil::SetText(label, row->m_NameId);
  else
    LanguageUtil::SetText(label, id);
}

// Null while there is no scene manager. Callers test the result and then show the goods' texts
// without a model.
UIWeaponDisplay* Display() {
  UISceneMgr* scene = UISceneMgr::Instance();
  return scene != nullptr ? scene->m_uiWeaponDisplay() : nullptr;
}

// A panel that already exists is left alone, so a second tap does not open it twice.
void OpenDialog(UIPanelType type) {
  UIMgr* mgr = UIMgr::Instance();
  if (mgr != nullptr && !mgr->IsPanelExist(type))
    mgr->EnablePanel(type, UIPanelMode::SubPanel_Cache);
}

}  // namespace

void CardSuperSale::Describe(Class<CardSuperSale>& c) {
  c.Bind("tSingle", &CardSuperSale::tSingle, "Single")
      .Bind("tMultiplePm", &CardSuperSale::tMultiplePm, "MultiplePm")
      .Bind("tMultipleArt", &CardSuperSale::tMultipleArt, "MultipleArt")
      .Bind("labOffNum", &CardSuperSale::labOffNum,
            "Single/Off/OffNum, MultiplePm/Off/OffNum, MultipleArt/Off/OffNum")
      .Bind("labCostMoneyNum", &CardSuperSale::labCostMoneyNum,
            "Single/BtnPurchase/BtnIcon/BtnInfo, MultiplePm/BtnPurchase/BtnIcon/BtnInfo, "
            "MultipleArt/BtnPurchase/BtnIcon/BtnInfo")
      .Bind("labOriginCostMoneyNum", &CardSuperSale::labOriginCostMoneyNum,
            "Single/OriginCost/MoneyNum, MultiplePm/BtnPurchase/BtnIcon/OriginCost/MoneyNum, "
            "MultipleArt/OriginCost/MoneyNum")
      .Bind("texFloorSale", &CardSuperSale::texFloorSale,
            "Single/FloorSale, MultiplePm/FloorSale, MultipleArt/FloorSale")
      .Bind("btnCross", &CardSuperSale::btnCross,
            "Single/BtnCross, MultiplePm/BtnCross, MultipleArt/BtnCross")
      .Bind("labGoodsName_Single", &CardSuperSale::labGoodsName_Single, "Single/GoodsName")
      .Bind("targetTexture", &CardSuperSale::targetTexture,
            "Single/CameraTargetTexture/TargetTexture")
      .Bind("weaponInfo_Gun", &CardSuperSale::weaponInfo_Gun, "WeaponInfos/WeaponInfo_Gun")
      .Bind("weaponInfo_Bullet", &CardSuperSale::weaponInfo_Bullet, "WeaponInfos/WeaponInfo_Bullet")
      .Bind("weaponInfo_Part", &CardSuperSale::weaponInfo_Part, "WeaponInfos/WeaponInfo_Part")
      .Field("gun_originEulerAngles", &CardSuperSale::gun_originEulerAngles)
      .Field("sprCostUnits", &CardSuperSale::sprCostUnits)
      .Bind("texFloorSaleTitle_MultiplePm", &CardSuperSale::texFloorSaleTitle_MultiplePm,
            "MultiplePm/FloorSaleTitle")
      .Bind("titleParticle", &CardSuperSale::titleParticle,
            "MultiplePm/FloorSaleTitle/TitleParticle")
      .Bind("labRemainingTime", &CardSuperSale::labRemainingTime, "InfoTime/lab_RemainingTime")
      .Bind("labSuperSaleRefreshIn", &CardSuperSale::labSuperSaleRefreshIn,
            "InfoTime/lab_Remaining")
      .Bind("labTitlePId", &CardSuperSale::labTitlePId, "MultiplePm/TitlePId")
      .Bind("labTipDes", &CardSuperSale::labTipDes, "MultiplePm/TipDes")
      .Bind("gridCardCommon", &CardSuperSale::gridCardCommon, "GridCardCommon")
      .Action("OnClickPurchase", &CardSuperSale::OnClickPurchase)
      .Action("OnClickCross", &CardSuperSale::OnClickCross)
      .Action("OnClickReward", &CardSuperSale::OnClickReward);
}

// ---- the store layout's backgrounds

std::vector<int>& CardSuperSale::list_MultiplePmFloorSaleIndex() {
  // One list for the whole program, made on first use. It holds the background indexes that cards
  // have claimed, and an entry stays until its card releases it.
  static std::vector<int> registry;
  return registry;
}

// Draws a background at random and claims it if it is free. With three pictures and 0 and 2
// claimed, draws repeat until 1 comes up.
int CardSuperSale::GetMultiplePmFloorSaleIndex(int count) {
  std::vector<int>& registry = list_MultiplePmFloorSaleIndex();
  // With every picture claimed, a repeat is handed out without being added to the list. The caller
  // notices this because the list has not grown.
  if (static_cast<int>(registry.size()) >= count) return Random::Game().Range(0, count);
  int index = 0;
  // The limit keeps the loop finite. If it runs out, the last draw is returned unclaimed, like a
  // repeat.
  for (int draw = 0; draw < 1001; ++draw) {
    index = Random::Game().Range(0, count);
    if (std::find(registry.begin(), registry.end(), index) == registry.end()) {
      registry.push_back(index);
      return index;
    }
  }
  return index;
}

// A card gives back just what it claimed; one that shares a picture must not remove the other
// card's entry. The flag is cleared first, so a second call does nothing. The index itself stays,
// and a later SetMultiplePm shows the same picture without a new draw.
void CardSuperSale::ReleaseFloorSaleIndex() {
  if (!floorRegistered_) return;
  floorRegistered_ = false;
  std::vector<int>& registry = list_MultiplePmFloorSaleIndex();
  auto it = std::find(registry.begin(), registry.end(), multiplePmFloorSaleIndex);
  if (it != registry.end()) registry.erase(it);
}

// ---- binding

void CardSuperSale::Init() {}

WeaponDisplaySingle* CardSuperSale::Stage() const { return weaponDisplaySingle.Get(); }

// Can be called again on the same card. A null promotion leaves the current binding untouched.
void CardSuperSale::SetSuperSale(const UserItem::PromotionItem* promotion) {
  if (promotion == nullptr) return;
  // What the previous binding showed goes: its stage and the particle it loaded.
  CloseStage();
  if (loadedParticle_) Destroy(loadedParticle_.Get());
  loadedParticle_ = {};
  // This may point to a child of the particle just destroyed, so it is cleared along with it.
  gSalePartical = {};
  // Where OnAfterFrame compares, at least one second is left, so -1 never matches and the first
  // countdown text is written at once.
  lastRemainingTime = -1;

  m_PromotionItem = *promotion;
  const GiftPkgCfg* packs = Game_ConfigFileMgr().GiftPkgCfg();
  m_GiftPkgCfgItem = packs != nullptr ? (*packs)[promotion->m_Id] : CfgRow<GiftPkgCfgItem>();
  if (!m_GiftPkgCfgItem) return;
  const GiftPkgCfgItem& row = *m_GiftPkgCfgItem;
  // In the store area the pack's own layout number is ignored and the MultiplePm layout is used.
  GIFTPKG_UI_TYPE = APPEAR_AREA == AppearArea::Store ? GiftPkgUIType::only_multiple_pm
                                                     : static_cast<GiftPkgUIType>(row.m_UIType);
  // The three nodes are set from one value, so at most one shows. A layout number that fits none
  // of them hides all three and is logged below.
  tSingle->SetActive(GIFTPKG_UI_TYPE == GiftPkgUIType::only_single);
  tMultiplePm->SetActive(GIFTPKG_UI_TYPE == GiftPkgUIType::only_multiple_pm);
  tMultipleArt->SetActive(GIFTPKG_UI_TYPE == GiftPkgUIType::only_multiple_art);
  switch (GIFTPKG_UI_TYPE) {
    case GiftPkgUIType::only_single: SetSingle(row); break;
    case GiftPkgUIType::only_multiple_pm: SetMultiplePm(row); break;
    case GiftPkgUIType::only_multiple_art: SetMultipleArt(row); break;
    default: Log::Error("GiftPkgCfg {} has no layout {}", row.m_Id, row.m_UIType); break;
  }
}

// Looks upward from the card's parent for the store's sale panel and hides this layout's cross if
// it finds one. Elsewhere the cross is left as it is.
void CardSuperSale::HideCrossInStore(size_t layout) {
  for (Node* node = GetNode().Parent(); node != nullptr; node = node->Parent())
    if (node->GetComponent<UIStoreSuperSale>()) {
      btnCross[layout]->SetActive(false);
      return;
    }
}

// Returns true when both dollar prices were written; false means the cost is of another type or
// its dollar row is missing, and the labels are untouched. The present price comes from the dollar
// table and the original price from the pack. Both show two decimals, so 5 reads "5.00" after the
// prefix.
bool CardSuperSale::WriteDollarPrice(size_t layout, const GiftPkgCfgItem& row) {
  if (!row.m_CostItem || row.m_CostItem->m_Type != static_cast<int32_t>(Item::ItemType::Dollar))
    return false;
  const DollarCfg* dollars = Game_ConfigFileMgr().DollarCfg();
  CfgRow<DollarCfgItem> dollar =
      dollars != nullptr ? (*dollars)[row.m_CostItem->m_Id] : CfgRow<DollarCfgItem>();
  if (!dollar) return false;
  labCostMoneyNum[layout]->SetText(strCostPrefix + Format("{0:0.00}", dollar->m_UISku));
  labOriginCostMoneyNum[layout]->SetText(strCostPrefix + Format("{0:0.00}", row.m_OriginalCost));
  return true;
}

void CardSuperSale::WriteCurrencyPrice(size_t layout, const GiftPkgCfgItem& row) {
  // Dollars are tried first. Their text carries its own prefix, so the currency icons beside the
  // prices are hidden.
  if (WriteDollarPrice(layout, row)) {
    SetCostUnitState(layout, false, -1);
    return;
  }
  if (!row.m_CostItem || row.m_CostItem->m_Type != static_cast<int32_t>(Item::ItemType::Currency))
    return;
  SetCostUnitState(layout, true, row.m_CostItem->m_Id);
  labCostMoneyNum[layout]->SetText(fmt::format("  {}", row.m_CostItem->m_Num));
  labOriginCostMoneyNum[layout]->SetText(fmt::format("  {}", row.m_OriginalCost));
}

// sprCostUnits is one flat list for all layouts. An icon belongs to this layout if its parent is
// the node of one of the layout's two price labels, so an icon moved to another parent would no
// longer be switched.
void CardSuperSale::SetCostUnitState(size_t layout, bool shown, int32_t currencyId) {
  // The icons beside this layout's two prices, where it has them.
  for (const Ref<UISprite>& icon : sprCostUnits) {
    Node* price = icon ? icon->GetNode().Parent() : nullptr;
    if (price == nullptr || (price != &labCostMoneyNum[layout]->GetNode() &&
                             price != &labOriginCostMoneyNum[layout]->GetNode()))
      continue;
    icon->GetNode().SetActive(shown);
    icon->SetSpriteName(Item::GetCurrencySpriteName(currencyId));
  }
}

void CardSuperSale::LoadSaleParticle(const GiftPkgCfgItem& row, Node& under) {
  // Both an empty name and the word "nil" in the table mean that the pack has no particle.
  if (row.m_SaleParticleName.empty() || row.m_SaleParticleName == "nil") return;
  Ref<Node> particle = UiUtil::LoadGo("Pfb/" + row.m_SaleParticleName, &under);
  // One that cannot be loaded leaves the previous particle in place.
  if (!particle) return;
  // The particle sits at the layout's origin in its natural size, whatever placing the prefab was
  // saved with.
  particle->SetLocalPosition(glm::vec3(0));
  particle->SetLocalEulerAngles(glm::vec3(0));
  particle->SetLocalScale(glm::vec3(1));
  loadedParticle_ = particle;
  // The root is kept for Destroy at the next binding, while its first child is the part that gets
  // switched on and off. Without a child, gSalePartical stays empty and ParticleSequence ends
  // without showing anything.
  if (particle->ChildCount() > 0) gSalePartical = Ref<Node>(particle->Child(0));
}

// Hides the sale's particle and shows it again after the delay. The floor comes as a Ref by value
// because the routine goes on after the layout method has returned.
Routine CardSuperSale::ParticleSequence(float delay, Ref<Node> floor) {
  co_await Seconds(0);
  if (gSalePartical) gSalePartical->SetActive(false);
  co_await Seconds(delay);
  // The card may have been hidden or bound anew during the wait, so both conditions are tested
  // afresh here.
  if (!GetNode().ActiveInHierarchy() || !gSalePartical) co_return;
  gSalePartical->SetActive(true);
  // Drawn just above the layout's floor picture.
  Ref<ParticleSystem> particles = gSalePartical->GetComponent<ParticleSystem>();
  Ref<UIWidget> floorWidget = floor ? floor->GetComponent<UIWidget>() : Ref<UIWidget>();
  if (particles && floorWidget) UiUtil::SetRenderQueue(floorWidget.Get(), particles.Get(), true);
}

// Dropping the reference makes a second call do nothing, which matters because both a new binding
// and OnDisabled come through here.
void CardSuperSale::CloseStage() {
  if (weaponDisplaySingle) weaponDisplaySingle->CloseWeaponDisplay();
  weaponDisplaySingle = {};
}

// ---- the three layouts

void CardSuperSale::SetSingle(const GiftPkgCfgItem& row) {
  HideCrossInStore(kSingle);
  ShowPicture(*texFloorSale[kSingle], Picture(row.m_PicId));
  // The value goes on the label as a plain number and is not looked up as a text id.
  labOffNum[kSingle]->SetText(std::to_string(row.m_DiscountDesId));
  WriteDollarPrice(kSingle, row);
  // All three panels go off first, so a card bound to a gun and then to a part does not show both.
  for (const Ref<WeaponInfo>& info : {weaponInfo_Gun, weaponInfo_Bullet, weaponInfo_Part})
    info->GetNode().SetActive(false);

  using SportMode = WeaponDisplaySingle::SportMode;
  ConfigFileDataMgr& tables = Game_ConfigFileMgr();
  UIWeaponDisplay* display = Display();
  // This layout presents just the first reward of the pack. An empty or absent list gives a kind
  // of -1, which matches no branch, so no panel is opened and no model is loaded.
  const ComItem* first =
      row.m_RewardsList && !row.m_RewardsList->empty() ? &row.m_RewardsList->front() : nullptr;
  const int32_t kind = first != nullptr ? first->m_Type : -1;
  // Types 2 to 5 are the part kinds and share one table, so type 3, for instance, is looked up in
  // PartCfg.
  if (kind >= 2 && kind <= 5) {
    if (CfgRow<PartCfgItem> part = (*tables.PartCfg())[first->m_Id]) {
      weaponInfo_Part->GetNode().SetActive(true);
      weaponInfo_Part->SetPartInfo(part->m_Id, false);
      LanguageUtil::SetText(labGoodsName_Single.Get(), part->m_Name);
      if (display != nullptr)
        weaponDisplaySingle = display->SetPartDisplay(part.Get(), SportMode::Sport_Add_Rotate);
    }
  } else if (kind == static_cast<int32_t>(Item::ItemType::Gun)) {
    if (CfgRow<GunCfgItem> gun = (*tables.GunCfg())[first->m_Id]) {
      weaponInfo_Gun->GetNode().SetActive(true);
      weaponInfo_Gun->SetGunInfo(gun->m_Id, false);
      LanguageUtil::SetText(labGoodsName_Single.Get(), gun->m_Name);
      if (display != nullptr)
        weaponDisplaySingle = display->SetGunDisplay(gun.Get(), SportMode::Self_Tween);
      // Guns turn by their own tween from an angle set in the layout, which can be applied only
      // once the stage exists. Parts and rounds use the rotating mode without such an angle.
      if (weaponDisplaySingle) weaponDisplaySingle->SetOriginEulerAngles(gun_originEulerAngles);
    }
  } else if (kind == static_cast<int32_t>(Item::ItemType::Bullet)) {
    if (CfgRow<BulletCfgItem> bullet = (*tables.BulletCfg())[first->m_Id]) {
      weaponInfo_Bullet->GetNode().SetActive(true);
      weaponInfo_Bullet->SetBulletInfo(bullet->m_Id, false);
      LanguageUtil::SetText(labGoodsName_Single.Get(), bullet->m_Name);
      if (display != nullptr)
        weaponDisplaySingle = display->SetBulletDisplay(bullet.Get(), SportMode::Sport_Add_Rotate);
    }
  }
  // Goods with no model of their own show no picture, rather than an empty stage or another's.
  Node& view = targetTexture->GetNode();
  // The view is switched off while its stage, camera and mount change, and goes on again after all
  // three belong to the same display.
  view.SetActive(false);
  if (weaponDisplaySingle) {
    targetTexture->stage = Ref<Node>(&weaponDisplaySingle->GetNode());
    targetTexture->camera = Ref<Camera>(weaponDisplaySingle->CamWeapon());
    targetTexture->mount = weaponDisplaySingle->weaponParent;
    view.SetLocalScale(glm::vec3(1));
    view.SetActive(true);
  }
  // The load comes before the routine, which finds its particle through gSalePartical.
  LoadSaleParticle(row, *tSingle);
  StartRoutine(ParticleSequence(kParticleDelay, Ref<Node>(&texFloorSale[kSingle]->GetNode())));
}

// Makes the reward cells once for each card; later bindings fill the same ones again. A cell
// without a CardCommon is left out of the list.
void CardSuperSale::MakeRewardCells() {
  if (cellsMade_) return;
  cellsMade_ = true;
  for (Node* cell : TemplateCells::Of(*gridCardCommon).Fill(3))
    if (Ref<CardCommon> card = cell->GetComponent<CardCommon>()) listCardCommon.push_back(card);
  // Taken before SetMultiplePm can move the grid, so it stays the place to return to.
  gridOriPos = gridCardCommon->LocalPosition();
}

void CardSuperSale::SetMultiplePm(const GiftPkgCfgItem& row) {
  HideCrossInStore(kStore);
  if (multiplePmFloorSaleIndex < 0) {
    // The list's size before and after the draw tells whether this card made a claim: from 1 to 2
    // it did, while 3 staying at 3 means a shared picture that it must not release.
    const size_t registered = list_MultiplePmFloorSaleIndex().size();
    multiplePmFloorSaleIndex = GetMultiplePmFloorSaleIndex(kFloorSalePictures);
    floorRegistered_ = list_MultiplePmFloorSaleIndex().size() > registered;
  }
  ShowPicture(*texFloorSale[kStore],
              AssetsFileDataMgr::LoadTex(
                  strMultiplePmFloorSale[static_cast<size_t>(multiplePmFloorSaleIndex)]));
  ShowPicture(*texFloorSaleTitle_MultiplePm, AssetsFileDataMgr::LoadTex(strMultiplePmSaleTitle));
  SetTextById(labTitlePId.Get(), row.m_TitlePId);
  SetTextById(labTipDes.Get(), row.m_TipDesId);
  LanguageUtil::SetText(labSuperSaleRefreshIn.Get(), "Info_Store_SuperSale_Refresh_In");

  MakeRewardCells();
  // Undoes the centring that an earlier binding with a single reward may have left.
  gridCardCommon->SetLocalPosition(gridOriPos);
  // The loop below runs over the cells, not the rewards, so a pack with more rewards than cells
  // shows as many as there are cells.
  const size_t count = row.m_RewardsList ? row.m_RewardsList->size() : 0;
  for (size_t i = 0; i < listCardCommon.size(); ++i) {
    // Every cell that gets a reward shows, also after a binding with fewer rewards hid it.
    const bool filled = i < count;
    listCardCommon[i]->GetNode().SetActive(filled);
    if (filled) listCardCommon[i]->SetComItem(&(*row.m_RewardsList)[i]);
  }
  // A single reward is centred by moving the grid sideways: a grid at (-120, 30, 0) goes to (0,
  // 30, 0).
  if (count == 1) {
    const glm::vec3 p = gridCardCommon->LocalPosition();
    gridCardCommon->SetLocalPosition(glm::vec3(0, p.y, p.z));
  }
  labOffNum[kStore]->SetText(std::to_string(row.m_DiscountDesId));
  WriteCurrencyPrice(kStore, row);
  // The title's particle belongs to the layout, so it is not put in loadedParticle_, which the
  // next binding destroys.
  gSalePartical = titleParticle;
  StartRoutine(
      ParticleSequence(kParticleDelay, Ref<Node>(&texFloorSaleTitle_MultiplePm->GetNode())));
}

// Writes the picture, the discount and the price, but no reward cells or names.
void CardSuperSale::SetMultipleArt(const GiftPkgCfgItem& row) {
  HideCrossInStore(kArt);
  ShowPicture(*texFloorSale[kArt], Picture(row.m_PicId));
  labOffNum[kArt]->SetText(std::to_string(row.m_DiscountDesId));
  WriteCurrencyPrice(kArt, row);
  LoadSaleParticle(row, *tMultipleArt);
  StartRoutine(ParticleSequence(kParticleDelay, Ref<Node>(&texFloorSale[kArt]->GetNode())));
}

void CardSuperSale::FadeOut() {
  if (gSalePartical) gSalePartical->SetActive(false);
}

// ---- the store layout's countdown

void CardSuperSale::OnAfterFrame() {
  // The other two layouts have no running countdown, so onFinish is not called for them.
  if (GIFTPKG_UI_TYPE != GiftPkgUIType::only_multiple_pm || !m_PromotionItem) return;
  // Both times are in milliseconds. The division drops the started second: 61,500 ms left counts
  // as 61 seconds.
  const int64_t remainingMs = m_PromotionItem->m_EndTime - TimeUtil::CurrentTimeMills_Server();
  remainingTime = remainingMs / 1000;
  // Less than one full second counts as over, so 999 ms already shows the dashes. onFinish is
  // called in each frame that finds the sale over, so a handler must accept repeats. Nothing
  // touches the card after that call.
  if (remainingMs < 1000) {
    labRemainingTime->SetText("--:--:--");
    lastRemainingTime = -1;
    if (onFinish) onFinish(this);
    return;
  }
  // The text is built again when the second changes rather than in each frame.
  if (remainingTime == lastRemainingTime) return;
  lastRemainingTime = remainingTime;
  labRemainingTime->SetText(TimeUtil::GetTimeString_hms(static_cast<double>(remainingTime)));
}

// A card going off gives up what it holds from outside itself: the model stage and its claim on a
// background.
void CardSuperSale::OnDisabled() {
  CloseStage();
  ReleaseFloorSaleIndex();
}

// ---- buttons

void CardSuperSale::OnClickPurchase() {
  if (!m_PromotionItem || !m_GiftPkgCfgItem) return;
  const UserItem::PromotionItem& promotion = *m_PromotionItem;
  const std::optional<ComItem>& cost = m_GiftPkgCfgItem->m_CostItem;
  // Error stands unless a branch below replaces it, so it covers a pack without a cost and a cost
  // that is neither dollars nor currency.
  ConsumeResult result = ConsumeResult::Error;
  if (cost && cost->m_Type == static_cast<int32_t>(Item::ItemType::Dollar)) {
    // A dollar cost is not compared with the player's coins or gems.
    result = ConsumeResult::OK;
  } else if (cost && cost->m_Type == static_cast<int32_t>(Item::ItemType::Currency)) {
    result = WeaponRules::Afford(&*cost, Game_PlayerData().coin(), Game_PlayerData().gem());
  }
  if (result == ConsumeResult::Error) {
    Log::Error("CardSuperSale OnClickPurchase error !!!");
  } else if (result == ConsumeResult::OK) {
    Mgr::DealMgr::PrepareBuyItemRequest(promotion.m_Type, promotion.m_Id, 1);
  } else {
    Log::Info("{}", EnumName(result));
    UICurrencyNotEnough::Show(result, State::PayReasone::pay_reason_none);
  }
  // The owner hears of every outcome, Error included. This comes last because the local references
  // point into the card's own data, which a handler could replace by binding the card again.
  if (onPurchase) onPurchase(this, result);
}

void CardSuperSale::OnClickCross() {
  // The card does not hide itself; what the cross does is up to the owner.
  if (onCross) onCross();
}

void CardSuperSale::OnClickReward() {
  if (!m_GiftPkgCfgItem || !m_GiftPkgCfgItem->m_RewardsList ||
      m_GiftPkgCfgItem->m_RewardsList->empty())
    return;
  const ComItem first = m_GiftPkgCfgItem->m_RewardsList->front();
  // The goods and the popover's mode are both stored before the panel opens, so that the panel can
  // find them when it starts.
  Game_InteractData().SetM_ConItem_CommonView(first);
  // Types 1 to 5, the gun and its parts, share one popover; rounds have their own, and 100 to 103
  // open the crate dialog. For other goods, such as currency, the tap opens nothing.
  if (first.m_Type >= 1 && first.m_Type <= 5) {
    UIWeaponPopover1::SetPopoverMode(UIWeaponPopover1::PopoverMode::CommonView);
    OpenDialog(UIPanelType::UIWeaponPopover1);
  } else if (first.m_Type == static_cast<int32_t>(Item::ItemType::Bullet)) {
    UIBulletBase::SetPopoverMode(UIBulletBase::PopoverMode::CommonView);
    OpenDialog(UIPanelType::UIBulletBase);
  } else if (first.m_Type >= 100 && first.m_Type <= 103) {
    UICrateInfo::SetBoxInfoMode(UICrateInfo::BoxInfoMode::Com);
    UIMgr* mgr = UIMgr::Instance();
    if (mgr != nullptr && !mgr->IsPanelExist(UIPanelType::UICrateInfo))
      mgr->EnablePanel(UIPanelType::UICrateInfo, UIPanelMode::SubPanel_Cache);
  }
}

}  // namespace brisvane
