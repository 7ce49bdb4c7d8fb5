/*
 * Fills one player's rows in the order the rounds are played. The first enable collects the row
 * labels, and each SetScore then writes the row at curRound and steps on. The cross button closes
 * the table through the same scale tween that opens it, which leaves the texts in place.
 */
#include "game/battle_view/scores/round_table.h"

#include <algorithm>

#include "engine/motion/tweener.h"
#include "engine/scene/node.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_sprite.h"
#include "game/ui/button_base.h"

namespace brisvane {

void RoundTable::OnEnabled() {
  // A second pass would blank the written scores and append five more labels.
  if (found_) return;
  found_ = true;
  table_ = GetNode().Find("ScoreTable");
  if (table_) {
    for (const char* row : {"1", "2", "3", "4", "5"}) {
      Ref<Node> cell = table_->Find(row);
      Ref<UILabel> label = cell ? cell->GetComponent<UILabel>() : Ref<UILabel>();
      if (label) label->SetText("");
      // A missing row is stored as an empty Ref, so list index and round number stay in step.
      scoreLabelList.push_back(label);
    }
  }
  if (Ref<Node> cross = GetNode().Find("CrossBtn"))
    ButtonBase::SetClickEvent(cross.Get(), this, &RoundTable::OnCrossBtnClick,
                              ButtonBase::TweenType::TweenColor);
}

void RoundTable::SetPlayerInfo(const std::string& avatarSprite, const std::string& name) {
  // Looked up on first use, so this also works before OnEnabled has run.
  if (!avatar) {
    Ref<Node> node = GetNode().Find("Avatar");
    if (node) avatar = node->GetComponent<UISprite>();
  }
  if (!playerName) {
    Ref<Node> node = GetNode().Find("PlayerName");
    if (node) playerName = node->GetComponent<UILabel>();
  }
  if (avatar) avatar->SetSpriteName(avatarSprite);
  if (playerName) playerName->SetText(name);
}

void RoundTable::SetScore(int32_t score) {
  // Before the first enable the list is empty, so a score given then is dropped and curRound stays
  // put.
  if (curRound >= static_cast<int>(scoreLabelList.size())) return;
  if (const Ref<UILabel>& label = scoreLabelList[curRound]) {
    label->SetText(std::to_string(std::max(0, score)));
  }
  ++curRound;
}

void RoundTable::SetRoundTableState(bool open) {
  Node* table = table_ ? table_.Get() : &GetNode();
  TweenScale::Begin(*table, 0.2f, glm::vec3(open ? 1.0f : 0.0f));
}

}  // namespace brisvane
