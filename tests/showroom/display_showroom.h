#pragma once
// The showroom of the 3D view and of particles among the widgets: a rifle turning in a card's
// view, coins flying over the view, a glow bursting behind the card, and a reward of coins that
// flies from the card to the wallet, drawn above it, each arrival counting ten.

#include <fmt/format.h>

#include <string>

#include "engine/scene/class_info.h"
#include "engine/scene/component.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_model_view.h"
#include "game/ui/effects/particle_fly_to_target.h"

namespace brisvane::showroom {

class DisplayShowroom : public Component {
 public:
  static void Describe(Class<DisplayShowroom>& c) {
    c.Field("View", &DisplayShowroom::View)
        .Field("Model", &DisplayShowroom::Model)
        .Field("Reward", &DisplayShowroom::Reward)
        .Field("Wallet", &DisplayShowroom::Wallet)
        .Field("Amount", &DisplayShowroom::Amount);
  }
  Ref<UIModelView> View;
  std::string Model;
  Ref<ParticleFlyToTarget> Reward;
  Ref<Node> Wallet;
  Ref<UILabel> Amount;

 protected:
  void OnStarted() override {
    if (View) View->Show(Model);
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
