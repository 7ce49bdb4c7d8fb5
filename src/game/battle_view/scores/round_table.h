#pragma once
// A small table of one player's five round scores, with an avatar, a name and a close button.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"

namespace brisvane {

class ButtonBase;
class Node;
class UILabel;
class UISprite;

class RoundTable : public Component {
 public:
  static void Describe(Class<RoundTable>&) {}

  void SetPlayerInfo(const std::string& avatarSprite, const std::string& name);
  // The next of the five rows takes max(0, score); scores past the fifth are dropped.
  void SetScore(int32_t score);
  // Scales the table open (1) or closed (0) over 0.2 s.
  void SetRoundTableState(bool open);

  std::vector<Ref<UILabel>> scoreLabelList;
  Ref<UISprite> avatar;
  Ref<UILabel> playerName;
  int curRound = 0;

 protected:
  void OnEnabled() override;

 private:
  void OnCrossBtnClick(ButtonBase*) { SetRoundTableState(false); }

  Ref<Node> table_;
  bool found_ = false;
};

}  // namespace brisvane
