#pragma once
// Picks the music of the scene that holds it, by the scene's kind, when it starts. Scenes of no
// music kind ("Start", "TutorialMatch", showrooms) leave whatever plays.

#include <optional>
#include <string_view>

#include "engine/scene/class_info.h"
#include "engine/scene/component.h"

namespace brisvane {

class MusicSetUp : public Component {
 public:
  static void Describe(Class<MusicSetUp>&) {}
  // The music of a scene by its name; none for a scene of no music kind.
  static std::optional<std::string_view> MusicOf(std::string_view sceneName);

 protected:
  void OnStarted() override;
};

}  // namespace brisvane
