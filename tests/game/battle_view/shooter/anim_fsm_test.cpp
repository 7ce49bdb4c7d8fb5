/*
 * Drives a shooter model through its animation states in simulated time and checks which requests
 * it accepts. The fixture writes its own clips and prefabs, puts a gun in the model's hands and
 * runs Init; the state tests then ask for a state, let frames pass with Run and read the state
 * back. Outcomes hang on how far a clip has played, so the clip lengths in SetUp and the seconds
 * given to Run have to be changed together. The last test covers the bullet follow, which depends
 * on a count the model keeps between calls.
 */
#include <gtest/gtest.h>

#include "engine/motion/animation.h"
#include "game/battle_view/gun_fixture.h"
#include "game/battle_view/shooter/gun_base.h"
#include "game/battle_view/shooter/gun_models.h"
#include "game/battle_view/shooter/player_ani_mgr.h"

namespace brisvane::testing {
namespace {

// A male shooter holding an AWM: its bone node "AWM_01" with the gun's, bolts' and magazine's
// anchors, and clips of known lengths (seconds) for it.
class AnimTest : public GunTest {
 protected:
  void SetUp() override {
    GunTest::SetUp();
    const struct {
      const char* clip;
      float length;
    } clips[] = {{"stand", 1},      {"miaozhunPOSE", 1}, {"shangtang", 0.5f},
                 {"huandanjia", 4}, {"shoot", 0.3f},     {"stand to miaozhun", 0.5f}};
    for (const auto& c : clips)
      content_.Write(std::string("Clips/Male_AWM_") + c.clip + ".xml",
                     "<Clip length=\"" + std::to_string(c.length) +
                         "\"><Track path=\"Body\" property=\"Position\" keys=\"0: 0 0 0, " +
                         std::to_string(c.length) + ": 0 1 0\"/></Clip>");
    content_.Write("Templates/Pfb/Shooter_Test.xml", R"(<Node>
  <Animation playAutomatically="false"/>
  <PlayerAniMgr gunBoneParent="Bones"/>
  <Node name="Body"/>
  <Node name="Bones"><Node name="AWM_01">
    <Node name="Anchor"/>
    <Node name="AWM_qiangshuan01"><Node name="Anchor"/></Node>
    <Node name="AWM_qiangshuan02"><Node name="Anchor"/></Node>
    <Node name="AWM_danjia"><Node name="Anchor"/></Node>
  </Node></Node>
</Node>)");
    content_.Write("Templates/Pfb/Gun_TwoBolts.xml", R"(<Node>
  <AWM gunName="AWM" magzine="Magazine" m_gBolt01="Bolt01" m_gBolt02="Bolt02"/>
  <Node name="Magazine"/><Node name="Bolt01"/><Node name="Bolt02"/><Node name="Sight"/>
</Node>)");
    // The gun gets its row before the model takes it, and Init comes last. The state machine
    // depends on these steps: the idle model further down skips SetGun and Init and has none.
    gun = Make<GunBase>("Gun_TwoBolts");
    gun->SetID(1000);
    model = Make<PlayerAniMgr>("Shooter_Test");
    model->SetGun(gun);
    model->Init({0, 0, 0}, {0, 0, 0}, RoundPlayer::Player, nullptr);
    anim = model->GetNode().GetComponent<Animation>().Get();
    // A fatal failure in SetUp keeps the test body from running on a half-built model.
    // errors.front() is evaluated just when the check fails, so it is not called on an empty list.
    ASSERT_TRUE(errors.empty()) << errors.front();
  }

  // Frames of 1/30 s of both game and real time.
  void Run(float seconds) {
    // Rounded to the nearest frame, since the cast cuts the fraction: 0.2 s gives 6 frames and 4.1
    // s gives 123.
    int frames = static_cast<int>(seconds * 30 + 0.5f);
    for (int i = 0; i < frames; ++i) {
      static_cast<FakeTimeSource&>(Time::Source()).Advance(kFrame);
      Frames();
    }
  }
  AnimState State() { return model->curState(); }

  GunBase* gun = nullptr;
  PlayerAniMgr* model = nullptr;
  Animation* anim = nullptr;
};

TEST_F(AnimTest, TheGunSitsInTheHandsWithTheClipsMadeForIt) {
  auto* awm = static_cast<AWM*>(gun);
  EXPECT_EQ(gun->GetNode().Parent()->Path(), "Shooter_Test/Bones/AWM_01/Anchor");
  EXPECT_EQ(awm->m_gBolt01->Parent()->Parent()->Name(), "AWM_qiangshuan01");
  EXPECT_EQ(awm->m_gBolt02->Parent()->Parent()->Name(), "AWM_qiangshuan02");
  EXPECT_EQ(awm->magzine->Parent()->Parent()->Name(), "AWM_danjia");
  EXPECT_EQ(anim->ClipCount(), 6);
  EXPECT_EQ(model->CameraStandAniName(), "Male_AWM_StandCameraState");

  // The reload marks above 0, at frame / 30 s: pull magazine 44, push 82, bolt 4 and 90.
  std::vector<std::pair<float, std::string>> events;
  for (const ClipEvent& e : anim->State("huandanjia")->Clip()->Events())
    events.emplace_back(e.time, e.function);
  const std::vector<std::pair<float, std::string>> expected{{4 / 30.0f, "GunPullBolt"},
                                                            {44 / 30.0f, "GunPullMagazine"},
                                                            {82 / 30.0f, "GunPushMagazine"},
                                                            {90 / 30.0f, "GunPullBolt"}};
  ASSERT_EQ(events.size(), expected.size());
  for (size_t i = 0; i < events.size(); ++i) {
    EXPECT_NEAR(events[i].first, expected[i].first, 1e-5f);
    EXPECT_EQ(events[i].second, expected[i].second);
  }
  // The events reach the model by name as the reload plays through.
  EXPECT_TRUE(model->GetAnimFSM()->ChangeState(AnimState::ChangingMagazine));
  // The reload clip lasts 4 s and its last mark is at 90 / 30 = 3 s, so 4.1 s carries it past all
  // four marks.
  Run(4.1f);
  // The scratch content has no drawing and no sound files; the events themselves must be clean.
  std::erase_if(errors, [](const std::string& e) {
    return e.starts_with("drawing needs") || e.starts_with("missing sound") ||
           e.starts_with("AudioClip ");
  });
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(AnimTest, ARaisedRifleAimsOnlyOnceChamberedAndStandsAfterTheFlight) {
  EXPECT_EQ(State(), AnimState::Stand);
  EXPECT_TRUE(anim->IsPlaying("stand"));
  model->ChangePlayerAnimationState(AnimState::Load);
  EXPECT_EQ(State(), AnimState::Load);
  // This is 0.2 s of the 0.5 s chambering clip; the next 0.4 s makes it 0.6 s, past the end, and
  // the same request then goes through.
  Run(0.2f);
  model->ChangePlayerAnimationState(AnimState::Aimming);
  EXPECT_EQ(State(), AnimState::Load) << "refused before the chambering clip has run";
  Run(0.4f);
  model->ChangePlayerAnimationState(AnimState::Aimming);
  EXPECT_EQ(State(), AnimState::Aimming);
  EXPECT_TRUE(anim->IsPlaying("miaozhunPOSE"));
  EXPECT_EQ(model->GetAnimFSM()->LastState(), AnimState::Load);

  model->ChangePlayerAnimationState(AnimState::Shoot);
  EXPECT_TRUE(model->GetAnimFSM()->ChangeState(AnimState::Shoot)) << "the current state";
  // No frame has run since the shot, so the 0.3 s shoot clip is not over: the return to Stand
  // comes from this call and not from time passing.
  model->OnBulletTimeEnd();
  EXPECT_EQ(State(), AnimState::Stand);
}

TEST_F(AnimTest, LoweringWhileTheChamberingClipPlaysRunsItBackForTheTimeItRan) {
  model->ChangePlayerAnimationState(AnimState::Load);
  Run(0.3f);
  model->ChangePlayerAnimationState(AnimState::BackToStand);
  EXPECT_EQ(State(), AnimState::Load) << "the request is dropped until the clip has run";

  // Standing with the clip still running (as after a gun change mid-chamber).
  model->GetAnimFSM()->ForceToStandAfterChangeGun();
  // The clip is started by hand while the state is Stand; from there BackToStand is accepted,
  // whereas in Load it was dropped.
  anim->Play("shangtang");
  Run(0.3f);
  model->ChangePlayerAnimationState(AnimState::BackToStand);
  ASSERT_EQ(State(), AnimState::BackToStand);
  // A speed of -1 plays the clip backwards. It had run 0.3 s, so the way back takes 0.3 s as well:
  // after 0.2 s Stand is still refused, and 0.1 s later it is granted.
  EXPECT_FLOAT_EQ(anim->State("shangtang")->speed, -1);
  model->ChangePlayerAnimationState(AnimState::Stand);
  EXPECT_EQ(State(), AnimState::BackToStand) << "still rewinding";
  Run(0.2f);
  model->ChangePlayerAnimationState(AnimState::Stand);
  EXPECT_EQ(State(), AnimState::BackToStand);
  Run(0.1f);
  model->ChangePlayerAnimationState(AnimState::Stand);
  EXPECT_EQ(State(), AnimState::Stand);
}

TEST_F(AnimTest, LettingGoAfterTheChamberingStandsAtOnce) {
  model->ChangePlayerAnimationState(AnimState::Load);
  // 0.7 s is past the 0.5 s clip, so there is nothing to rewind: BackToStand is passed through at
  // once and shows up in LastState.
  Run(0.7f);
  model->ChangePlayerAnimationState(AnimState::BackToStand);
  EXPECT_EQ(State(), AnimState::Stand);
  EXPECT_EQ(model->GetAnimFSM()->LastState(), AnimState::BackToStand);
}

TEST_F(AnimTest, AForcedStandAfterAGunChangeAsksNoState) {
  model->ChangePlayerAnimationState(AnimState::Load);
  // The chambering clip has not run a single frame, so an ordinary request to leave Load would be
  // refused here; the forced way skips that check and swaps the clip too.
  model->GetAnimFSM()->ForceToStandAfterChangeGun();
  EXPECT_EQ(State(), AnimState::Stand);
  EXPECT_TRUE(anim->IsPlaying("stand"));
  EXPECT_FALSE(anim->IsPlaying("shangtang"));
}

TEST_F(AnimTest, AModelOfNoPlayerHasNoMachine) {
  PlayerAniMgr* idle = Make<PlayerAniMgr>("Shooter_Test");
  EXPECT_EQ(idle->GetAnimFSM(), nullptr);
  EXPECT_EQ(idle->curState(), AnimState::Stand);
  idle->ChangePlayerAnimationState(AnimState::Load);
  EXPECT_TRUE(Logged("AnimFSM is null"));
  EXPECT_TRUE(Logged("m_oAnimFSM is null"));
}

TEST_F(AnimTest, TopRingsAlternateFollowsInARoundMatchAndAForcedEyeWins) {
  struct Shot {
    bool canHit;
    int ring;
    float distance;
    bool timing, single;
    EuFollowType follow;
  };
  // The order of the rows matters, as the model counts from call to call. The first three are the
  // same shot and give great, eye, great; after the miss the next hit gets great, where a fourth
  // in a row would get the eye. With single set, two top rings running both get the eye.
  const Shot match[] = {
      {true, 10, 50, false, false, EuFollowType::eu_great_follow},
      {true, 10, 50, false, false, EuFollowType::eu_hit_target_eye},
      {true, 10, 50, false, false, EuFollowType::eu_great_follow},
      {false, 0, 50, false, false, EuFollowType::eu_miss_target},
      {true, 12, 50, false, false, EuFollowType::eu_great_follow},
      {true, 10, 50, false, true, EuFollowType::eu_hit_target_eye},
      {true, 10, 50, false, true, EuFollowType::eu_hit_target_eye},
      {true, 7, 8, false, true, EuFollowType::eu_great_follow},
      {true, 10, 8, true, false, EuFollowType::eu_great_follow},
  };
  int n = 0;
  for (const Shot& s : match)
    EXPECT_EQ(model->GetFollowType(s.canHit, s.ring, s.distance, s.timing, s.single), s.follow)
        << "shot " << n++;

  // A forced eye follow leaves the count alone: the top ring after it is still the first.
  model->GetFollowType(true, 10, 50, false, false);
  model->EnableForceHitEyeFollow();
  EXPECT_EQ(model->GetFollowType(true, 3, 50, false, false), EuFollowType::eu_hit_target_eye);
  EXPECT_EQ(model->GetFollowType(true, 10, 50, false, false), EuFollowType::eu_hit_target_eye);

  // Far and below the top ring: great or fast, never eye or miss.
  for (int i = 0; i < 20; ++i) {
    EuFollowType f = model->GetFollowType(true, 5, 80, false, true);
    EXPECT_TRUE(f == EuFollowType::eu_great_follow || f == EuFollowType::eu_fast_follow);
  }
}

}  // namespace
}  // namespace brisvane::testing
