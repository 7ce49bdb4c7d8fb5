#pragma once
// Counts the visits of its scene in the store, then moves on to the next scene: the driver's tests
// change scenes with it and find the count again in a later run.

#include <string>

#include "engine/scene/class_info.h"
#include "engine/scene/component.h"

namespace brisvane::showroom {

class StoreCounter : public Component {
 public:
  static void Describe(Class<StoreCounter>& c) {
    c.Field("Key", &StoreCounter::Key)
        .Field("NextScene", &StoreCounter::NextScene)
        .Field("Delay", &StoreCounter::Delay);
  }

  std::string Key = "Visits";
  std::string NextScene;  // none: stay
  float Delay = 1;        // seconds of game time before moving on

 protected:
  void OnStarted() override;

 private:
  Routine MoveOn();
};

}  // namespace brisvane::showroom
