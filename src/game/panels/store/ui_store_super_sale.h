#pragma once
// The super sale: the store's section of promotions, one page a promotion in a horizontal paged
// list, waiting for the promotion list with a loading mark and hidden when none runs; a bought
// promotion's page leaves. UISuperSale is the one-promotion dialog that the pop-up chain and the
// arena chooser show.

#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/class_info.h"
#include "game/frame/base/state.h"
#include "game/panels/store/ui_store_sections.h"
#include "game/ui/ui_dialog.h"

namespace brisvane {

class CardSuperSale;
class OfferPageTurn;
class UIGrid;
class UIScrollView;
class UITable;

class UIStoreSuperSale : public UIStoreSection {
 public:
  static void Describe(Class<UIStoreSuperSale>& c);
  float FadeIn() override;
  float FadeOut(bool dontDestroy) override;
  void UpdateTutorial() override;
  const std::vector<Ref<CardSuperSale>>& Cards() const { return list_CardSuperSale; }
  bool Waiting() const { return needWaitForNetData; }

  Ref<Node> tLoading, tTutorialMask;
  Ref<UIScrollView> scrollStoreSuperSale;
  Ref<UIGrid> gridStoreSuperSale;  // its child "0" is the page template
  Ref<OfferPageTurn> offerPageTurn;

 protected:
  void Init() override;
  void PanelUpdate() override;
  void PanelOnEnable() override;
  void OnDisabled() override;

 private:
  static bool Fresh();
  void Refresh();
  void Validity();
  void OnCardPurchase(CardSuperSale* card, State::ConsumeResult result);
  void OnCardFinish(CardSuperSale* card);
  void OnPurchaseSuccess(int32_t type, int32_t id, int32_t count, int32_t origin);
  void RemoveCard(CardSuperSale* card);
  Routine RemoveLater(Ref<Node> row);

  std::vector<Ref<CardSuperSale>> list_CardSuperSale;
  Ref<UITable> tableStore;
  Ref<Node> cardTemplate;
  Ref<CardSuperSale> purchaseing_CardSuperSale;
  bool needWaitForNetData = true;
  bool needWaitDestroy = false;
};

class UISuperSale : public UIDialog {
 public:
  static void Describe(Class<UISuperSale>& c);
  float FadeIn() override;
  float FadeOut(bool dontDestroy) override;

  Ref<CardSuperSale> cardSuperSale;

 protected:
  void Init() override;

 private:
  void OnPurchase(CardSuperSale* card, State::ConsumeResult result);
  void OnCross();

  bool delaysSet_ = false;
};

}  // namespace brisvane
