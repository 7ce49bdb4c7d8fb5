/*
 * Game code enters through the three FlurryRecord overloads, which differ in how the details are
 * passed: up to three numbers, a list of numbers or two texts. They lead to one method per title,
 * and those end in FlurryRecordMap. Everything is static, so no object is needed, and the only
 * state held here is the sink.
 */
#pragma once
// The analytics events: each is a title, a name and a value, handed to the device bridge's
// analytics sink, which does nothing in this build. Some are sent once only per arena, weapon or
// stage, by the flags of FlurryControl's record.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/enum_names.h"

namespace brisvane {

// FlurryRecord takes the name as a plain int32_t and casts it to the enum that belongs to the
// title, so the compiler cannot catch a mismatch: 1 means FullCup under Arena but FirstWinTimes
// under OfflineGame. The enumerators' names are sent as event text through EnumName, so renaming
// one changes what is reported.
BRISVANE_ENUM(FlurryTitleID, Arena = 0, OfflineGame, Attribute, Arsenal, Box, Store, SuperSale,
              Achievement, Guide, Video)
BRISVANE_ENUM(FlurryArenaNameID, Unlock = 0, FullCup, With_AI_EnterGame_Times,
              With_AI_CompleteGame_Times, With_AI_WinGame_Times, With_RealPeason_EnterGame_Times,
              With_RealPeason_CompleteGame_Times, With_RealPeason_WinTimes_Times,
              Target_Pos_SingleScore, Target_Pos_TotalScore, Wind_Exceed, Range_Exceed,
              EquipmentInfo)
BRISVANE_ENUM(FlurryOfflineGameNameID, FirstEnterTimes = 0, FirstWinTimes, EnterTimes, WinTimes,
              EquipmentInfo)
BRISVANE_ENUM(FlurryAttributeNameID, Range = 0, Accuracy, Speed, ZoomIn, Stamina, Stability)
BRISVANE_ENUM(FlurryArsenalNameID, Unlock = 0)
BRISVANE_ENUM(FlurryArsenalValueID, Gun = 1, Sight = 2, SupportPlate = 3, Handle = 4, Muzzle = 5,
              Bullet = 6)
BRISVANE_ENUM(FlurryBoxNameID, VsBox_GetCount = 0, VsBox_Open_Normal, VsBox_Open_Video,
              VsBox_Open_Imm, StoreBox_Purchase)
BRISVANE_ENUM(FlurryStoreNameID, StoreDaily_Click = 0, StoreDaily_Purchase, StoreGold_Click,
              StoreGold_Purchase, StoreDiamond_Click, StoreDiamond_Purchase, StoreBullet_Click,
              StoreBullet_Purchase)
BRISVANE_ENUM(FlurrySuperSaleNameID, Pop_Show = 0, Pop_Purchase, Store_Purchase)
BRISVANE_ENUM(FlurryAchievementNameID, GetReward = 0)
BRISVANE_ENUM(FlurryVideoValueID, GetGold_Click = 0, GetGold_Success, GetDiamind_Click,
              GetDiamind_Success, GetChest_Click, GetChest_Success, Daily_Click, Daily_Success,
              ReduceTime_Click, ReduceTime_Success, EnterArena_Click, EnterArena_Success)

class FlurryMgr {
 public:
  using Sink = void (*)(std::string_view title, std::string_view name, std::string_view value);
  // Where every event goes: the device bridge's analytics sink; tests record here.
  static inline Sink sink = nullptr;

  // The Store key of the label that FlurryABUser keeps. Under another key the old label would not
  // be found and a new one would be made.
  static constexpr std::string_view AB_TEST_KEY = "AB_TEST_KEY";

  static void FlurryRecordMap(std::string_view titleID, std::string_view nameID,
                              std::string_view value);
  // By title; the values not needed are -1.
  static void FlurryRecord(FlurryTitleID title, int32_t nameID, float value0, float value1 = -1,
                           float value2 = -1);
  // Has an effect for Arena only; other titles are dropped.
  static void FlurryRecord(FlurryTitleID title, int32_t nameID, const std::vector<float>& values);
  // Has an effect for Guide only; other titles are dropped.
  static void FlurryRecord(FlurryTitleID title, std::string_view name, std::string_view value);

  // Index 0 is the arena. Index 1 is the measured value for Wind_Exceed and Range_Exceed, and 1
  // and 2 are gun and sight for EquipmentInfo.
  static void FlurryRecordArena(FlurryArenaNameID nameID, const std::vector<float>& values);
  // For WinTimes second is the star count; for EquipmentInfo second and third are gun and sight.
  // The other events ignore both.
  static void FlurryRecordOfflineGame(FlurryOfflineGameNameID nameID, int32_t stageId,
                                      int32_t second, int32_t third);
  static void FlurryRecordAttribute(FlurryAttributeNameID nameID, float value);
  static void FlurryRecordArsenal(FlurryArsenalNameID nameID, int32_t itemType, int32_t itemId);
  static void FlurryRecordBox(FlurryBoxNameID nameID, int32_t id);
  static void FlurryRecordStore(FlurryStoreNameID nameID, int32_t id);
  static void FlurryRecordSuperSale(FlurrySuperSaleNameID nameID, int32_t id);
  static void FlurryRecordAchievement(FlurryAchievementNameID nameID, int32_t id);
  static void FlurryRecordVideo(FlurryVideoValueID valueID, int32_t id);
  static void FlurryRecordGuide(std::string_view name, std::string_view value);
  static void FlurryABUser(int32_t abType);
};

}  // namespace brisvane
