/*
 * Opens the weapons page behind a loading cover and then brings the gun in use into view.
 * InitOnStart is a timed routine that shows every list for a while, hides them again and calls
 * SetSelected, which turns the gun list back on and hands the card in use to SnapToOccupied. The
 * cover is taken away last, so the switching of lists stays out of sight.
 */
#include "game/front/arsenal/uui_weapon_category.h"

#include "engine/motion/tween.h"
#include "engine/scene/node.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_panel.h"
#include "engine/widgets/ui_scroll_view.h"
#include "engine/widgets/ui_sprite.h"
#include "game/frame/base/language_var.h"
#include "game/front/front_motion.h"

namespace brisvane {
namespace {

// Used both for the typing of the loading text and for the wait behind it, so the two end
// together.
constexpr float kLoadingSeconds = 3;

}  // namespace

void UUIWeaponCategory::Describe(Class<UUIWeaponCategory>& c) {
  c.Field("PanelArsenalLoading", &UUIWeaponCategory::PanelArsenalLoading)
      .Field("TextWeaponLoading", &UUIWeaponCategory::TextWeaponLoading)
      .Field("DefaultColor", &UUIWeaponCategory::DefaultColor)
      .Field("SelectedColor", &UUIWeaponCategory::SelectedColor)
      .Field("BulletPanelList", &UUIWeaponCategory::BulletPanelList)
      .Field("GunPanelList", &UUIWeaponCategory::GunPanelList)
      .Field("HandlePanelList", &UUIWeaponCategory::HandlePanelList)
      .Field("MuzzlePanelList", &UUIWeaponCategory::MuzzlePanelList)
      .Field("ScopePanelList", &UUIWeaponCategory::ScopePanelList)
      .Field("SupportPlatPanelList", &UUIWeaponCategory::SupportPlatPanelList)
      .Field("WeaponScrollbar", &UUIWeaponCategory::WeaponScrollbar)
      .Action("On_BtnWeapnCategoryClicked", &UUIWeaponCategory::On_BtnWeapnCategoryClicked);
}

// Null means either a list that was not bound or a type outside the six values, so callers need to
// test the result.
Node* UUIWeaponCategory::ListOf(UUIArsenalSetup::CategoryType type) const {
  using T = UUIArsenalSetup::CategoryType;
  switch (type) {
    case T::Bullet: return BulletPanelList.Get();
    case T::Gun: return GunPanelList.Get();
    case T::Handle: return HandlePanelList.Get();
    case T::Muzzle: return MuzzlePanelList.Get();
    case T::Scope: return ScopePanelList.Get();
    case T::Supportplat: return SupportPlatPanelList.Get();
  }
  return nullptr;
}

Routine UUIWeaponCategory::InitOnStart() {
  SetShown(PanelArsenalLoading.Get(), true);
  if (UILabel* label = TextWeaponLoading.Get())
    TypeKey(*label, LanguageVar::Info_Front_WeaponsLoading, {}, kLoadingSeconds)
        .SetEase(Ease::OutBounce);
  const Ref<Node> lists[] = {BulletPanelList, GunPanelList,   HandlePanelList,
                             MuzzlePanelList, ScopePanelList, SupportPlatPanelList};
  // SetSelected passes over cards whose IsInti is not set, so the lists are switched on for this
  // spell before it runs.
  for (const Ref<Node>& list : lists) SetShown(list.Get(), true);
  co_await Seconds(kLoadingSeconds);
  for (const Ref<Node>& list : lists) SetShown(list.Get(), false);
  co_await Seconds(0.5f);
  SetSelected();
  if (Tween* tween = ScaleTo(PanelArsenalLoading.Get(), 0, 0.5f, Ease::InBack)) {
    Ref<Node> cover = PanelArsenalLoading;
    // The scale goes back to 1 once the cover is inactive; left at 0, it would be invisible the
    // next time it is switched on.
    tween->OnComplete(this, [cover] {
      cover->SetActive(false);
      cover->SetLocalScale(glm::vec3(1));
    });
  }
}

// Despite its name it gives no card the selected colour: initialised cards go back to the default
// tint and are refreshed. Should several be flagged as in use, the last in child order is the one
// scrolled to.
void UUIWeaponCategory::SetSelected() {
  if (!GunPanelList) return;
  GunPanelList->SetActive(true);
  Node* occupied = nullptr;
  for (int i = 0; i < GunPanelList->ChildCount(); ++i) {
    Node* child = GunPanelList->Child(i);
    Ref<UUIArsenalSetup> card = child->GetComponent<UUIArsenalSetup>();
    if (!card || !card->IsInti) continue;
    if (card->Btn) card->Btn->SetColor(DefaultColor);
    card->UpdateUI();
    if (card->IsOccupied) occupied = child;
  }
  if (occupied != nullptr) SnapToOccupied(occupied);
}

void UUIWeaponCategory::SnapToOccupied(Node* childobj) {
  UIScrollView* scroll = WeaponScrollbar.Get();
  if (scroll == nullptr || childobj == nullptr || scroll->Panel() == nullptr) return;
  UIPanel& panel = *scroll->Panel();
  const glm::vec4 region = panel.FinalClipRegion();
  // The card's position is brought into the panel's own space, the one the clip region is given
  // in, so the two x values can be subtracted.
  const glm::vec3 local = panel.GetNode().InverseTransformPoint(childobj->Position());
  // The card in the middle of the view, the list kept within its ends.
  const float shift = region.x - local.x;
  // With the view's centre at 100 and the card at 340 the shift is -240, which moves the content
  // left; the 0 leaves the vertical position alone.
  SpringContentBy(*scroll, {shift, 0});
}

}  // namespace brisvane
