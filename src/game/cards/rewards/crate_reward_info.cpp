/*
 * Writes a crate's coin range, card count and guaranteed cards into the labels of its contents
 * card. Init sets the fixed captions, while the numbers wait for SetCrateRewardInfo; its overload
 * by id looks up the row and hands it to the overload that takes a row.
 */
#include "game/cards/rewards/crate_reward_info.h"

#include <string>

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/widgets/ui_label.h"
#include "game/config/config_file_data_mgr.h"
#include "game/config/language_util.h"
#include "game/frame/game_data.h"

namespace brisvane {

void CrateRewardInfo::Describe(Class<CrateRewardInfo>& c) {
  c.Bind("tContainsLab", &CrateRewardInfo::tContainsLab, "Contains")
      .Bind("tContainCardKind1", &CrateRewardInfo::tContainCardKind1, "CardKind 1")
      .Bind("tContainCardKind2", &CrateRewardInfo::tContainCardKind2, "CardKind 2")
      .Bind("labMoneyNum", &CrateRewardInfo::labMoneyNum, "Money/MoneyNum")
      .Bind("labCardKindNum", &CrateRewardInfo::labCardKindNum, "CardKind/CardNum")
      .Bind("labContainCardKindNum1", &CrateRewardInfo::labContainCardKindNum1,
            "CardKind 1/CardNum")
      .Bind("labContainCardKindNum2", &CrateRewardInfo::labContainCardKindNum2,
            "CardKind 2/CardNum")
      .Bind("labGold", &CrateRewardInfo::labGold, "Money/Gold")
      .Bind("labCard", &CrateRewardInfo::labCard, "CardKind/Card")
      .Bind("labRares1", &CrateRewardInfo::labRares1, "CardKind 1/Rares")
      .Bind("labRares2", &CrateRewardInfo::labRares2, "CardKind 2/Rares");
}

void CrateRewardInfo::Init() { UpdateLanguage(); }

// Touches just the fixed captions, so it can run again after a change of language without
// disturbing the numbers. The "Contains" caption is bound as a node, so its label is looked up
// here and skipped if there is none.
void CrateRewardInfo::UpdateLanguage() {
  LanguageUtil::SetText(labGold.Get(), "Topic_Coin");
  LanguageUtil::SetText(labCard.Get(), "Topic_Card");
  LanguageUtil::SetText(labRares1.Get(), "Topic_CardQuality_Rare");
  LanguageUtil::SetText(labRares2.Get(), "Topic_CardQuality_Epic");
  if (UILabel* contains = tContainsLab ? tContainsLab->GetComponent<UILabel>().Get() : nullptr)
    LanguageUtil::SetText(contains, "Topic_Contains");
}

// An unknown id or an absent table becomes a null row, which the other overload logs and ignores.
void CrateRewardInfo::SetCrateRewardInfo(int32_t crateId) {
  const BoxCfg* boxes = GameData::Instance().ConfigFileMgr().BoxCfg();
  CfgRow<BoxCfgItem> box = boxes != nullptr ? (*boxes)[crateId] : CfgRow<BoxCfgItem>();
  SetCrateRewardInfo(box ? box.Get() : nullptr);
}

void CrateRewardInfo::SetCrateRewardInfo(const BoxCfgItem* box) {
  if (box == nullptr) {
    Log::Error("CrateRewardInfo SetCrateRewardInfo boxInfo is null");
    return;
  }
  m_BoxCfgInfo = *box;
  const int64_t least = box->m_CoinNumItem.m_Num;
  // Equal ends give one number and different ends a range: 100 and 100 read "100", 100 and 150
  // read "100~150".
  labMoneyNum->SetText(least == box->m_CoinNumRandom
                           ? std::to_string(least)
                           : std::to_string(least) + "~" + std::to_string(box->m_CoinNumRandom));
  // The order of the list carries the meaning: entry 0 is the number of cards, entry 1 the line
  // captioned Rare, and entry 2 the line captioned Epic.
  const std::vector<ComItem>& cards = box->CardNumList;
  // A crate row without its card counts shows none rather than reading past the list.
  if (!cards.empty()) {
    const int64_t fewest = cards[0].m_Num;
    // An empty list of upper ends means a fixed count. A count of 10 then reads "x10"; with an
    // upper end of 12 it reads "10~12", without the x.
    const bool fixed = box->CardNumRandomList.empty() || fewest == box->CardNumRandomList[0];
    labCardKindNum->SetText(fixed ? "x" + std::to_string(fewest)
                                  : std::to_string(fewest) + "~" +
                                        std::to_string(box->CardNumRandomList[0]));
  } else {
    labCardKindNum->SetText("");
  }
  // Each line is switched both on and off by the list's length, so a card filled before with a
  // richer crate drops its extra lines. Two entries show the Rare line and hide the Epic one, and
  // the heading shows when there is at least one line below it.
  tContainCardKind1->SetActive(cards.size() > 1);
  if (cards.size() > 1) labContainCardKindNum1->SetText("x" + std::to_string(cards[1].m_Num));
  tContainCardKind2->SetActive(cards.size() > 2);
  if (cards.size() > 2) labContainCardKindNum2->SetText("x" + std::to_string(cards[2].m_Num));
  tContainsLab->SetActive(cards.size() > 1);
}

}  // namespace brisvane
