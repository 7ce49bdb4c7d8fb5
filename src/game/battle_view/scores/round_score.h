#pragma once
// The base of the score pop-ups shown after each shot: the praise and shot-line texts, the side the
// score flies to, and the streak of top-ring hits that picks the praise.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/enum_names.h"
#include "engine/core/ref.h"
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"
#include "game/frame/base/language_var.h"
#include "game/frame/base/state.h"

namespace brisvane {

class Node;
class UILabel;

class RoundScore : public Component {
 public:
  BRISVANE_MEMBER_ENUM(RoundScoreType, Number = 0, Distanse = 1)
  BRISVANE_MEMBER_ENUM(ShootQuality, Ordinary = 0, Good = 1, Great = 2, Perfect = 3, Wonderful = 4)

  // The praise of a streak and the shot lines, as text keys: the words come from the text table in
  // the player's language.
  static constexpr std::string_view strSprNameGreat = LanguageVar::Info_Praise_Great;
  static constexpr std::string_view strSprNamePerfect = LanguageVar::Info_Praise_Perfect;
  static constexpr std::string_view strSprNameWonderful = LanguageVar::Info_Praise_Wonderful;
  static constexpr std::string_view strShotHead = LanguageVar::Info_Match_ShotHead;
  static constexpr std::string_view strShotBullseye = LanguageVar::Info_Match_ShotBullseye;

  static void Describe(Class<RoundScore>& c);

  // The text key of a streak's praise, empty below Great.
  static std::string_view PraiseKey(ShootQuality quality);
  // The text key of a ring score's shot line, empty for any but 12 and 10.
  static std::string_view ShotKey(int32_t score);
  // A top-ring hit (10 or more) raises the streak by one up to Wonderful; any other score resets
  // it, unless `keepOnMiss` and the score is below 1.
  static ShootQuality NextQuality(ShootQuality previous, int32_t score, bool keepOnMiss);

  virtual void Init() {}
  virtual void SetInfo(int32_t) {}
  virtual void SetIsSelf(bool isSelf) { m_IsSelf = isSelf; }
  virtual void SetExtraShootDis(float, int32_t) {}
  virtual void SetPlayerPosition(State::PlayerPosition position) { PLAYER_POSITION = position; }
  virtual void ShowRoundScore() {}
  virtual void HideRoundScore() {}
  virtual void ShowUp() {}
  virtual void HideUp() {}

  // Restarts every tween under the node, child by child and depth first, showing what is hidden
  // and playing each particle effect on the way.
  static void ShowPraise(Node* node);
  // Shows the object and restarts its tweens, last first.
  static void PlayTween(Node* gTween);
  // An instance of the template under parent, at its origin with unit scale.
  static Ref<Node> GenPrefab(const std::string& path, Node* parent);

  bool m_IsSelf = true;
  Ref<Node> gScoreShot;
  Ref<UILabel> labScoreShot;
  State::PlayerPosition PLAYER_POSITION = State::PlayerPosition::Left;
  std::function<void()> OnHideUp;
  RoundScoreType ROUND_SCORE_TYPE = RoundScoreType::Number;
  ShootQuality Self_Shoot_Quality = ShootQuality::Ordinary;
  ShootQuality Oppo_Shoot_Quality = ShootQuality::Ordinary;
  bool isShowing = false;
  bool isHideing = false;
};

}  // namespace brisvane
