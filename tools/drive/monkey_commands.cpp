// monkey, home: a player who touches at random, seeded, all over the menu and in the stages it
// opens; and the way back from wherever that leaves the game to the menu's level list.

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <optional>
#include <span>
#include <string_view>

#include "commands.h"
#include "driver.h"
#include "engine/core/convert.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/host/display.h"
#include "engine/scene/input.h"
#include "engine/scene/loop.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/widgets/ui_camera.h"
#include "game/battle/play/game_mgr.h"
#include "game/battle_view/aim/camera_ctl.h"
#include "game/battle_view/aim/gesture_recognition_shoot.h"
#include "game/battle_view/shooter/player_ani_mgr.h"
#include "game/frame/base/scene_name_util.h"
#include "game/single/ui_single_game.h"
#include "script.h"
#include "widget_find.h"

namespace brisvane::drive {
namespace {

bool InStage() { return UISingleGame::Instance() != nullptr && GameMgr::Instance() != nullptr; }

CameraCtl* Aim() {
  GameMgr* root = GameMgr::Instance();
  return root != nullptr ? root->MainCamCtl() : nullptr;
}

bool Aiming() {
  CameraCtl* aim = Aim();
  return aim != nullptr && aim->playerMgr && aim->playerMgr->curState() == AnimState::Aimming;
}

// Whether a finger down at the window point would start an aim: the stage takes control and the
// widget that steers the aim, not a dialog or a button, is what the point touches.
bool AimsFrom(glm::vec2 window) {
  CameraCtl* aim = Aim();
  if (aim == nullptr || !aim->CanCtl() || !aim->ControlButtonBase) return false;
  return UICamera::HitTest(Display::ToScreen(window)).Get() == &aim->ControlButtonBase->GetNode();
}

// A button of the older menu's level list, "List/N", or of the lobby's level pages,
// "Table/N/Btn".
bool IsLevelButton(const Node& node) {
  const Node* parent = node.Parent();
  if (parent != nullptr && parent->Name() == "List" && TryParseInt(node.Name()).has_value())
    return true;
  return node.Name() == "Btn" && parent != nullptr && parent->Parent() != nullptr &&
         parent->Parent()->Name() == "Table" && TryParseInt(parent->Name()).has_value();
}

bool IsOpenLevel(const Node& node) {
  if (!IsLevelButton(node)) return false;
  Ref<Node> lock = node.Name() == "Btn" ? node.Parent()->Find("Lock") : node.Find("Lock");
  return !lock || Shown(lock.Get()) == nullptr;
}

// The node a tail names, or null when none or several do (as while one scene gives way to the
// next).
Node* FindOne(std::string_view tail) {
  try {
    return Find(std::string(tail), false);
  } catch (const LineFailed&) {
    return nullptr;
  }
}

void BackKey(Driver& driver) {
  Input::QueueKey(Key::Back, true);
  driver.RunFrames(1);
  Input::QueueKey(Key::Back, false);
  driver.RunFrames(1);
}

void TapAt(Driver& driver, glm::vec2 window) {
  driver.Press(window);
  driver.Release();
}

enum class Action { Tap, Drag, Back, Wait, Level, Shot };
constexpr std::array kActionNames = {"taps", "drags", "backs", "waits", "levels", "shots"};

// How often each action is drawn: in the menu, which opens levels now and then so that much of the
// time goes to stages; in a stage that takes aims; and behind a stage's dialogs or while it takes
// none (a bullet in flight, a reload).
using Weights = std::array<float, kActionNames.size()>;
constexpr Weights kMenuWeights{45, 15, 8, 20, 12, 0};
constexpr Weights kAimWeights{14, 5, 5, 22, 0, 54};
constexpr Weights kStageWeights{20, 5, 5, 70, 0, 0};

class Monkey {
 public:
  Monkey(Driver& driver, Random chance)
      : driver_(driver), chance_(chance), window_(Display::WindowSize()) {}

  void Run(int count, std::string_view seedText) {
    const int caught = Loop::CaughtCount(), missing = Log::MissingCount();
    // Each error the game logs names the action after which it came, so that a shorter run of the
    // same seed shows it again.
    int i = 0;
    Log::Sink previous;
    previous = Log::SetSink([&](LogChannel channel, std::string_view message) {
      if (previous) previous(channel, message);
      if (channel == LogChannel::Error)
        fmt::print(stderr, "  (in monkey action {} of {}, seed {})\n", i + 1, count, seedText);
    });
    struct Restore {
      Log::Sink& sink;
      ~Restore() { Log::SetSink(std::move(sink)); }
    } restore{previous};
    for (; i < count; ++i) {
      Step();
      if (Loop::CaughtCount() > caught || Log::MissingCount() > missing) {
        throw LineFailed(
            fmt::format("after action {} of {} (seed {}), the game {}", i + 1, count, seedText,
                        Loop::CaughtCount() > caught ? "threw (see the log above)"
                                                     : "missed content (see the log above)"));
      }
    }
    std::string counts;
    for (std::size_t k = 0; k < kActionNames.size(); ++k)
      counts += fmt::format(" {}={}", kActionNames[k], done_[k]);
    fmt::print(
        "monkey: {} actions,{}; {} in stages ({} with the aim free), {} stages entered, {} shots "
        "aimed\n",
        count, counts, inStage_, aimable_, stagesEntered_, aimed_);
    std::fflush(stdout);
  }

 private:
  void Step() {
    const bool stage = InStage();
    if (stage && !wasInStage_) ++stagesEntered_;
    wasInStage_ = stage;
    inStage_ += stage;
    shotAt_.reset();
    if (stage) {
      for (int tries = 0; tries < 4 && !shotAt_; ++tries) {
        glm::vec2 at(chance_.Range(0.15f, 0.85f) * window_.x,
                     chance_.Range(0.3f, 0.8f) * window_.y);
        if (AimsFrom(at)) shotAt_ = at;
      }
    }
    aimable_ += shotAt_.has_value();
    const Weights& weights = !stage ? kMenuWeights : shotAt_ ? kAimWeights : kStageWeights;
    float total = 0;
    for (float w : weights) total += w;
    float roll = chance_.Value() * total;
    std::size_t pick = 0;
    while (pick + 1 < weights.size() && roll >= weights[pick]) roll -= weights[pick++];
    const auto action = static_cast<Action>(pick);
    ++done_[pick];
    switch (action) {
      case Action::Tap: return Tap([](const Node&) { return true; });
      case Action::Drag: return Drag();
      case Action::Back: return BackKey(driver_);
      case Action::Wait: return Wait();
      case Action::Level: return OpenLevel();
      case Action::Shot: return Shot();
    }
  }

  glm::vec2 Anywhere() { return {chance_.Range(0.0f, window_.x), chance_.Range(0.0f, window_.y)}; }

  // A tap on a widget that takes touches and passes the test, or anywhere when there is none.
  template <typename Test>
  void Tap(Test test) {
    std::vector<glm::vec2> targets;
    for (const TouchTarget& target : TouchTargets())
      if (test(*target.node)) targets.push_back(target.window);
    TapAt(driver_, targets.empty() ? Anywhere()
                                   : targets[static_cast<std::size_t>(
                                         chance_.Range(0, static_cast<int32_t>(targets.size())))]);
  }

  // A tap on an open level; failing that, the way to one: the Levels tab, or a swipe that scrolls
  // the list back towards its first levels.
  void OpenLevel() {
    bool listShown = false;
    std::vector<glm::vec2> open;
    for (const TouchTarget& target : TouchTargets()) {
      listShown = listShown || IsLevelButton(*target.node);
      if (IsOpenLevel(*target.node)) open.push_back(target.window);
    }
    glm::vec2 tab;
    if (!open.empty()) {
      TapAt(driver_,
            open[static_cast<std::size_t>(chance_.Range(0, static_cast<int32_t>(open.size())))]);
    } else if (!listShown && (Touchable(FindOne("Tab Bar/Levels"), &tab) ||
                              Touchable(FindOne("Anchor_Bottom/BG/OfflineBtn"), &tab))) {
      TapAt(driver_, tab);
    } else {
      const glm::vec2 from(window_.x * 0.5f, window_.y * 0.3f),
          to(window_.x * 0.5f, window_.y * 0.8f);
      driver_.Press(from);
      for (int k = 1; k <= 4; ++k) driver_.Move(glm::mix(from, to, static_cast<float>(k) / 4));
      driver_.Release();
    }
  }

  void Drag() {
    const glm::vec2 from = Anywhere(), to = Anywhere();
    driver_.Press(from);
    const int steps = chance_.Range(3, 7);
    for (int k = 1; k <= steps; ++k)
      driver_.Move(glm::mix(from, to, static_cast<float>(k) / static_cast<float>(steps)));
    driver_.Release();
  }

  void Wait() {
    driver_.RunFrames(
        static_cast<int>(std::lround(chance_.Range(0.1f, 1.5f) / Driver::kFrameSeconds)));
  }

  // A finger down in the open middle of the screen, held and wandering for up to three seconds,
  // which steers the aim, and lifted to fire, or now and then on the cancel button instead.
  void Shot() {
    glm::vec2 finger(chance_.Range(0.15f, 0.85f) * window_.x,
                     chance_.Range(0.3f, 0.8f) * window_.y);
    driver_.Press(finger);
    glm::vec2 drift(0);
    const int frames = chance_.Range(10, 90);
    for (int k = 0; k < frames; ++k) {
      if (chance_.Value() < 0.15f) drift = {chance_.Range(-6.f, 6.f), chance_.Range(-6.f, 6.f)};
      finger = glm::clamp(finger + drift, glm::vec2(0), window_ - 1.0f);
      driver_.Move(finger);
    }
    glm::vec2 cancel;
    if (chance_.Value() < 0.15f && Touchable(FindOne("BtnCancle"), &cancel)) driver_.Move(cancel);
    aimed_ += Aiming();
    driver_.Release();
  }

  Driver& driver_;
  Random chance_;
  glm::vec2 window_;
  std::array<int, kActionNames.size()> done_{};
  int inStage_ = 0, aimable_ = 0, stagesEntered_ = 0, aimed_ = 0;
  bool wasInStage_ = false;
  std::optional<glm::vec2> shotAt_;  // where this step's shot would go down, when one may
};

// monkey N [SEED]: N actions drawn from a copy of the game's random source, or from SEED, so that
// the same seed gives the same run. The driver never quits on the game's request.
void MonkeyLine(Driver& driver, Arguments arguments) {
  const int count = ArgumentInt(arguments[0], "N");
  Random chance = Random::Game();
  std::string seedText = "of the game";
  if (arguments.size() > 1) {
    std::optional<int64_t> seed = TryParseInt64(arguments[1]);
    if (!seed) throw LineFailed(fmt::format("SEED wants a number, not \"{}\"", arguments[1]));
    chance.Seed(static_cast<uint64_t>(*seed));
    seedText = arguments[1];
  }
  Monkey(driver, chance).Run(count, seedText);
}

// The level list is reached when one of its buttons takes a touch in the menu.
bool LevelListShown() {
  if (Scenes::CurrentName() != SceneNameUtil::MainUIScene) return false;
  for (const TouchTarget& target : TouchTargets())
    if (IsLevelButton(*target.node)) return true;
  return false;
}

// Buttons that lead towards the level list of either front end, tried before the back key.
constexpr std::string_view kWaysHome[] = {
    "PanelWinOrLoose/BtnHome",
    "UIPauseSingle/Adapte_S/Container/BtnHome",
    "Tab Bar/Levels",
    "Anchor_Bottom/BG/OfflineBtn",
};
// A step is a tap or a back key and a second's wait; loading a scene takes a few.
constexpr int kHomeSteps = 40;

// The lobby's home page with nothing over it: what takes touches is the home page, the crates page
// that stands under it, the bar along the bottom and the currency bar, and the home page among
// them.
bool LobbyHomeShown() {
  if (Scenes::CurrentName() != SceneNameUtil::MainUIScene) return false;
  constexpr std::string_view kHomeRoots[] = {"/UIHomePage/", "/UICratesPage/", "/UIMainMenu/",
                                             "/UITopInfo/"};
  bool home = false;
  for (const TouchTarget& target : TouchTargets()) {
    const std::string path = target.node->Path();
    const auto root = std::ranges::find_if(
        kHomeRoots, [&](std::string_view part) { return path.find(part) != std::string::npos; });
    if (root == std::end(kHomeRoots)) return false;
    home = home || root == std::begin(kHomeRoots);
  }
  return home;
}

// The older menu with no dialog over it, on any of its pages: there the back key asks to quit.
bool FrontMenuShown() {
  return Scenes::CurrentName() == SceneNameUtil::MainUIScene &&
         Touchable(FindOne("Tab Bar/Levels"));
}

// home [back]: from wherever the game is, back keys and taps on the buttons above lead to the
// level list of the front end the game shows. With "back" only the back key is pressed, save in a
// stage, which the back key pauses, and whose pause and result dialogs are left by their buttons
// home; any page of the older menu and the lobby's home page count as home too, since there the
// key asks to quit. Every other screen must give way to the key.
void Home(Driver& driver, Arguments arguments) {
  const bool backOnly = !arguments.empty();
  if (backOnly && arguments[0] != "back")
    throw LineFailed(fmt::format("home takes \"back\" or nothing, not \"{}\"", arguments[0]));
  const std::span<const std::string_view> ways =
      std::span<const std::string_view>(kWaysHome).first(backOnly ? 2 : std::size(kWaysHome));
  for (int step = 0; step < kHomeSteps; ++step) {
    if (LevelListShown() || (backOnly && (FrontMenuShown() || LobbyHomeShown()))) return;
    glm::vec2 at;
    bool tapped = false;
    for (std::string_view tail : ways) {
      if (Touchable(FindOne(tail), &at)) {
        TapAt(driver, at);
        tapped = true;
        break;
      }
    }
    if (!tapped) BackKey(driver);
    driver.RunFrames(static_cast<int>(std::lround(1 / Driver::kFrameSeconds)));
  }
  std::string shown;
  for (const TouchTarget& target : TouchTargets()) shown += "\n    " + target.node->Path();
  throw LineFailed(fmt::format(
      "no level list after {} {}; scene {}, taking "
      "touches:{}",
      kHomeSteps, backOnly ? "back keys" : "taps and back keys", Scenes::CurrentName(), shown));
}

constexpr Command kCommands[] = {
    {"monkey", "N [SEED]", 1, 2, MonkeyLine},
    {"home", "[back]", 0, 1, Home},
};

}  // namespace

std::span<const Command> MonkeyCommands() { return kCommands; }

}  // namespace brisvane::drive
