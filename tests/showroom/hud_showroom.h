#pragma once
// Plays a stage display without a battle: loads the tables when nothing has, sets the stage and
// its wind, and lands the given shots one after the other as the battle would, so that driver
// scripts can look at the display, its pop-ups and its result. Put it before the display.

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/scene/class_info.h"
#include "engine/scene/component.h"

namespace brisvane::showroom {

class HudShowroom : public Component {
 public:
  static void Describe(Class<HudShowroom>& c) {
    c.Field("Stage", &HudShowroom::Stage)
        .Field("Wind", &HudShowroom::Wind)
        .Field("WindDir", &HudShowroom::WindDir)
        .Field("Shots", &HudShowroom::Shots)
        .Field("FirstShot", &HudShowroom::FirstShot)
        .Field("Gap", &HudShowroom::Gap)
        .Field("RateUs", &HudShowroom::RateUs)
        .Field("Aim", &HudShowroom::Aim);
  }

  int32_t Stage = 1;
  float Wind = 0;
  glm::vec2 WindDir{1, 0};
  std::vector<int32_t> Shots;  // ring numbers; below 0 misses
  float FirstShot = 1;         // seconds before the first lands
  float Gap = 2.2f;            // seconds between shots: the pop-up's two seconds and a little
  bool Aim = false;            // the player aims before each shot, which shows the cancel button
  int32_t RateUs = 0;  // stored first when above 0: 9 makes this stage's end ask for a rating

 protected:
  void OnCreated() override;
  void OnStarted() override;

 private:
  Routine Play();
};

}  // namespace brisvane::showroom
