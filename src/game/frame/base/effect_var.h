#pragma once
// The names of the effect templates that the reward window and the mission notice spawn.

#include <string_view>

namespace brisvane::EffectVar {

inline constexpr std::string_view effect_Prize = "effect_Prize";
inline constexpr std::string_view effect_PrizeFnagshe = "effect_PrizeFnagshe";
inline constexpr std::string_view effect_Scenery = "effect_Scenery";
inline constexpr std::string_view effect_Scenery01 = "effect_Scenery01";

}  // namespace brisvane::EffectVar
