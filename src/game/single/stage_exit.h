#pragma once
// Leaving a stage: the older screens name the next scene under "Scene Name" and load "Loading",
// whose loader reads the key.

#include <cstdint>
#include <string>
#include <string_view>

namespace brisvane {

inline constexpr std::string_view kSceneNameKey = "Scene Name";

// The scene of a stage: the scene kind's name for the stage row's m_Scene; empty without a row.
std::string StageSceneName(int32_t stageId);
// Stores the scene's name and loads "Loading".
void LoadThroughLoading(std::string_view sceneName);

}  // namespace brisvane
