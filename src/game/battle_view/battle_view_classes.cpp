/*
 * Enters the battle view's component classes in the class registry, each under a text name spelled
 * like its C++ type. The work is one flat run of calls with no state kept here and no value
 * returned, so a caller learns nothing about success. Camera, rifle part, scoring and HUD classes
 * share the one list, and the headers above supply the full types the calls are instantiated with.
 */
#include "game/battle_view/battle_view_classes.h"

#include "engine/scene/class_info.h"
#include "game/battle_view/aim/camera_ctl_variants.h"
#include "game/battle_view/aim/camera_target_texture.h"
#include "game/battle_view/aim/gesture_recognition_shoot.h"
#include "game/battle_view/aim/shoot_cancel.h"
#include "game/battle_view/aim/sight.h"
#include "game/battle_view/flight/bullet_cam_ctl.h"
#include "game/battle_view/flight/bullet_shell_flip.h"
#include "game/battle_view/flight/motion_blur.h"
#include "game/battle_view/hud/round_turn.h"
#include "game/battle_view/hud/time_slider_round.h"
#include "game/battle_view/hud/time_slider_trial.h"
#include "game/battle_view/hud/time_warning.h"
#include "game/battle_view/hud/wind_state.h"
#include "game/battle_view/scores/match_finish.h"
#include "game/battle_view/scores/round_score.h"
#include "game/battle_view/scores/round_score_multi.h"
#include "game/battle_view/scores/round_score_single.h"
#include "game/battle_view/scores/round_table.h"
#include "game/battle_view/scores/score_slider.h"
#include "game/battle_view/scores/set_star_slider.h"
#include "game/battle_view/scores/shot_feedback.h"
#include "game/battle_view/shooter/gun_models.h"
#include "game/battle_view/shooter/part_base.h"
#include "game/battle_view/shooter/player_ani_mgr.h"

namespace brisvane {

// A component added to the battle view needs its header included above and a line here. Nothing
// ties the text to the template argument, so after a rename of the class the old text still
// compiles and still stands for it.
void RegisterBattleViewClasses() {
  Classes::Register<GestureRecognitionShoot>("GestureRecognitionShoot");
  Classes::Register<BulletCamCtl>("BulletCamCtl");
  Classes::Register<MotionBlur>("MotionBlur");
  Classes::Register<CameraTargetTexture>("CameraTargetTexture");
  // These three controllers override parts of CameraCtl for their modes; CameraCtl, which holds
  // the press, aim and shot handling they share, has no entry of its own in this list.
  Classes::Register<NormalCamCtl>("NormalCamCtl");
  Classes::Register<TimingCamCtl>("TimingCamCtl");
  Classes::Register<SingleCamCtl>("SingleCamCtl");
  Classes::Register<GunBase>("GunBase");
  Classes::Register<AWM>("AWM");
  Classes::Register<DSG1>("DSG1");
  Classes::Register<M82A1>("M82A1");
  Classes::Register<MosinFinal>("MosinFinal");
  Classes::Register<Scar>("Scar");
  Classes::Register<Tar21>("Tar21");
  Classes::Register<Sight>("Sight");
  Classes::Register<Muzzle>("Muzzle");
  Classes::Register<Handle>("Handle");
  Classes::Register<Cheekpiece>("Cheekpiece");
  Classes::Register<BulletShellFlip>("BulletShellFlip");
  Classes::Register<PlayerAniMgr>("PlayerAniMgr");
  Classes::Register<RoundScore>("RoundScore");
  Classes::Register<RoundScoreMulti>("RoundScoreMulti");
  Classes::Register<RoundScoreSingle>("RoundScoreSingle");
  Classes::Register<RoundTable>("RoundTable");
  Classes::Register<SetStarSlider>("SetStarSlider");
  Classes::Register<ScoreSlider>("ScoreSlider");
  Classes::Register<WindState>("WindState");
  Classes::Register<TimeSliderRound>("TimeSliderRound");
  Classes::Register<TimeSliderTrial>("TimeSliderTrial");
  Classes::Register<TimeWarning>("TimeWarning");
  Classes::Register<ShootCancel>("ShootCancel");
  Classes::Register<ShootInfo>("ShootInfo");
  Classes::Register<ShootOff>("ShootOff");
  Classes::Register<RangeExceedHint>("RangeExceedHint");
  Classes::Register<PlayScreenResponse>("PlayScreenResponse");
  Classes::Register<RoundTurn>("RoundTurn");
  Classes::Register<MatchFinish>("MatchFinish");
}

}  // namespace brisvane
