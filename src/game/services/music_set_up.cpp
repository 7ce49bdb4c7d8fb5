/*
 * Starts the music that belongs to the current scene when the component starts. The scene's name
 * is parsed as a SceneType and looked up in a small table.
 */
#include "game/services/music_set_up.h"

#include <utility>

#include "engine/scene/scene.h"
#include "game/frame/base/scene_name_util.h"
#include "game/services/audio_music_ctrl.h"
#include "game/services/audio_var.h"

namespace brisvane {

// Empty in two cases: the name is not a SceneType, or the type has no row in the table. The
// returned view points at a literal and stays valid.
std::optional<std::string_view> MusicSetUp::MusicOf(std::string_view sceneName) {
  using Type = SceneNameUtil::SceneType;
  static constexpr std::pair<Type, std::string_view> kMusic[] = {
      {Type::SceneStadium, AudioVar::music_scene_stadium},
      {Type::SceneIndoor, AudioVar::music_scene_indoor},
      {Type::SceneDesert, AudioVar::music_scene_desert},
      {Type::SceneSnow, AudioVar::music_scene_snow},
      {Type::SceneNightfall, AudioVar::music_scene_nightfall},
      {Type::SceneValley, AudioVar::music_scene_valley},
      {Type::SceneBattle, AudioVar::music_scene_battle},
      {Type::Loading, AudioVar::music_ui},
      {Type::MainUI, AudioVar::music_ui}};
  const std::optional<Type> type = TryParseEnum<Type>(sceneName);
  if (!type) return std::nullopt;
  for (const auto& [kind, music] : kMusic) {
    if (kind == *type) return music;
  }
  return std::nullopt;
}

void MusicSetUp::OnStarted() {
  // A scene without music makes no call, so this code leaves the current music as it is.
  if (std::optional<std::string_view> music = MusicOf(Scenes::CurrentName()))
    AudioMusicCtrl::Instance()->PlayMusic(*music);
}

}  // namespace brisvane
