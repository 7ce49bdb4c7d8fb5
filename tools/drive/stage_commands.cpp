// stage, marksman: a stage started as its level button would start it, and a player who plays it
// to its result by touches alone, reading the game's state only to aim.

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <optional>

#include "commands.h"
#include "driver.h"
#include "engine/core/convert.h"
#include "engine/core/random.h"
#include "engine/host/display.h"
#include "engine/render/assets/texture.h"
#include "engine/render/camera.h"
#include "engine/render/shapes/shape_components.h"
#include "engine/scene/input.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "game/battle/bullet/bullet_properties.h"
#include "game/battle/carriers/target_move_base.h"
#include "game/battle/play/game_mgr.h"
#include "game/battle/targets/target_base.h"
#include "game/battle/targets/targets_mgr.h"
#include "game/battle_view/aim/camera_ctl.h"
#include "game/battle_view/aim/camera_ctl_variants.h"
#include "game/battle_view/aim/gesture_recognition_shoot.h"
#include "game/battle_view/aim/sight.h"
#include "game/battle_view/shooter/gun_base.h"
#include "game/battle_view/shooter/player_ani_mgr.h"
#include "game/config/config_file_data_mgr.h"
#include "game/frame/base/scene_name_util.h"
#include "game/frame/game_data.h"
#include "game/frame/game_state_mgr.h"
#include "game/front/arsenal/loadout_list.h"
#include "game/front/menu/uui_levels.h"
#include "game/model/interact_data.h"
#include "game/model/player_data.h"
#include "game/panels/levels/ui_level_select.h"
#include "game/panels/menu/front_chooser.h"
#include "game/panels/tutorial/ui_tutorial_play.h"
#include "game/single/stage_exit.h"
#include "game/single/ui_single_game.h"
#include "script.h"
#include "stage_shot.h"

namespace brisvane::drive {
namespace {

constexpr float kRingWidth = 0.026f;  // metres

// The gun's row, or the last row meant for the stage.
Loadout Pick(int stage, std::optional<int> gun) {
  std::optional<Loadout> found;
  for (const Loadout& row : ReadLoadouts()) {
    if (gun ? row.gun == *gun : row.minLevel <= stage) found = row;
  }
  if (!found) throw LineFailed(gun ? fmt::format("no loadout for gun {}", *gun) : "no loadout");
  return *found;
}

void Equip(const Loadout& row) {
  UserItem::UserWeaponItem& loadout = GameData::Instance().PlayerData().m_EquippedWeaponItem();
  loadout.m_Gun.m_Id = row.gun;
  loadout.m_Bullet.m_Id = row.bullet;
  loadout.m_Sight.m_Id = row.sight;
  loadout.m_Supportplate.m_Id = row.cheekpiece;
  loadout.m_Handle.m_Id = row.handle;
  loadout.m_Muzzle.m_Id = row.muzzle;
  GameData::Instance().GameStateManager().SetPlayerEquippedData(loadout);
}

CameraCtl* Aim() {
  GameMgr* root = GameMgr::Instance();
  return root != nullptr ? root->MainCamCtl() : nullptr;
}

// A stage's display, or the shooting lesson's play panel in its place.
bool InStage() { return UISingleGame::Instance() != nullptr || UITutorial_Play::Find() != nullptr; }

bool MayShoot() {
  CameraCtl* aim = Aim();
  UISingleGame* hud = UISingleGame::Instance();
  const auto* single = dynamic_cast<const SingleCamCtl*>(aim);
  return aim != nullptr && InStage() && aim->CanCtl() && aim->ControlButtonBase &&
         aim->ControlButtonBase->isActive() && aim->playerMgr &&
         aim->playerMgr->curState() == AnimState::Stand && !(hud != nullptr && hud->Ended()) &&
         !(single != nullptr && single->IsProhibitOperate());
}

void Stage(Driver& driver, Arguments arguments) {
  const int stage = ArgumentInt(arguments[0], "N");
  std::optional<int> gun;
  if (arguments.size() > 1) gun = ArgumentInt(arguments[1], "GUN");
  // The tables are read by the loader on the way out of the first scenes.
  driver.RunUntil("loaded tables", [] {
    const std::string& scene = Scenes::CurrentName();
    return GameData::Instance().ConfigFileMgr().StageCfg() != nullptr && !scene.empty() &&
           scene != SceneNameUtil::StartScene && scene != SceneNameUtil::LoadingScene;
  });
  const std::string scene = StageSceneName(stage);
  if (scene.empty()) throw LineFailed(fmt::format("there is no stage {}", stage));
  Equip(Pick(stage, gun));
  // As the level's button of either front end does.
  if (FrontChooser::Chosen() == FrontEnd::Lobby)
    BtnInfo::StartStage(stage);
  else
    UUILevelButton::StartLevel(stage);
  // From a stage of the same range, the old scene would pass for the new one until it unloads.
  driver.RunUntil("the loading scene",
                  [] { return Scenes::CurrentName() == SceneNameUtil::LoadingScene; });
  driver.RunUntil(fmt::format("scene {}", scene), [&] { return Scenes::CurrentName() == scene; });
  driver.RunUntil("a stage ready to shoot", MayShoot);
}

// The finger in the standard touch frame (720 x 1280 about the screen's centre, y up) and back.
glm::vec2 ToStandard(glm::vec2 window) {
  return glm::vec2(GestureRecognitionShoot::StandardPos(
      Display::ToScreen(window), Input::ScreenWidth(), Input::ScreenHeight()));
}
glm::vec2 ToWindow(glm::vec2 standard) {
  const glm::vec2 screen = (standard + glm::vec2(360, 640)) / glm::vec2(720, 1280) *
                           glm::vec2(Input::ScreenWidth(), Input::ScreenHeight());
  const glm::vec2 origin = Display::ToScreen(glm::vec2(0));
  return {screen.x - origin.x, origin.y - screen.y};
}

// Yaw (right) and pitch (up) of a direction, in degrees.
glm::vec2 Angles(glm::vec3 dir) {
  return glm::degrees(glm::vec2(std::atan2(dir.x, dir.z), std::asin(glm::clamp(dir.y, -1.f, 1.f))));
}

// Where to aim so that the bullet, with the wind and the rifle's anti-wind, lands on the centre of
// the own target's first face: the predicted point is moved onto it a few times. Like a player, the
// marksman reads the wind but not the drift past the rifle's range, which nothing on screen shows:
// that drift, which lies along the wind's push, is taken back out of the prediction.
glm::vec3 WantedDirection(CameraCtl& aim, glm::vec3 eye, glm::vec3 centre) {
  GunBase* gun = aim.playerMgr ? aim.playerMgr->GunScript() : nullptr;
  glm::vec3 point = centre;
  for (int i = 0; i < 4; ++i) {
    glm::vec3 dir = glm::normalize(point - eye);
    std::vector<ShotRay> rays = aim._GetBulletMovRay(dir, eye);
    if (rays.empty() || rays[0].direction.z <= 0) return dir;
    // The ray points at the plane's predicted point; find where it meets the centre's plane.
    const glm::vec3 along = rays[0].direction;
    glm::vec3 predicted = eye + along * ((centre.z - eye.z) / along.z);
    const glm::vec3 push = predicted - (eye + dir * ((centre.z - eye.z) / dir.z));
    if (gun != nullptr && glm::length(push) > 1e-6f) {
      const float drift = BulletProperties::GetOffRing(
          eye, dir, 0, {}, 0, centre.z, gun->ValidShootDis(), gun->OverShootDisOff());
      predicted -= glm::normalize(push) * (drift * kRingWidth);
    }
    point += centre - predicted;
  }
  return glm::normalize(point - eye);
}

// The face to aim at: the first that looks towards the eye (an animal running back shows the face
// on its hide's back), or the first when none does.
Node& TargetFace(glm::vec3 eye) {
  GameMgr* root = GameMgr::Instance();
  TargetsMgr* targets = root != nullptr ? root->TargetMgr() : nullptr;
  TargetBase* target = targets != nullptr ? targets->GetTargetInfo(0) : nullptr;
  if (target == nullptr || target->RoundObjList().empty() || !target->RoundObjList()[0])
    throw LineFailed("the stage has no target face");
  for (const Ref<Node>& face : target->RoundObjList()) {
    if (face && glm::dot(face->Forward(), face->Position() - eye) > 0) return *face;
  }
  return *target->RoundObjList()[0];
}

// A hand that trembles: the point it holds wanders about the wanted one by up to `degrees`, a
// little further each frame, drawn from its own seed so that the game's draws stay as they are.
class Hand {
 public:
  Hand(float degrees, uint64_t seed) : degrees_(degrees), random_(seed) {}
  glm::vec2 Tremble() {
    if (degrees_ <= 0) return glm::vec2(0);
    const glm::vec2 step(random_.Range(-1.f, 1.f), random_.Range(-1.f, 1.f));
    offset_ = glm::clamp(offset_ * 0.9f + step * degrees_ * 0.3f, -degrees_, degrees_);
    return offset_;
  }
  float Reach() const { return degrees_; }

 private:
  float degrees_;
  Random random_;
  glm::vec2 offset_{0};
};

// Press and steer the aim onto the wind-corrected centre like a joystick until it holds still
// there; the finger stays down. `aside` moves the wanted point right of the centre (yaw, pitch in
// degrees).
void Steer(Driver& driver, Hand& hand, glm::vec2 aside = glm::vec2(0)) {
  const glm::vec2 start = ToWindow({0, -160});
  driver.Press(start);
  driver.RunUntil("the aim", [] {
    CameraCtl* aim = Aim();
    return aim != nullptr && aim->playerMgr && aim->playerMgr->curState() == AnimState::Aimming &&
           !aim->IsChangingFov();
  });
  CameraCtl& aim = *Aim();
  const glm::vec2 begin = ToStandard(start);
  glm::vec2 finger = begin, lastAim(0), lastWanted(0), rate(0), targetRate(0);
  int steady = 0;
  for (int frame = 0; frame < 30 * 20 && steady < 3; ++frame) {
    const glm::vec3 eye = aim.GetNode().Position();
    const glm::vec2 current = Angles(glm::normalize(aim.playerMgr->SightCenter() - eye));
    Node& face = TargetFace(eye);
    const glm::vec2 wanted =
        Angles(WantedDirection(aim, eye, face.Position())) + hand.Tremble() + aside;
    if (frame > 0) {
      rate = (current - lastAim) / Driver::kFrameSeconds;
      targetRate = (wanted - lastWanted) / Driver::kFrameSeconds;
    }
    lastAim = current;
    lastWanted = wanted;
    const glm::vec2 error = wanted - current;
    // Close enough: a tenth of a ring's width at 150 m, on a face that looks this way (one seen
    // from behind takes no shot).
    const bool facing = glm::dot(face.Forward(), face.Position() - eye) > 0;
    TargetMoveBase* mover = GameMgr::Instance()->TargetMgr()->Mover(0);
    const bool open = mover == nullptr || mover->CanShoot();  // an animal turning takes no shot
    steady = facing && open && glm::length(error) < 0.001f + hand.Reach() * 0.2f ? steady + 1 : 0;
    // Let go on what was just seen, before another frame can move the target on.
    if (steady >= 3) break;
    // A joystick: the finger's offset from where it went down sets how fast the aim turns. Ask
    // for the target's own speed plus what closes the error in a fifth of a second, and correct
    // the offset by how far the speed seen falls short; each standard unit gives about this much.
    const float perUnit = 15.0f / 360;  // degrees a second
    const glm::vec2 wantRate = targetRate + error / 0.2f;
    glm::vec2 offset = finger - begin;
    offset += (wantRate - rate) / perUnit * 0.35f;
    offset = glm::clamp(offset, glm::vec2(-300), glm::vec2(300));
    const glm::vec2 next = begin + offset;
    if (glm::distance(next, finger) > 0.01f) {
      finger = next;
      driver.Move(ToWindow(finger));
    } else {
      driver.RunFrames(1);
    }
  }
}

// One shot: steer, then lift on what was just seen.
void Shoot(Driver& driver, Hand& hand, glm::vec2 aside = glm::vec2(0)) {
  Steer(driver, hand, aside);
  driver.Release();
}

// marksman [SHAKE]: SHAKE is how far the hand trembles, in degrees; the stage seeds it.
void Marksman(Driver& driver, Arguments arguments) {
  UISingleGame* hud = UISingleGame::Instance();
  if (Aim() == nullptr || hud == nullptr) throw LineFailed("no stage is being played");
  const float shake = arguments.empty() ? 0 : ArgumentFloat(arguments[0], "SHAKE");
  Hand hand(shake, 7919u * GameData::Instance().InteractData().CurrentStageId() + 1);
  while (!hud->Ended()) {
    driver.RunUntil("a shot or the result", [hud] { return MayShoot() || hud->Ended(); });
    if (hud->Ended()) break;
    Shoot(driver, hand);
  }
  const int score = GameData::Instance().GameStateManager().SingleFinalScore();
  const int stars = (score >= hud->Bronze()) + (score >= hud->Silver()) + (score >= hud->Golden());
  fmt::print("stage={} score={} stars={}\n", GameData::Instance().InteractData().CurrentStageId(),
             score, stars);
  std::fflush(stdout);
}

glm::vec2 Aside(Arguments arguments) {
  glm::vec2 aside(0);
  if (!arguments.empty()) aside.x = ArgumentFloat(arguments[0], "YAW");
  if (arguments.size() > 1) aside.y = ArgumentFloat(arguments[1], "PITCH");
  return aside;
}

// shoot [YAW [PITCH]]: one shot as the marksman takes it, aimed that many degrees right of (and
// above) the centre; returns as the finger lifts, so that the next lines watch the flight.
void ShootOnce(Driver& driver, Arguments arguments) {
  if (Aim() == nullptr || !InStage()) throw LineFailed("no stage is being played");
  driver.RunUntil("a shot", MayShoot);
  Hand steady(0, 1);
  Shoot(driver, steady, Aside(arguments));
}

// aim [YAW [PITCH]]: the same aim, held: returns with the finger still down.
void AimOnce(Driver& driver, Arguments arguments) {
  if (Aim() == nullptr || !InStage()) throw LineFailed("no stage is being played");
  driver.RunUntil("stage ready to aim", MayShoot);
  Hand steady(0, 1);
  Steer(driver, steady, Aside(arguments));
}

// expect crosshair: draws the next frame and fails unless the scope's cross shows over whatever
// the lens shows, in the frame as the player sees it: nearly every point along its four arms,
// from near the middle to near the ends, is as dark as the cross (a black ring of the target
// under it cannot pass for a whole arm).
void ExpectCrosshair(Driver& driver, Arguments) {
  CameraCtl* aim = Aim();
  GunBase* gun = aim != nullptr && aim->playerMgr ? aim->playerMgr->GunScript() : nullptr;
  Sight* sight = gun != nullptr ? gun->MSight() : nullptr;
  if (sight == nullptr || !sight->IsZooming()) throw LineFailed("no scope is fitted");
  if (aim->playerMgr->curState() != AnimState::Aimming)
    throw LineFailed("the player is not aiming");
  // Under the root of the scope's model, its first child.
  Node& scope = sight->GetNode();
  Ref<Node> cross = scope.ChildCount() > 0 ? scope.Child(0)->Find("Crosshair") : Ref<Node>();
  Ref<Node> across = cross ? cross->Find("Across") : Ref<Node>();
  Ref<Node> upright = cross ? cross->Find("Upright") : Ref<Node>();
  Ref<BoxShape> acrossBox = across ? across->GetComponent<BoxShape>() : Ref<BoxShape>();
  Ref<BoxShape> uprightBox = upright ? upright->GetComponent<BoxShape>() : Ref<BoxShape>();
  if (!acrossBox || !uprightBox) throw LineFailed("the scope's cross has no arms");
  Texture frame(1, 1);
  driver.Capture(frame);
  Ref<Camera> camera = aim->GetNode().GetComponent<Camera>();
  if (!camera) throw LineFailed("the aim has no camera");
  const glm::vec3 middle = cross->Position();
  const glm::vec3 arms[] = {cross->Right() * (acrossBox->size.x * 0.5f * cross->LossyScale().x),
                            cross->Up() * (uprightBox->size.y * 0.5f * cross->LossyScale().y)};
  // The darkest pixel within one of the point, so that a line two pixels wide is always met.
  auto darkest = [&](glm::vec3 world) {
    const glm::vec3 p = camera->WorldToScreenPoint(world);
    float best = 1;
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) {
        const int x = static_cast<int>(p.x) + dx, y = static_cast<int>(p.y) + dy;
        if (x < 0 || y < 0 || x >= frame.Width() || y >= frame.Height()) continue;
        const Color c = frame.GetPixel(x, y);
        best = std::min(best, std::max({c.r, c.g, c.b}));
      }
    }
    return best;
  };
  int points = 0, dark = 0;
  for (const glm::vec3& arm : arms) {
    for (const float side : {-1.f, 1.f}) {
      for (int step = 1; step <= 16; ++step) {
        const float along = 0.05f + 0.85f * static_cast<float>(step) / 16;
        ++points;
        dark += darkest(middle + arm * (side * along)) < 0.2f;
      }
    }
  }
  if (dark < points * 9 / 10) {
    throw LineFailed(
        fmt::format("the cross does not show: {} of {} points on its arms are dark", dark, points));
  }
}

}  // namespace

void SteadyShot(Driver& driver) {
  Hand steady(0, 1);
  Shoot(driver, steady);
}

namespace {

// follow eye|great|fast|miss: the next hit is followed by that camera, whatever it earns.
void Follow(Driver&, Arguments arguments) {
  CameraCtl* aim = Aim();
  if (aim == nullptr || !aim->playerMgr) throw LineFailed("no stage is being played");
  constexpr std::pair<std::string_view, EuFollowType> kFollows[] = {
      {"eye", EuFollowType::eu_hit_target_eye},
      {"great", EuFollowType::eu_great_follow},
      {"fast", EuFollowType::eu_fast_follow},
      {"miss", EuFollowType::eu_miss_target}};
  for (const auto& [name, follow] : kFollows) {
    if (arguments[0] == name) return aim->playerMgr->ForceNextFollow(follow);
  }
  throw LineFailed(fmt::format("no follow \"{}\"", arguments[0]));
}

constexpr Command kCommands[] = {
    {"stage", "N [GUN]", 1, 2, Stage},
    {"marksman", "[SHAKE]", 0, 1, Marksman},
    {"shoot", "[YAW [PITCH]]", 0, 2, ShootOnce},
    {"aim", "[YAW [PITCH]]", 0, 2, AimOnce},
    {"expect crosshair", "", 0, 0, ExpectCrosshair},
    {"follow", "eye|great|fast|miss", 1, 1, Follow},
};

}  // namespace

std::span<const Command> StageCommands() { return kCommands; }

}  // namespace brisvane::drive
