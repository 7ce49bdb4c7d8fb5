#pragma once
// The store: one vertical list of six sections, each a view of its own that the store drives
// (they derive from PanelBase, but the panel manager does not know them): the daily special
// offers, the super sale, the store crates, the bullet packs, the gem packs and the coin packs,
// in ItemUIType order. Other screens choose the section the store brings into view when it opens
// next through current_ItemUIType, or on the open store through SetStoreItemType.

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/enum_names.h"
#include "engine/core/ref.h"
#include "engine/scene/class_info.h"
#include "game/ui/panel_base.h"

namespace brisvane {

class TableStore;
class UIScrollView;

class UIStore : public PanelBase {
 public:
  BRISVANE_MEMBER_ENUM(ItemUIType, Daily = 0, SuperSale = 1, Battle = 2, Bullet = 3, Coin = 4,
                       Gold = 5)
  // The section the next opening brings into view; every jump sets it back to Daily.
  static inline ItemUIType current_ItemUIType = ItemUIType::Daily;

  static void Describe(Class<UIStore>& c);
  // The store screen open in this scene, or none.
  static UIStore* Shown();
  // The section on the open store, sliding there; without one, the section of its next opening.
  static void ChooseSection(ItemUIType itemUIType);

  // Brings a section into view; sliding when isPlaying. Daily and Bullet show the list's top.
  void SetStoreItemType(ItemUIType itemUIType, bool isPlaying);

  float FadeIn() override;
  float FadeOut(bool dontDestroy) override;
  void UpdateVal() override;
  void UpdateTutorial() override;
  void UpdateNotify() override;
  // Home, as from the arsenal, save during the lessons that stand on the store.
  void OnEscapeKeyPressed() override;

  std::vector<Ref<PanelBase>> panelBase_ItemStore;  // in ItemUIType order
  Ref<UIScrollView> m_scrollViewShop;
  Ref<TableStore> m_tableShop;
  // Above this local y of the list the daily section is out of view.
  glm::vec3 v3_Look_Daliy_Max{0};

 protected:
  void Init() override;
  void PanelUpdate() override;
  void OnPanelDisable() override;

 private:
  Routine JumpAtEndOfFrame();
  // The row widget that holds a section.
  Node* Row(ItemUIType itemUIType) const;

  bool isInitUpdateVal = true;
};

}  // namespace brisvane
