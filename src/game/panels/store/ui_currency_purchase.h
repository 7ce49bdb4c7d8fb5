#pragma once
// The store's two currency sections: UICashPurchase sells gem packs for money, UICoinPurchase coin
// packs for gems, six packs each from the first rows of their tables. Each pack's buy button keeps
// the pack's id; a coin pack short of gems opens the shortage dialog.

#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/class_info.h"
#include "game/panels/store/ui_store_sections.h"

namespace brisvane {

class ButtonBase;
class CardItem;

class UICurrencyPurchase : public UIStoreSection {
 public:
  static constexpr int kPackCount = 6;
  static void Describe(Class<UICurrencyPurchase>& c);
  float FadeIn() override;
  void UpdateLanguage() override;
  void OnClickBuy(ButtonBase* button);
  const std::vector<Ref<CardItem>>& Cards() const { return cards_; }

  Ref<Node> tCell;  // the table of pack cells; its first cell "0" is the template
  Ref<UILabel> labTitle;

 protected:
  void Init() override;
  // The ids of the table's first rows, at most six, and the card's setter for a row.
  virtual std::vector<int32_t> PackIds() const = 0;
  virtual void ShowPack(CardItem& card, int32_t id) const = 0;
  virtual void Buy(int32_t id) = 0;
  virtual std::string_view TitleKey() const = 0;

 private:
  std::vector<Ref<CardItem>> cards_;
};

class UICashPurchase : public UICurrencyPurchase {
 public:
  static void Describe(Class<UICashPurchase>& c) { c.Base<UICurrencyPurchase>(); }

 protected:
  std::vector<int32_t> PackIds() const override;
  void ShowPack(CardItem& card, int32_t id) const override;
  void Buy(int32_t id) override;
  std::string_view TitleKey() const override { return "Title_Store_Diamond"; }
};

class UICoinPurchase : public UICurrencyPurchase {
 public:
  static void Describe(Class<UICoinPurchase>& c) { c.Base<UICurrencyPurchase>(); }

 protected:
  std::vector<int32_t> PackIds() const override;
  void ShowPack(CardItem& card, int32_t id) const override;
  void Buy(int32_t id) override;
  std::string_view TitleKey() const override { return "Title_Store_Gold"; }
};

}  // namespace brisvane
