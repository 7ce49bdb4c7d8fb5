#pragma once
// The store's sections that show rows and offers: the daily special offers (UIStoreDaily) and the
// store crates (UIBattleFieldChest), which wait for the day's offers and count down to their
// replacement, and the bullet packs (UIStoreBullet). Each pops its cells in with the same
// schedule; the store screen drives them (UIStore).

#include <cstdint>
#include <limits>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/class_info.h"
#include "game/ui/panel_base.h"

namespace brisvane {

class BubbleMgr;
class CardStoreBox;
class CardStoreBullet;
class CardStoreSpecialOffer;
class UILabel;

// What every section of the store shares: its pop-in list, cell 0 at once and cell i at
// 0.2 + 0.03 i seconds, and an exit that pops the cells out and reports that time + 0.2 s. The
// store removes the screen; a section never removes itself.
class UIStoreSection : public PanelBase {
 public:
  static void Describe(Class<UIStoreSection>& c);
  float FadeOut(bool dontDestroy) override;

  Ref<BubbleMgr> bubbleMgr;

 protected:
  void SetDelays();
};

// The daily offers and the store crates: both show the player's offer states of the day, wait for
// them with a loading mark and only the header cell, and count down to their refresh time.
class UIStoreOffers : public UIStoreSection {
 public:
  static void Describe(Class<UIStoreOffers>& c);
  float FadeIn() override;
  // While waiting, the frame's check shows the offers as they arrive, with their pop-in; a
  // broadcast that filled them first would leave the loading mark up over cells never shown.
  void UpdateVal() override {
    if (!needWaitForSpecialOffer) Show();
  }
  void UpdateLanguage() override;

  Ref<Node> tLoading;
  Ref<UILabel> labRemainSpecialOfferTime, labTitle, labRefresh;
  bool needWaitForSpecialOffer = true;
  int startCardItemIndex = 1;  // the pop-in list's first card; the header cell comes before it
  // The whole seconds shown; the smallest value stands for "--:--:--".
  int64_t lastShowTime = std::numeric_limits<int64_t>::min();

 protected:
  void Init() override;
  void PanelUpdate() override;
  // Makes the three cards and adds their pop cells after the header cell.
  virtual void MakeCards() = 0;
  // Gives card i the player's offer state i.
  virtual void ShowCard(int32_t i) = 0;
  virtual std::string_view TitleKey() const = 0;
  virtual std::string_view RefreshKey() const = 0;
  void Show();

 private:
  static bool Fresh();
  void ShowTime(int64_t seconds);
  void HideCards();
};

class UIStoreDaily : public UIStoreOffers {
 public:
  static void Describe(Class<UIStoreDaily>& c);
  void UpdateNotify() override;
  void UpdateTutorial() override;
  const std::vector<Ref<CardStoreSpecialOffer>>& Cards() const { return CardStoreSpecialOfferList; }

  Ref<Node> tDaily;  // the table of offer rows; its first row "0" is the template
  Ref<Node> sprRedPoint, tTutorialMask;

 protected:
  void MakeCards() override;
  void ShowCard(int32_t i) override;
  std::string_view TitleKey() const override { return "Title_Store_Daily_Shop"; }
  std::string_view RefreshKey() const override { return "Info_Store_Daily_Refresh_In"; }

 private:
  void RaiseThirdCard(bool raised);

  std::vector<Ref<CardStoreSpecialOffer>> CardStoreSpecialOfferList;
  bool thirdRaised_ = false;
};

class UIBattleFieldChest : public UIStoreOffers {
 public:
  static void Describe(Class<UIBattleFieldChest>& c);
  const std::vector<Ref<CardStoreBox>>& Cards() const { return CardStoreBoxList; }

  Ref<Node> tCard;  // the table of crate cards; its first card is the template

 protected:
  void MakeCards() override;
  void ShowCard(int32_t i) override;
  std::string_view TitleKey() const override { return "Title_Store_Box"; }
  std::string_view RefreshKey() const override { return "Info_Store_Box_Refresh_In"; }

 private:
  std::vector<Ref<CardStoreBox>> CardStoreBoxList;
};

// Six bullet packs: the first pack of each bullet, the table holding three packs a bullet.
class UIStoreBullet : public UIStoreSection {
 public:
  static constexpr int SHOW_BULLET_COUNT = 6;
  static void Describe(Class<UIStoreBullet>& c);
  float FadeIn() override;
  void UpdateLanguage() override;
  const std::vector<Ref<CardStoreBullet>>& Cards() const { return cards_; }

  Ref<Node> tCard;  // the table of pack cards; its first card is the template
  Ref<UILabel> labTitle, labChest;

 protected:
  void Init() override;

 private:
  std::vector<Ref<CardStoreBullet>> cards_;
};

}  // namespace brisvane
