/*
 * Shows the tapped arsenal card as an assembled 3D gun with its title, ratings and buttons, and
 * lets the player buy it or put it in use. UpdatePreview stores the card in _uuiarsenalsetup, from
 * which the later steps read it, then rebuilds the model at once while two routines animate the
 * labels and the bars over the following moments. A purchase clears the card's lock, and putting a
 * gun in use rewrites the flags of its neighbours and the player's loadout. Swipes turn the model
 * through OnFrame, one short tween at a time.
 */
#include "game/front/arsenal/uui_preview_selected.h"

#include <algorithm>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/convert.h"
#include "engine/core/store.h"
#include "engine/motion/particle_system.h"
#include "engine/motion/tween.h"
#include "engine/render/assets/texture.h"
#include "engine/render/camera.h"
#include "engine/scene/input.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/widgets/ui_event_listener.h"
#include "engine/widgets/ui_grid.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_model_view.h"
#include "engine/widgets/ui_slider.h"
#include "engine/widgets/ui_texture.h"
#include "game/config/config_file_data_mgr.h"
#include "game/config/language_util.h"
#include "game/config/rows/weapon_rows.h"
#include "game/frame/base/language_var.h"
#include "game/frame/base/scene_name_util.h"
#include "game/frame/game_data.h"
#include "game/front/arsenal/uui_weapon_category.h"
#include "game/front/front_motion.h"
#include "game/front/wallet/uui_cash_and_gems.h"
#include "game/model/interact_data.h"
#include "game/model/player_data.h"
#include "game/model/records/user_items.h"

namespace brisvane {
namespace {

// The preview camera draws this layer alone, away from the looks screen's.
constexpr int kPreviewLayer = SceneLayer::Gun;
// Local heights between which GunLight travels: InitGun sets it at the low end and DoArsenalShine
// moves it to the high one, 6.08 units in two seconds.
constexpr float kLightLow = -3.04f, kLightHigh = 3.04f;
constexpr float kResetTurn = -30;        // degrees about y before the model swings in
constexpr glm::vec3 kSquashed{0, 1, 1};  // the money notice grows and squashes sideways

// The first entry of a table list stands for the whole list, and an empty list counts as 0, so a
// gun with missing figures gets an empty bar instead of a read past the end.
template <class V>
float First(const std::vector<V>& list) {
  return list.empty() ? 0 : static_cast<float>(list.front());
}

// May be null when no top bar is on the scene, so the purchase code tests it and has a second way
// to take the price.
UUICashAndGems* TopBar() { return UUICashAndGems::Instance.Get(); }

}  // namespace

// The strings repeat the members' own spellings, odd ones included, so a renamed member and its
// string need to be considered together.
void UUIPreviewSelected::Describe(Class<UUIPreviewSelected>& c) {
  c.Field("PreviewRendureTexture", &UUIPreviewSelected::PreviewRendureTexture)
      .Field("PreviewCamera", &UUIPreviewSelected::PreviewCamera)
      .Field("ObjectPostion", &UUIPreviewSelected::ObjectPostion)
      .Field("AnimatorWeapon3D", &UUIPreviewSelected::AnimatorWeapon3D)
      .Field("GunLight", &UUIPreviewSelected::GunLight)
      .Field("ParticleOccupiedEffect", &UUIPreviewSelected::ParticleOccupiedEffect)
      .Field("BtnUseThis", &UUIPreviewSelected::BtnUseThis)
      .Field("BtnPurchase", &UUIPreviewSelected::BtnPurchase)
      .Field("TextTitle", &UUIPreviewSelected::TextTitle)
      .Field("LockedLabel", &UUIPreviewSelected::LockedLabel)
      .Field("OccupiedLabel", &UUIPreviewSelected::OccupiedLabel)
      .Field("PlusObj", &UUIPreviewSelected::PlusObj)
      .Field("PanelCoin", &UUIPreviewSelected::PanelCoin)
      .Field("ValueCash", &UUIPreviewSelected::ValueCash)
      .Field("ValueCoin", &UUIPreviewSelected::ValueCoin)
      .Field("PanelUnlockAfterLevel", &UUIPreviewSelected::PanelUnlockAfterLevel)
      .Field("TextMinLevelNumber", &UUIPreviewSelected::TextMinLevelNumber)
      .Field("PanelNotEnoughMoney", &UUIPreviewSelected::PanelNotEnoughMoney)
      .Field("TextInfoRange", &UUIPreviewSelected::TextInfoRange)
      .Field("SliderInfoRange", &UUIPreviewSelected::SliderInfoRange)
      .Field("PSRange", &UUIPreviewSelected::PSRange)
      .Field("TextInfoSpeed", &UUIPreviewSelected::TextInfoSpeed)
      .Field("SliderInfoSpeed", &UUIPreviewSelected::SliderInfoSpeed)
      .Field("PSSpeed", &UUIPreviewSelected::PSSpeed)
      .Field("TextInfoZoomIn", &UUIPreviewSelected::TextInfoZoomIn)
      .Field("SliderInfoZoomIn", &UUIPreviewSelected::SliderInfoZoomIn)
      .Field("PSZoomIn", &UUIPreviewSelected::PSZoomIn)
      .Field("TextInfoStability", &UUIPreviewSelected::TextInfoStability)
      .Field("SliderInfoStability", &UUIPreviewSelected::SliderInfoStability)
      .Field("PSStability", &UUIPreviewSelected::PSStability)
      .Field("TextInfoStamina", &UUIPreviewSelected::TextInfoStamina)
      .Field("SliderInfoStamina", &UUIPreviewSelected::SliderInfoStamina)
      .Field("PSStamina", &UUIPreviewSelected::PSStamina)
      .Field("AnimationSpeed", &UUIPreviewSelected::AnimationSpeed)
      .Field("AnimationInType", &UUIPreviewSelected::AnimationInType)
      .Field("AnimationOutType", &UUIPreviewSelected::AnimationOutType)
      .Field("RotationSpeed", &UUIPreviewSelected::RotationSpeed)
      .Field("SwipeAnimationType", &UUIPreviewSelected::SwipeAnimationType)
      .Field("SwipeSpeed", &UUIPreviewSelected::SwipeSpeed)
      .Action("OnBtnPurchaseClick", &UUIPreviewSelected::OnBtnPurchaseClick)
      .Action("OnBtnUsethisClick", &UUIPreviewSelected::OnBtnUsethisClick)
      .Action("OnSwipeDown", &UUIPreviewSelected::OnSwipeDown)
      .Action("OnSwipeUp", &UUIPreviewSelected::OnSwipeUp);
}

// Defined here because the header merely forward-declares the widget, camera and texture types its
// fields refer to.
UUIPreviewSelected::~UUIPreviewSelected() = default;

// Gun and sight are looked up independently: an unknown gun leaves four figures at 0 but can still
// have a zoom, and a gun without a sight, passed as id 0, keeps zoom 0 unless the sight table has
// that id.
GunStats UUIPreviewSelected::StatsOf(int32_t gunId, int32_t sightId) {
  ConfigFileDataMgr& tables = GameData::Instance().ConfigFileMgr();
  GunStats stats;
  if (const GunCfg* guns = tables.GunCfg(); guns && guns->Dict().ContainsKey(gunId)) {
    const GunCfgItem& gun = *guns->Dict().Find(gunId);
    stats.range = First(gun.OffsetStartList);
    stats.speed = First(gun.PowerList);
    stats.stability = First(gun.OffsetDegreeList);
    stats.stamina = First(gun.MagazineList);
  }
  if (const SightCfg* sights = tables.SightCfg(); sights && sights->Dict().ContainsKey(sightId))
    stats.zoomIn = First(sights->Dict().Find(sightId)->ZoomList);
  return stats;
}

// Coins and gems must each suffice on their own; neither makes up for the other. With 500 coins
// and 3 gems, a price of 500 and 3 passes, while 400 and 4 fails on the gems.
bool UUIPreviewSelected::CanPay(int64_t coins, int64_t gems, int32_t cashPrice, int32_t coinPrice) {
  return coins >= cashPrice && gems >= coinPrice;
}

// CurrentLevel is read once here, and both the lock display and the purchase check compare against
// this copy, not against the live stage.
void UUIPreviewSelected::OnStarted() {
  Instance = this;
  CreateWeaponRenderTexture();
  CurrentLevel = GameData::Instance().InteractData().CurrentStageId();
  if (PreviewRendureTexture) {
    // Press and release just switch isSwipeActive; the turning itself happens in OnFrame. Setting
    // the flag twice does no harm, so the same two methods can also be registered as actions in
    // Describe.
    UIEventListener::Get(PreviewRendureTexture->GetNode())
        ->onPress.Add(this, [this](Node*, bool pressed) {
          if (pressed)
            OnSwipeDown();
          else
            OnSwipeUp();
        });
  }
}

// Without a target texture the camera's picture cannot reach the page's widget, so both must be
// present.
void UUIPreviewSelected::CreateWeaponRenderTexture() {
  if (!PreviewRendureTexture || !PreviewCamera) return;
  // A 3D view films the camera into a texture of its own at its size in screen pixels, whatever
  // the window.
  if (dynamic_cast<UIModelView*>(PreviewRendureTexture.Get()) != nullptr) return;
  // The texture takes the widget's own size so the gun is not stretched; a widget that has no area
  // yet gets no texture, as one of zero size could not be drawn into.
  const int width = PreviewRendureTexture->Width(), height = PreviewRendureTexture->Height();
  if (width <= 0 || height <= 0) return;
  WeaponRenderTexture = std::make_shared<RenderTexture>(width, height, 24, "WeaponPreview");
  PreviewCamera->SetTargetTexture(WeaponRenderTexture);
  // The aspect is reset after the new target is set, because it has to follow the texture's shape
  // and no longer the previous target's.
  PreviewCamera->ResetAspect();
  PreviewRendureTexture->SetMainTexture(WeaponRenderTexture);
}

// A second tap on the card already shown is ignored by its ID, which keeps the model from being
// rebuilt and the animations from restarting. The card must be stored before the calls below,
// since they take no argument and read _uuiarsenalsetup.
void UUIPreviewSelected::UpdatePreview(UUIArsenalSetup* uuiarsenal) {
  if (uuiarsenal == nullptr || uuiarsenal->ID == ID) return;
  ID = uuiarsenal->ID;
  _uuiarsenalsetup = uuiarsenal;
  // The tapped rifle stands in the preview in the frame of the tap, at rest and side on; only
  // its title, buttons and bars change in turn.
  Instantial3DPreviewObject();
  StartRoutine(ResetBeforeUpdate());
}

// Works in two halves around one wait: the old card's labels and buttons leave, then those that
// suit the new card's state come in. The card is fetched after the wait, so the second half shows
// whichever card is current by then.
Routine UUIPreviewSelected::ResetBeforeUpdate() {
  // The title vanishes at once instead of shrinking with the others; it grows back from this zero
  // scale once its new text is set.
  if (TextTitle) TextTitle->GetNode().SetLocalScale(glm::vec3(0));
  for (Node* node : {BtnPurchase.Get(), BtnUseThis.Get(), LockedLabel.Get(), OccupiedLabel.Get(),
                     PanelUnlockAfterLevel.Get()})
    PopOut(this, node, AnimationSpeed, AnimationOutType);
  PopOut(this, PanelNotEnoughMoney.Get(), AnimationSpeed, AnimationOutType, kSquashed);
  // Waits exactly as long as the pop-outs take, so texts change while out of sight and a button
  // that is needed again is not shrinking and growing at once.
  co_await Seconds(AnimationSpeed);

  UUIArsenalSetup* item = _uuiarsenalsetup.Get();
  if (item == nullptr) co_return;
  if (TextTitle) {
    TextTitle->SetKey(item->ItemTitle);
    TextTitle->GetNode().SetActive(true);
    ScaleTo(&TextTitle->GetNode(), 1, AnimationSpeed, AnimationInType);
  }
  // Has to run before the stage test below, because it copies the card's MinLevel into
  // MinLevelRequire; otherwise the test would use the previous gun's stage.
  SetupUpPurchaseInfo();
  if (item->IsLocked) {
    // A gun that the player's stage does not open yet is marked locked and offers, in place of
    // its price, the greyed button that names the stage it needs; one that is open to buy shows
    // its price alone.
    if (CurrentLevel < MinLevelRequire) {
      PopIn(PanelUnlockAfterLevel.Get(), AnimationSpeed, AnimationInType);
      PopIn(LockedLabel.Get(), AnimationSpeed, AnimationInType);
    } else {
      PopIn(BtnPurchase.Get(), AnimationSpeed, AnimationInType);
    }
  } else {
    // An owned gun has no price to show, so the buy button is switched off outright; then either
    // the label for the gun in use or the use button appears, never both.
    SetShown(BtnPurchase.Get(), false);
    if (item->IsOccupied) {
      PopIn(OccupiedLabel.Get(), AnimationSpeed, AnimationInType);
      SetShown(BtnUseThis.Get(), false);
    } else {
      PopIn(BtnUseThis.Get(), AnimationSpeed, AnimationInType);
    }
  }
}

// Fills in the price and the needed stage from the card. The gem part and its plus sign appear
// from a gem price of 1, so a gun priced at 500 coins and 0 gems shows 500 alone.
void UUIPreviewSelected::SetupUpPurchaseInfo() {
  UUIArsenalSetup* item = _uuiarsenalsetup.Get();
  if (item == nullptr) return;
  if (ValueCash) ValueCash->SetText(std::to_string(item->CashValue));
  if (ValueCoin) ValueCoin->SetText(std::to_string(item->CoinValue));
  MinLevelRequire = item->MinLevel;
  LanguageUtil::SetText(TextMinLevelNumber.Get(), LanguageVar::Info_Front_OpensAtLevel,
                        {std::to_string(item->MinLevel)});
  SetShown(PlusObj.Get(), item->CoinValue >= 1);
  SetShown(PanelCoin.Get(), item->CoinValue >= 1);
  // The row is laid out last, after the texts and the gem parts have taken their new state, since
  // its arrangement depends on them.
  if (BtnPurchase) {
    if (Ref<UIGrid> row = BtnPurchase->GetComponent<UIGrid>()) row->Reposition();
  }
}

// Frees the swipe guard first, so a turn still running for the previous gun does not block the
// first drag on the new one.
void UUIPreviewSelected::Instantial3DPreviewObject() {
  isSwipeComplete = true;
  InitGun();
}

// Builds the gun in a fixed order: model, camera framing, mount points, parts, layer, light.
// Ratings come from the tables and not from the model, so their routine is started first and runs
// even if the model cannot be made.
void UUIPreviewSelected::InitGun() {
  StartRoutine(InitInfo());
  // The parts hang from nodes of the old gun and are not kept in fields of their own, so removing
  // the gun is the single cleanup step here.
  if (Object3D) Destroy(Object3D.Get());
  UUIArsenalSetup* gun = _uuiarsenalsetup.Get();
  if (gun == nullptr) return;
  Object3D = Scenes::Instantiate(gun->Object3D, ObjectPostion.Get());
  if (!Object3D) return;
  Object3D->SetLocalPosition(glm::vec3(0));
  Object3D->SetLocalEulerAngles(gun->ObjectRotation);
  // Each card carries its own camera place and size, because guns of different length need
  // different framing to fill the picture.
  if (PreviewCamera) {
    PreviewCamera->GetNode().SetLocalPosition(gun->TransformCameraPreview);
    PreviewCamera->orthographicSize = gun->CameraSize;
  }
  // Mount points belong to the model just made and must be looked up again for each gun before the
  // Init calls that use them. A mount that a model lacks simply leaves that part off.
  PartScopePosition = Object3D->Find("SightPosition");
  PartSPPosition = Object3D->Find("CheekpiecePosition");
  PartHandlePosition = Object3D->Find("HandlePosition");
  PartMuzzlePosition = Object3D->Find("MuzzlePosition");
  InitBullet(gun->Parts_Bullet.Get());
  InitScope(gun->Parts_Scope.Get());
  InitMuzzle(gun->Parts_Muzzle.Get());
  InitSupportplat(gun->Parts_SP.Get());
  InitHandle(gun->Parts_Handle.Get());
  // Done after the parts are attached so that they get the layer too; a part added later would
  // stay invisible to the preview camera.
  Object3D->SetLayerRecursively(kPreviewLayer);
  // Undoes whatever turn the player's swipes left on the turntable, so that each new gun starts
  // side on.
  if (AnimatorWeapon3D) {
    AnimatorWeapon3D->SetLocalEulerAngles(glm::vec3(0));
    AnimatorWeapon3D->SetLocalScale(glm::vec3(1));
  }
  if (GunLight) GunLight->SetLocalPosition({GunLight->LocalPosition().x, kLightLow, 0});
  DoArsenalShine();
}

// Common step for every part: a missing card, mount or model name yields null and no part. A new
// part is put at the mount's origin without a turn, so the mount alone decides where it sits and
// how it points.
Ref<Node> UUIPreviewSelected::AddPart(UUIArsenalSetup* item, Node* mount) {
  if (item == nullptr || mount == nullptr || item->Object3D.empty()) return nullptr;
  Ref<Node> part = Scenes::Instantiate(item->Object3D, mount);
  if (part) {
    part->SetLocalPosition(glm::vec3(0));
    part->SetLocalEulerAngles(glm::vec3(0));
  }
  return part;
}

// Unlike the other parts, the round gets a holder of its own, because its place can come from the
// card's BulletPosition instead of a mount in the model. Needs _uuiarsenalsetup to be set, which
// InitGun has checked before calling.
void UUIPreviewSelected::InitBullet(UUIArsenalSetup* item) {
  if (item == nullptr || !Object3D) return;
  Node* holder = Object3D->GetScene() ? Object3D->GetScene()->CreateNode("Bullet Holder") : nullptr;
  if (holder == nullptr) return;
  // The round lies where the rifle's display rests it, else at the setup's place.
  Ref<Node> rest = Object3D->Find("Round Rest");
  holder->SetParent(rest ? rest.Get() : Object3D.Get(), false);
  holder->SetLocalPosition(rest ? glm::vec3(0) : _uuiarsenalsetup->BulletPosition);
  holder->SetLocalEulerAngles({0, -90, 0});
  // At its own size, the slug seated in its case: the slug is drawn larger and nose up only for
  // the flight.
  if (Ref<Node> bullet = AddPart(item, holder)) {
    if (Ref<Node> body = bullet->Find("Slug/Body")) {
      body->SetLocalScale(glm::vec3(1));
      body->SetLocalEulerAngles(glm::vec3(0));
    }
  }
}

void UUIPreviewSelected::InitScope(UUIArsenalSetup* item) {
  AddPart(item, PartScopePosition.Get());
}
void UUIPreviewSelected::InitMuzzle(UUIArsenalSetup* item) {
  AddPart(item, PartMuzzlePosition.Get());
}
void UUIPreviewSelected::InitSupportplat(UUIArsenalSetup* item) {
  AddPart(item, PartSPPosition.Get());
}
void UUIPreviewSelected::InitHandle(UUIArsenalSetup* item) {
  AddPart(item, PartHandlePosition.Get());
}

// Sweeps the light along y and keeps its x. InitGun puts it back at the low end beforehand,
// without which a second sweep would have no distance to cover.
void UUIPreviewSelected::DoArsenalShine() {
  if (GunLight)
    Tweens::MoveLocal(*GunLight, {GunLight->LocalPosition().x, kLightHigh, 0}, 2)
        .SetEase(Ease::InBack);
}

// The false state jumps at once to a quarter-view pose at 0.85 size; the true state eases from
// wherever the turntable is to no turn and full size. The swing is therefore visible only if the
// reset came first.
void UUIPreviewSelected::PlayPreviewState(bool animate) {
  if (!AnimatorWeapon3D) return;
  if (!animate) {
    AnimatorWeapon3D->SetLocalEulerAngles({0, kResetTurn, 0});
    AnimatorWeapon3D->SetLocalScale(glm::vec3(0.85f));
    return;
  }
  Tweens::Rotate(*AnimatorWeapon3D, glm::vec3(0), 0.8f).SetEase(Ease::OutBack);
  ScaleTo(AnimatorWeapon3D.Get(), 1, 0.8f, Ease::OutBack);
}

// Rates the chosen gun against the whole list, then fills the five bars one after another.
// Everything is worked out before the first wait, so the rows keep the figures of the gun the
// routine began with.
Routine UUIPreviewSelected::InitInfo() {
  UUIArsenalSetup* gun = _uuiarsenalsetup.Get();
  if (gun == nullptr) co_return;
  const int32_t sight = gun->Parts_Scope ? gun->Parts_Scope->ID : 0;
  const GunStats stats = StatsOf(gun->ID, sight);
  // Each bar is full for the best gun of the list.
  GunStats best;
  // Each statistic's maximum is taken separately, so the five bests may come from five different
  // guns. Without a page or gun list they stay 0, and StatRating then gives 0 for every bar.
  if (UUIWeaponCategory* page = gun->_UUIWeaponCategory.Get(); page && page->GunPanelList) {
    for (const Ref<UUIArsenalSetup>& card :
         page->GunPanelList->GetComponentsInChildren<UUIArsenalSetup>(true)) {
      const GunStats other = StatsOf(card->ID, card->Parts_Scope ? card->Parts_Scope->ID : 0);
      best = {std::max(best.range, other.range), std::max(best.speed, other.speed),
              std::max(best.zoomIn, other.zoomIn), std::max(best.stability, other.stability),
              std::max(best.stamina, other.stamina)};
    }
  }
  struct Row {
    float value, best;
    UILabel* text;
    UISlider* slider;
    ParticleSystem* effect;
  };
  const Row rows[] = {
      {stats.range, best.range, TextInfoRange.Get(), SliderInfoRange.Get(), PSRange.Get()},
      {stats.speed, best.speed, TextInfoSpeed.Get(), SliderInfoSpeed.Get(), PSSpeed.Get()},
      {stats.zoomIn, best.zoomIn, TextInfoZoomIn.Get(), SliderInfoZoomIn.Get(), PSZoomIn.Get()},
      {stats.stability, best.stability, TextInfoStability.Get(), SliderInfoStability.Get(),
       PSStability.Get()},
      {stats.stamina, best.stamina, TextInfoStamina.Get(), SliderInfoStamina.Get(),
       PSStamina.Get()},
  };
  for (size_t i = 0; i < std::size(rows); ++i) {
    // The first bar starts at once and each later one a tenth of a second after the one before, so
    // the last begins after about 0.4 seconds.
    if (i > 0) co_await Seconds(0.1f);
    const Row& row = rows[i];
    // The number and the bar say one thing: the share of the list's best, out of 100.
    const int32_t rating = StatRating(row.value, row.best);
    const std::string text = std::to_string(rating);
    if (row.text != nullptr) {
      // Compared before the text is replaced: the effect marks a rating that really changes, and
      // stays quiet when two guns share the same number.
      if (row.text->Text() != text && row.effect != nullptr) row.effect->Play();
      row.text->SetText(text);
    }
    if (row.slider != nullptr) {
      UISlider* slider = row.slider;
      // The slider runs from its present value to the rating as a fraction, so a rating of 75 ends
      // at 0.75.
      Tweens::Float(
          slider, [slider] { return slider->Value(); }, [slider](float v) { slider->SetValue(v); },
          static_cast<float>(rating) / 100, 0.5f);
    }
  }
}

// A value of 30 against a best of 40 gives 75; 1 against 8 gives 12.5, which rounds to the even
// 12. The negated tests also turn away NaN, which would pass a plain "<= 0" check, and a best of 0
// never reaches the division.
int32_t UUIPreviewSelected::StatRating(float value, float best) {
  if (!(best > 0) || !(value > 0)) return 0;
  return std::clamp(SaturateToInt(RoundHalfEven(100.0 * value / best)), 0, 100);
}

// Checks run in the order owned, stage, money, and each refusal returns before anything is spent.
// A gun whose stage is not reached yet is refused even if the player could pay for it.
void UUIPreviewSelected::OnBtnPurchaseClick() {
  UUIArsenalSetup* item = _uuiarsenalsetup.Get();
  // An owned gun is not bought again.
  if (item == nullptr || !item->IsLocked) return;
  if (CurrentLevel < item->MinLevel) {
    if (Ref<AudioSource> sound = GetComponent<AudioSource>()) sound->Play();
    if (TextMinLevelNumber) {
      // The stage it needs swells within its button.
      Ref<Node> hint = TextMinLevelNumber->NodeRef();
      // The node reference is captured by value, so the second tween that shrinks the hint back
      // still has its target after this method has returned.
      ScaleTo(hint.Get(), 1.25f, 0.25f, Ease::OutBounce)->OnComplete(this, [hint] {
        ScaleTo(hint.Get(), 1, 0.25f, Ease::InBack);
      });
    }
    return;
  }
  const PlayerData& player = GameData::Instance().PlayerData();
  if (CanPay(player.coin(), player.gem(), item->CashValue, item->CoinValue)) {
    // The price and the unlock are saved together; only the labels are animated.
    Store::Batch batch;
    if (UUICashAndGems* top = TopBar()) {
      top->DeductCashandGems(item->CashValue, item->CoinValue);
    } else {
      // With no top bar to do it, the price is passed negated straight to the player data, and
      // gems are touched only when the gun costs some.
      GameData::Instance().PlayerData().Offline_SetCash(-item->CashValue);
      if (item->CoinValue > 0) GameData::Instance().PlayerData().Offline_SetCoin(-item->CoinValue);
    }
    UnlockThisItem();
    Store::Flush();  // a purchase is kept even if the game dies at once
    return;
  }
  if (Ref<AudioSource> sound = GetComponent<AudioSource>()) sound->Play();
  // The notice grows sideways, stays three seconds and is squashed away again.
  Tween* in = PopIn(PanelNotEnoughMoney.Get(), 0.25f, Ease::OutBounce, kSquashed);
  if (in == nullptr) return;
  // The way out is started from the end of the way in, so the three seconds count from the moment
  // the notice is fully open.
  in->OnComplete(this, [this] {
    if (Tween* out = PopOut(this, PanelNotEnoughMoney.Get(), 0.25f, Ease::InBack, kSquashed))
      out->SetDelay(3);
  });
}

// The flag is cleared before SetStatus, which takes no argument and so has just the card's own
// state to go by. Payment is the caller's task: this method checks no price.
void UUIPreviewSelected::UnlockThisItem() {
  UUIArsenalSetup* item = _uuiarsenalsetup.Get();
  if (item == nullptr) return;
  item->IsLocked = false;
  item->SetStatus();
  if (Tween* out = ScaleTo(BtnPurchase.Get(), 0, AnimationSpeed, AnimationOutType)) {
    // The use button comes in once the buy button has gone, so the two do not overlap in the same
    // spot.
    out->OnComplete(this, [this] {
      SetShown(BtnPurchase.Get(), false);
      PopIn(BtnUseThis.Get(), AnimationSpeed, AnimationInType);
    });
  }
  SetShown(PanelUnlockAfterLevel.Get(), false);
  if (LockedLabel) PopOut(this, LockedLabel.Get(), AnimationSpeed, AnimationOutType);
}

// Clears the flag on every gun card under the same parent, this one included, and then sets it
// here, which leaves one gun of the list in use. Children without a card, or with a card of
// another type, are passed over.
void UUIPreviewSelected::SetThisOccupied() {
  UUIArsenalSetup* item = _uuiarsenalsetup.Get();
  // A locked gun cannot be put in use.
  if (item == nullptr || item->IsLocked) return;
  {
    Store::Batch batch;
    if (Node* list = item->GetNode().Parent()) {
      for (int i = 0; i < list->ChildCount(); ++i) {
        Ref<UUIArsenalSetup> card = list->Child(i)->GetComponent<UUIArsenalSetup>();
        if (!card || card->Type != UUIArsenalSetup::CategoryType::Gun) continue;
        card->IsOccupied = false;
        card->SetStatus();
      }
    }
    item->IsOccupied = true;
    item->SetStatus();
    UpdateOccuiedInPrefrence();
  }
}

// Copies the chosen gun and its parts into the player's equipped loadout and saves it, then swaps
// the use button for the label of the gun in use.
void UUIPreviewSelected::UpdateOccuiedInPrefrence() {
  UUIArsenalSetup* gun = _uuiarsenalsetup.Get();
  if (gun == nullptr) return;
  if (ParticleOccupiedEffect) ParticleOccupiedEffect->Play();
  GameData& data = GameData::Instance();
  UserItem::UserWeaponItem& loadout = data.PlayerData().m_EquippedWeaponItem();
  // A gun that names no part of some kind keeps the id already in the loadout, so the entry is not
  // overwritten with 0.
  auto idOf = [](const Ref<UUIArsenalSetup>& part, int32_t fallback) {
    return part ? part->ID : fallback;
  };
  loadout.m_Gun.m_Id = gun->ID;
  loadout.m_Bullet.m_Id = idOf(gun->Parts_Bullet, loadout.m_Bullet.m_Id);
  loadout.m_Handle.m_Id = idOf(gun->Parts_Handle, loadout.m_Handle.m_Id);
  loadout.m_Muzzle.m_Id = idOf(gun->Parts_Muzzle, loadout.m_Muzzle.m_Id);
  loadout.m_Sight.m_Id = idOf(gun->Parts_Scope, loadout.m_Sight.m_Id);
  loadout.m_Supportplate.m_Id = idOf(gun->Parts_SP, loadout.m_Supportplate.m_Id);
  // Follows the sight's assignment on purpose: m_Part is a copy, and taken earlier it would hold
  // the previous gun's sight.
  loadout.m_Part = loadout.m_Sight;
  data.Save();
  data.LoadAfterSave();
  if (Tween* out = ScaleTo(BtnUseThis.Get(), 0, AnimationSpeed, AnimationOutType)) {
    out->OnComplete(this, [this] {
      SetShown(BtnUseThis.Get(), false);
      PopIn(OccupiedLabel.Get(), AnimationSpeed, AnimationInType);
    });
  }
}

// Turns the model while a finger is down and moving. isSwipeComplete lets one tween finish before
// the next begins; movement in frames between is dropped, not added up.
void UUIPreviewSelected::OnFrame() {
  if (!isSwipeActive || !isSwipeComplete || Input::TouchCount() == 0 || !Object3D) return;
  const Touch& touch = Input::GetTouch(0);
  if (touch.phase != TouchPhase::Moved) return;
  isSwipeComplete = false;
  // The turntable under the rifle's middle turns, so that the rifle spins in place.
  Node& turned = AnimatorWeapon3D ? *AnimatorWeapon3D : *Object3D;
  const glm::vec3 euler = turned.LocalEulerAngles();
  // The turn goes against the sign of the drag: at the default speed of 0.4, a move of 50 to the
  // right takes y from 0 to -20 degrees. The x and z angles are kept.
  Tweens::Rotate(turned, {euler.x, euler.y - touch.deltaPosition.x * RotationSpeed, euler.z},
                 SwipeSpeed)
      .SetEase(SwipeAnimationType)
      .OnComplete(this, [this] { isSwipeComplete = true; });
}

}  // namespace brisvane
