/*
 * Keeps process-wide tuning values, fixed constants and a few look-ups as static members of one
 * class, so callers need no object. UpdateCtrlData overwrites three of the tuning values together,
 * and later readers see the new numbers. The scope functions depend on their argument alone:
 * GetStandardFovByDis turns a distance into a scope value from 0.2 to 3.2, and GetFovFactor turns
 * a scope value into a factor from 0 to 1. Each mutable value has a default, so nothing has to be
 * set up first.
 */
#pragma once
// Tuning values that the server may change, the folders of the persistent data, named constants
// of the game and the file names of the configuration tables.

#include <cstdint>
#include <string>
#include <string_view>

namespace brisvane {

// GetStandardFovByDis blends linearly between fixed points, and its result falls with distance. At
// 76, (76 - 42) / 68 is 0.5, so it returns 0.5 * 0.2 + 0.5 * 0.3 = 0.25; at 4.5 or less it returns
// 3.2. Neighbouring bands share their end value, such as 0.3 at 42, so changing it in one band
// alone makes the scope jump there. GetFovFactor gives about 1.0667 - 1.7 / 3 = 0.5 for a scope
// value of 1.7.
class Var {
 public:
  // Scope zoom speed, the sight's field-of-view allowance and the aim's drag speed.
  static inline float FOV_SCALE_SPEED_FACTOR = 0.5f;
  static inline int32_t EXPAND_SIGHT_FOV_BUFF = 10;
  static inline int32_t SLIDE_SCREEN_SPEED_FACTOR = 2;
  // Seconds between a robot opponent's aim relays.
  static inline float AI_SEND_DATA_INTERNAL = 0.5f;
  // This is non-empty text, so a test for an empty id does not recognise it.
  static inline std::string INVALID_FACEBOOK_ID = "undefined";
  // The three folders are put together at each call and end in a slash, so a file name can be
  // appended directly. The calls only build text and create no folder.
  static std::string FILE_CACHE_PATH();
  static std::string FILE_ASSETSBUNDLE_PATH();
  static std::string FILE_PROFILE_PATH();

  static constexpr bool isTest = true;
  static constexpr int32_t HEART_INTERVAL = 600;
  static constexpr int32_t MAX_HEART_NUM = 10;
  static constexpr int32_t MAX_RECONNECT_TIME = 50;
  static constexpr int32_t TIME_LOSE_CONNECTION = 60;
  static constexpr int32_t TIME_HEART_BEAT_INTERVAL = 30;
  static constexpr int32_t TIME_TIMING_MODE_PLAY_TIME = 40;
  static constexpr int32_t TIME_LAST_SHOOT_TIME = 20;
  // These numbers differ from State::NetWorkState, where 0 is Connected and there is no 3, so the
  // two must not be cast to each other.
  static constexpr int32_t NET_CONNECTING = 1;
  static constexpr int32_t NET_CONNECT_FAILED = 2;
  static constexpr int32_t NET_CONNECT_SUCCESS = 3;
  // The two camera angles are on another scale than the scope values; passing either to
  // GetFovFactor gives 0 through its clamp.
  static constexpr float CAMERA_NORMAL_FOV = 60.0f;
  static constexpr float CAMERA_AIMMING_FOV = 45.0f;
  static constexpr float TARGET_ONE_RING_OFF = 0.026f;
  static constexpr std::string_view TAVRIN_PACKAGE_ID = "1";
  static constexpr std::string_view TAVRIN_PACKAGE_NAME = "game.brisvane";

  // Each is a bare name without folder or extension. The constant's own name is no guide to the
  // text: PROFILE_LEVEL_NAME is "StageCfg" and PROFILE_CHEEKPIECE_NAME is "SupportPlateCfg".
  static constexpr std::string_view PROFILE_GUN_NAME = "GunCfg";
  static constexpr std::string_view PROFILE_BULLET_NAME = "BulletCfg";
  static constexpr std::string_view PROFILE_ROLE_NAME = "RoleCfg";
  static constexpr std::string_view PROFILE_LEVEL_NAME = "StageCfg";
  static constexpr std::string_view PROFILE_ROUND_NAME = "RoundCfg";
  static constexpr std::string_view PROFILE_TARGET_NAME = "TargetsCfg";
  static constexpr std::string_view PROFILE_TARGET_CARRIER = "TargetsCarrierCfg";
  static constexpr std::string_view PROFILE_ARMOR_NAME = "ArmorCfg";
  static constexpr std::string_view PROFILE_ARENA_NAME = "ArenaCfg";
  static constexpr std::string_view PROFILE_MATERIAL_NAME = "MaterialCfg";
  static constexpr std::string_view PROFILE_PICTURE_NAME = "PictureCfg";
  static constexpr std::string_view PROFILE_MODEL_NAME = "ModelCfg";
  static constexpr std::string_view PROFILE_DOLLAR_NAME = "DollarCfg";
  static constexpr std::string_view PROFILE_STOREBOX_NAME = "StoreBoxCfg";
  static constexpr std::string_view PROFILE_STOREBULLET_NAME = "StoreBulletCfg";
  static constexpr std::string_view PROFILE_STORECOIN_NAME = "StoreCoinCfg";
  static constexpr std::string_view PROFILE_STOREGEM_NAME = "StoreGemCfg";
  static constexpr std::string_view PROFILE_STORESPECIALOFFER_NAME = "StoreSpecialOfferCfg";
  static constexpr std::string_view PROFILE_SIGHT_NAME = "SightCfg";
  static constexpr std::string_view PROFILE_CHEEKPIECE_NAME = "SupportPlateCfg";
  static constexpr std::string_view PROFILE_HANDLE_NAME = "HandleCfg";
  static constexpr std::string_view PROFILE_MUZZLE_NAME = "MuzzleCfg";
  static constexpr std::string_view PROFILE_ACCWINBOX_NAME = "AccWinBoxCfg";
  static constexpr std::string_view PROFILE_COMBOX_NAME = "ComBoxCfg";
  static constexpr std::string_view PROFILE_FREEBOX_NAME = "FreeBoxCfg";
  static constexpr std::string_view PROFILE_VSBOX_NAME = "VsBoxCfg";
  static constexpr std::string_view PROFILE_ACCWINREWARD_NAME = "AccWinRewardCfg";
  static constexpr std::string_view PROFILE_CYCLETIMEREWARD_NAME = "CycleTimeRewardCfg";
  static constexpr std::string_view PROFILE_DAILYLOGINREWARD_NAME = "DailyLoginRewardCfg";
  static constexpr std::string_view PROFILE_WORLDLDBDREWARD_NAME = "WorldLdbdRewardCfg";
  static constexpr std::string_view PROFILE_ACH_NAME = "AchCfg";
  static constexpr std::string_view PROFILE_VIDEO_REWARD_NAME = "VideoRewardCfg";
  static constexpr std::string_view PROFILE_VIDEO_INCENTIVE_NAME = "VideoIncentiveCfg";
  static constexpr std::string_view PROFILE_TRIGGER_GIFTPKG_NAME = "TriggerGiftPkgCfg";
  static constexpr std::string_view PROFILE_COMPMT_GIFTPKG_NAME = "ComPmtGiftPkgCfg";
  static constexpr std::string_view PROFILE_FESTPMT_GIFTPKG_NAME = "FestPmtGiftPkgCfg";
  static constexpr std::string_view PROFILE_LANGUAGE_NAME = "LanguageCfg";
  static constexpr std::string_view PROFILE_IDD_NAME = "IDDCfg";
  static constexpr std::string_view PROFILE_SWEARWORD_NAME = "SwearWordCfg";
  static constexpr std::string_view PROFILE_ROBOTNAME_NAME = "RobotNameCfg";
  static constexpr std::string_view PROFILE_ROLESKIN_NAME = "RoleSkinCfg";

  // Stores the three values as given, with no range check, so the caller answers for sensible
  // numbers.
  static void UpdateCtrlData(float fovScale, int32_t expandSightFov, int32_t slideScreenSpeed);
  // 1 at a scope value of 0.2 or less, falling to 0 at 3.2.
  static float GetFovFactor(float fov);
  // The standard scope value for a target distance in metres.
  static float GetStandardFovByDis(float distance);
  // The offset comes back unchanged for every scene kind; the cast to void only marks the
  // parameter as deliberately unused.
  static int32_t GetInitOffOfScene(int32_t sceneType, int32_t offset) {
    (void)sceneType;
    return offset;
  }
  // The farthest target distance in metres of a battle scene kind; 0, logged, for another kind.
  static int32_t GetSceneMaxVerticalDis(int32_t sceneType);
};

}  // namespace brisvane
