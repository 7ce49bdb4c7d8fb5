#pragma once
// Reads and uploads atlas sheets ahead of need, one a frame once its delay has passed, so that the
// first panel to show a sprite of a sheet does not pay for reading it in the frame of a tap. A
// screen lists the sheets its later panels use; they stay cached for the run, as every atlas does
// once loaded.

#include <string>
#include <vector>

#include "engine/scene/class_info.h"
#include "engine/scene/component.h"

namespace brisvane {

class UIAtlasWarmer : public Component {
 public:
  static void Describe(Class<UIAtlasWarmer>& c);

  std::vector<std::string> atlases;
  float delay = 1;  // unscaled seconds after start, so that the screen's own first frames go first

 protected:
  void OnStarted() override;

 private:
  Routine Warm();
};

}  // namespace brisvane
