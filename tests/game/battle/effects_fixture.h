#pragma once
// A bullet on the fake clocks with the game's content and classes, and a target face it can hit.

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/scene/node.h"
#include "game/battle/bullet/bullet_base.h"
#include "game/battle/bullet/bullet_hit_effect.h"
#include "game/battle/targets/target_base.h"
#include "game/frame/base/scene_name_util.h"
#include "game/services/audio_sound_ctrl.h"
#include "game/services/sound_fixture.h"

namespace brisvane::testing {

class EffectsTest : public SoundTest {
 protected:
  void SetUp() override {
    SoundTest::SetUp();
    bullet = NewNode("Slug", NewNode("Bullet"))->Parent()->AddComponent<BulletBase>();
    muzzle = NewNode("Muzzle");
    muzzle->SetPosition({0, 1.4f, 0.5f});
    target = NewNode("Target")->AddComponent<TargetBase>();
    container = NewNode("Round", &target->GetNode());
    face = NewNode("Face", container);
    face->SetLayer(SceneLayer::Target);
  }

  // Flies the bullet to `end` and lands it on `hit`.
  void Shoot(glm::vec3 end, Node* hit) {
    const bool onFace = hit == face;
    bullet->StarMove(muzzle, end, onFace ? container : nullptr, hit->Layer(), 100, true, onFace,
                     EuFollowType::eu_fast_follow, 0, hit, true);
    while (bullet->IsBulletMoving()) Frames();
  }

  // Clips by name, one entry a playing source.
  std::vector<std::string> Playing() {
    std::vector<std::string> names;
    if (Ref<AudioSoundCtrl> player = AudioSoundCtrl::Instance())
      for (const Ref<AudioSource>& s : player->GetNode().GetComponentsInChildren<AudioSource>())
        if (s->IsPlaying()) names.push_back(s->GetNode().Name());
    return names;
  }

  BulletBase* bullet = nullptr;
  Node* muzzle = nullptr;
  TargetBase* target = nullptr;
  Node* container = nullptr;
  Node* face = nullptr;
};

}  // namespace brisvane::testing
