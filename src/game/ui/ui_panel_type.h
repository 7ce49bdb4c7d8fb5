#pragma once
// The panel types, whose names are also the names of their templates under "UIPanel/", and the
// ways a panel can be opened.

#include "engine/core/enum_names.h"

namespace brisvane {

BRISVANE_ENUM(UIPanelType, Null = 0, UIArsenal = 1, UICrateInfo = 2, UICratesPage = 3,
              UIOpenCrate = 4, UIEnergyPurchase = 5, UIChooseStage = 6, UIDisable = 7,
              UIPauseSingle = 8, UIPauseMulti = 9, UISingleWin = 10, UISingleFail = 11,
              UICoinPurchase = 12, UICashPurchase = 13, UIFreeBonus = 14, UIMatching = 15,
              UILadder = 16, UIMainMenu = 17, UIHomePage = 18, UIScreenPanel = 19, UISet = 20,
              UISingleGame = 21, UIStore = 22, UIMission = 23, UIRank = 24, UIRecover = 25,
              UITopInfo = 26, UIPlayerInfo = 27, UIPlayerProfile = 28, UIMatchField = 29,
              UIPlayGame = 30, UIGameResult = 31, UILevelSelect = 32, UIRematch = 33,
              UIRematchReject = 34, UIReconnect = 35, UIConnecting = 36, UIWaitResponse = 37,
              UIPerformanceInfo = 38, UIWeaponPopover1 = 39, UIWeaponPopover2 = 40,
              UIBulletBase = 41, UIBulletPurchaseCom = 42, UIRankAward = 43, UISocialContact = 44,
              UICurrencyNotEnough = 45, UIBulletNotEnough = 46, UIMailWindow = 47,
              UISecuredAccount = 48, UIRecoveryMethod = 49, UISecuredEmail = 50,
              UISecuredPhone = 51, UISecuredSuccess = 52, UIHintSingle = 53, UIHintDouble = 54,
              UINetWorkError = 55, UISuperSale = 56, UIGetReward = 57, UINotify = 58,
              UIModeInfo = 59, UILoadingLogic = 60, UIRate = 61, UIRateFiveStars = 62,
              UIVersionUpdate = 63, UIRankLeague = 64, UIBattleSceneWaitResponse = 65,
              UIContactUs = 66, UITutorial_Play = 67, UITutorial_Wind = 68, UITutorial_Welcome = 69,
              UITutorial_GreatJob = 70, UITutorial_ClassicModeRules = 71,
              UITutorial_BackMainMenu = 72, UITutorial_OpenCrate = 73, UITutorial_SpecialOffer = 74,
              UITutorial_EquipUpgrade = 75,
              // The older menu's and the stages' settings dialog.
              UUISetting = 76,
              // The older menu's question on quitting.
              UIExitPrompt = 77,
              // What happened to the saved game.
              UIStoreNotice = 78,
              // The older screens' prompt to rate the game.
              UUIRateus = 79,
              // The offer to double a won stage's reward.
              UIDoubleReward = 80,
              // The older menu's offer of a look for a video.
              UnlockGetupWatchVideo = 81,
              // The older menu's free gift for a video.
              UUIMoreCoinsAndCash = 82)

// Panel: a main screen. SubPanel_Cache: a dialog that hides the top dialog and reopens it when it
// closes. SubPanel_NoCache: a dialog that closes the top dialog and forgets the hidden ones.
BRISVANE_ENUM(UIPanelMode, Panel = 0, SubPanel_Cache = 1, SubPanel_NoCache = 2)

}  // namespace brisvane
