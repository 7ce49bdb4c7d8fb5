#pragma once
// The showroom of the 3D views and of particles among the widgets: a rifle on its showcase motion
// in a card's view, a shooter on a role stage in another, coins flying over the rifle's view, a
// glow bursting behind the card, and a reward of coins that flies from the card to the wallet,
// drawn above it, each arrival counting ten.

#include <fmt/format.h>

#include <string>

#include "engine/scene/class_info.h"
#include "engine/scene/component.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_model_view.h"
#include "game/config/config_file_data_mgr.h"
#include "game/config/load_file_util.h"
#include "game/frame/game_data.h"
#include "game/ui/display/role_display.h"
#include "game/ui/display/sport_trail.h"
#include "game/ui/effects/particle_fly_to_target.h"

namespace brisvane::showroom {

class DisplayShowroom : public Component {
 public:
  static void Describe(Class<DisplayShowroom>& c) {
    c.Field("View", &DisplayShowroom::View)
        .Field("Model", &DisplayShowroom::Model)
        .Field("Reward", &DisplayShowroom::Reward)
        .Field("Wallet", &DisplayShowroom::Wallet)
        .Field("Amount", &DisplayShowroom::Amount)
        .Field("Trail", &DisplayShowroom::Trail)
        .Field("RoleStage", &DisplayShowroom::RoleStage)
        .Field("RoleId", &DisplayShowroom::RoleId)
        .Field("RoleSkin", &DisplayShowroom::RoleSkin);
  }
  Ref<UIModelView> View;
  std::string Model;
  Ref<ParticleFlyToTarget> Reward;
  Ref<Node> Wallet;
  Ref<UILabel> Amount;
  Ref<SportTrail> Trail;
  Ref<RoleDisplaySingle> RoleStage;
  int RoleId = 10001, RoleSkin = 1;

 protected:
  void OnStarted() override {
    if (View) View->Show(Model);
    if (Trail) Trail->ResetTrail();
    if (RoleStage) {
      // Loaded straight from the driver, the scene finds no tables yet.
      if (GameData::Instance().ConfigFileMgr().RoleCfg() == nullptr)
        LoadFileUtil::Offline_LoadFiles();
      RoleStage->SetRoleDisplay(RoleId, RoleSkin, RoleSportCtrl::SportMode::Self_Tween);
    }
    if (!Reward) return;
    Reward->UpdateTargetTransform(Wallet.Get());
    Reward->SetSingleParticleFinishFlyCallBack([this] {
      coins_ += 10;
      if (Amount) Amount->SetText(fmt::format("{}", coins_));
    });
  }

 private:
  int coins_ = 500;
};

}  // namespace brisvane::showroom
