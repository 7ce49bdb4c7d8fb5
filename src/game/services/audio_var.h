/*
 * Gathers the clip names in one place, so the code that plays a sound refers to a constant and not
 * to a file name. The constants are roles, and several roles may share one clip: the 8 music roles
 * use 6 clips and the 51 sound roles use 48, which gives the 54 entries of AllClips. A new clip
 * therefore changes that array's size, while a new role for an existing clip does not. IsLoop
 * works on the clip names themselves, so roles that share a clip also share its looping.
 */
#pragma once
// The names of the game's sound clips and music: each is the packaged clip "Audio/" + name.
// Callers name none of them; they call the sound groups of SoundMgr.

#include <array>
#include <string_view>

namespace brisvane {

// Static constexpr members are implicitly inline, so the header can be included in many sources
// without a separate definition. The views point at string literals, which live as long as the
// program, so a name may be stored or returned freely.
struct AudioVar {
  static constexpr std::string_view music_ui = "background";
  static constexpr std::string_view music_scene_stadium = "bgs_stadium";
  static constexpr std::string_view music_scene_indoor = "bgs_indoor";
  static constexpr std::string_view music_scene_desert = "bgs_desert";
  static constexpr std::string_view music_scene_snow = "bgs_snow";
  static constexpr std::string_view music_scene_nightfall = "bgs_nightfall";
  // Valley and battle have constants of their own although both play the nightfall clip; either
  // can get its own music by changing its value here, with no change to the code that picks music
  // by scene.
  static constexpr std::string_view music_scene_valley = "bgs_nightfall";
  static constexpr std::string_view music_scene_battle = "bgs_nightfall";

  static constexpr std::string_view sound_main_click = "main_click";
  static constexpr std::string_view sound_main_close = "main_close";
  static constexpr std::string_view sound_main_equipe = "main_equipe";
  static constexpr std::string_view sound_main_purchase = "game_buy";
  static constexpr std::string_view sound_chest_fall = "chest_fall";
  static constexpr std::string_view sound_chest_open = "chest_open";
  static constexpr std::string_view sound_chest_card = "chest_card";
  static constexpr std::string_view sound_chest_newcard = "chest_newcard";
  static constexpr std::string_view sound_collect_coin = "collect_coin";
  static constexpr std::string_view sound_collect_diamond = "collect_diamond";
  static constexpr std::string_view sound_matching_enter = "matching_enter";
  static constexpr std::string_view sound_matching_search = "matching_search";
  static constexpr std::string_view sound_matching_findout = "matching_findout";
  static constexpr std::string_view sound_equip_upgrade = "equip_upgrade";
  static constexpr std::string_view sound_equip_add_properties = "equip_number";
  static constexpr std::string_view sound_result_win = "result_win";
  static constexpr std::string_view sound_result_lose = "result_lose";
  // The role and the clip name can differ widely from here on, as with this one and
  // "game_drawbow". The value is what must match the packaged clip, so renaming a constant is
  // harmless to the content while editing its string is not.
  static constexpr std::string_view sound_game_gun_loading = "game_drawbow";
  static constexpr std::string_view sound_game_gun_reload = "game_charge";
  static constexpr std::string_view sound_game_gun_pullMagazine = "game_pullmagazine";
  static constexpr std::string_view sound_game_gun_pushMagazine = "game_pushmagazine";
  static constexpr std::string_view sound_game_gun_putBullet = "game_putbullet";
  static constexpr std::string_view sound_game_shoot = "game_shoot";
  static constexpr std::string_view sound_game_breath = "game_breath";
  static constexpr std::string_view sound_game_bulletfly = "game_arrowfly";
  static constexpr std::string_view sound_game_bulletHit_target_metal = "game_bingo";
  static constexpr std::string_view sound_game_bulletHit_target_woodiness = "game_wood";
  // The two spaces before the 2 belong to the clip name. The path is built from this text, so
  // collapsing them would name a different clip. The cement role below repeats the same spelling.
  static constexpr std::string_view sound_game_bulletHit_metal = "game_hitground  2";
  static constexpr std::string_view sound_game_bulletHit_woodiness = "game_wood";
  static constexpr std::string_view sound_game_bulletHit_ground_cement = "game_hitground  2";
  static constexpr std::string_view sound_game_bulletHit_ground_soil = "game_hitground";
  static constexpr std::string_view sound_game_bulletHit_ground_snow = "game_hitground";
  static constexpr std::string_view sound_game_your_turn = "game_go";
  static constexpr std::string_view sound_game_finish = "game_finish";
  static constexpr std::string_view sound_game_star = "game_star";
  static constexpr std::string_view sound_game_clock = "game_count";
  static constexpr std::string_view sound_target_miss = "game_miss-01";
  static constexpr std::string_view sound_target_one = "target_one";
  static constexpr std::string_view sound_target_two = "target_two";
  static constexpr std::string_view sound_target_three = "target_three";
  static constexpr std::string_view sound_target_four = "target_four";
  static constexpr std::string_view sound_target_five = "target_five";
  static constexpr std::string_view sound_target_six = "target_six";
  static constexpr std::string_view sound_target_seven = "target_seven";
  static constexpr std::string_view sound_target_eight = "target_eight";
  static constexpr std::string_view sound_target_nine = "target_nine";
  static constexpr std::string_view sound_target_ten = "target_ten";
  static constexpr std::string_view sound_target_twelve = "target_twelve";
  static constexpr std::string_view sound_target_great = "target_great";
  static constexpr std::string_view sound_target_perfect = "target_perfect";
  static constexpr std::string_view sound_target_wonderful = "target_wonderful";

  // The clips that loop.
  static constexpr std::array<std::string_view, 2> list_SoundLoop = {sound_matching_search,
                                                                     sound_game_bulletfly};
  // Takes the clip name, not the constant's name: "game_arrowfly" gives true,
  // "sound_game_bulletfly" gives false. The comparison is exact, including case, and an unknown
  // name is simply not looping. Music names are not in the list either, so "background" gives
  // false.
  static bool IsLoop(std::string_view name) {
    for (std::string_view loop : list_SoundLoop) {
      if (loop == name) return true;
    }
    return false;
  }

  // Every clip and every music once, for the content check.
  static const std::array<std::string_view, 54>& AllClips();
};

}  // namespace brisvane
