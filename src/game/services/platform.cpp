/*
 * Keeps one bridge object alive and passes calls through it to the device's activity. Creation by
 * Instance or by OnCreated ends in Create, which registers the object in _instance and keeps its
 * root node across scene loads. The wrapped calls test currentActivity first and otherwise do
 * nothing or return false or a fixed number. In the other direction, purchases and the closing of
 * the small full screen go on to listeners as events, while focus and quit reach the notification
 * and network managers.
 */
#include "game/services/platform.h"

#include <chrono>
#include <filesystem>

#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/render/renderer.h"
#include "engine/scene/input.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "game/frame/base/scene_name_util.h"
#include "game/frame/game_data.h"
#include "game/model/interact_data.h"
#include "game/model/managers/notification_mgr.h"
#include "game/net/messages/net_mgr.h"
#include "game/net/tavrin_net_work.h"
#include "game/single/zelnik_preferences.h"

namespace brisvane {

Ref<Platform> Platform::_instance;
DeviceActivity* Platform::currentActivity = nullptr;
#ifdef NDEBUG
bool Platform::debugBuild = false;
#else
bool Platform::debugBuild = true;
#endif

namespace {

// 100 ns ticks between 1601-01-01 and 1970-01-01: the epoch of a file time.
constexpr int64_t kFileTimeEpoch = 116444736000000000;

// Counts in file-time ticks: one second after the start of 1970 is 1000000000 ns, or 10000000
// ticks, which gives 116444736010000000. TakeScreenshot names its files by this number.
int64_t FileTimeNow() {
  const auto since1970 = std::chrono::system_clock::now().time_since_epoch();
  return kFileTimeEpoch +
         std::chrono::duration_cast<std::chrono::nanoseconds>(since1970).count() / 100;
}

}  // namespace

// Searches the scenes before making a node, so a bridge already placed there is registered rather
// than doubled. Create is called directly in both cases, so the result does not depend on whether
// OnCreated has run yet; created_ turns the second call into a no-op.
Platform& Platform::Instance() {
  if (_instance) return *_instance;
  if (Ref<Platform> found = Scenes::FindObjectOfType<Platform>(true)) {
    found->Create();
    if (_instance) return *_instance;
  }
  Node* node = Scenes::Current().CreateNode("Platform");
  Platform* platform = node->AddComponent<Platform>();
  platform->Create();
  return *platform;
}

void Platform::OnCreated() { Create(); }

void Platform::Create() {
  if (created_) return;
  created_ = true;
  // A second bridge removes its whole node, not just this component, and returns before it can
  // replace _instance or reach Init.
  if (_instance && _instance.Get() != this) {
    Log::Warning("There is already an instance created ({}). Destroying new one.",
                 _instance->GetNode().Name());
    Destroy(&GetNode());
    return;
  }
  _instance = Ref<Platform>(this);
  Scenes::KeepAcrossLoads(GetNode().Root());
  Log::Info("Platform start");
  Init();
}

void Platform::Init() {
  Log::Info("**************Platform Quarn Init:{}", debugBuild ? "True" : "False");
  if (debugBuild) {
    currentActivity = nullptr;
    return;
  }
  // A device port binds currentActivity before the first scene; this build has none.
  Log::Info("**************Platform Quarn InitX:{}",
            currentActivity != nullptr ? currentActivity->Describe() : "null");
}

void Platform::OnDestroyed() {
  // A duplicate being destroyed must not clear the reference to the bridge still in use.
  if (_instance.Get() == this) _instance = Ref<Platform>();
}

void Platform::ShowFeatureView() {
  if (currentActivity) currentActivity->Call("internalShowFeatureView");
}
void Platform::HideFeatureView() {
  if (currentActivity) currentActivity->Call("internalHideFeatureView");
}
bool Platform::IsFullScreenSmallReady() {
  Log::Info("Platform IsFullScreenSmallReady >_<");
  return currentActivity && currentActivity->CallBool("internalIsFulScreenSmallReady");
}
bool Platform::IsFullScreenSmallShowing() {
  Log::Info("Platform IsFullScreenSmallShowing >_<");
  return currentActivity && currentActivity->CallBool("internalIsFullScreenSmallShowing");
}
void Platform::ShowFullScreenExitSmall() {
  Log::Info("Platform ShowFullScreenExitSmall >_<");
  if (currentActivity) currentActivity->Call("internalShowFullScreenExitSmall");
}
void Platform::ShowFullScreenSmall() {
  Log::Info("Platform ShowFullScreenSmall >_<");
  if (currentActivity) currentActivity->Call("internalShowFullScreenSmall");
}
void Platform::HideFullScreenSmall() {
  if (currentActivity) currentActivity->Call("internalHideFullScreenSmall");
}
int64_t Platform::GetTimeLeft() {
  return currentActivity ? currentActivity->CallLong("internalGetTimeLeft") : -1;
}
void Platform::HideFakeLoading() {
  if (currentActivity) currentActivity->Call("internalHideFakeLoading");
}
int64_t Platform::GetServerTime() {
  return currentActivity ? currentActivity->CallLong("internalGetServerTime") : -1;
}
void Platform::ToastLong(std::string_view toastString) {
  if (currentActivity) currentActivity->Call("showToastLong", toastString);
}
void Platform::ToastShort(std::string_view toastString) {
  if (currentActivity) currentActivity->Call("showToastShort", toastString);
}
int32_t Platform::GetVersionSdk() {
  return currentActivity ? currentActivity->CallInt("getVersionSdk") : 14;
}

// The two arrays are matched by index: "gold_499" is at 7, so it adds coinCount[7], 13000 coins.
// Listeners hear of the purchase before the coins are added, and also of an id that is not in
// coinSkus, which adds none.
void Platform::OnPurchaseSuccess(std::optional<std::string> skuId) {
  Log::Info("on purchase success: {}", skuId.value_or(""));
  if (!skuId) return;
  onPurcasePackageSuccess.Fire(*skuId);
  for (std::size_t i = 0; i < coinSkus.size(); ++i) {
    if (coinSkus[i] != *skuId) continue;
    ZelnikPreferences::AddCoins(coinCount[i]);
    return;
  }
}

void Platform::HideFullScreenSmallFromAndroid() {
  Log::Info("hide fullScreen small");
  onFullSCreenExitClosed.Fire();
}

Routine Platform::EndFakeLoading() {
  co_await Seconds(1);
  Log::Info("hide fake loading");
  HideFakeLoading();
}

// onStart runs before the wait for the end of the frame, so the pixels are read after whatever it
// changes. onFinish is called whether or not the file was written, and either callback may be
// empty.
Routine Platform::TakeScreenshot(std::function<void()> onStart,
                                 std::function<void(std::string)> onFinish) {
  if (onStart) onStart();
  co_await EndOfFrame();
  ToastLong("Wait a moment, we are taking a photo..");
  Texture shot(Input::ScreenWidth(), Input::ScreenHeight());
  shot.mipmaps = false;
  Renderer::ReadPixels(nullptr, shot);
  shot.Apply();
  const std::filesystem::path file = Paths::DataRoot() / (std::to_string(FileTimeNow()) + ".png");
  // The path is only reported once the picture is on disk.
  std::string path;
  if (shot.WritePng(file))
    path = file.string();
  else
    Log::Error("The screenshot could not be written to {}", file.string());
  if (onFinish) onFinish(path);
}

// Losing focus sets the notifications. Regaining it calls OnDisConnect only in network mode, with
// IsMianUI true and a network manager known.
void Platform::OnApplicationFocus(bool focus) {
  // The manager's address is kept from the first focus change that finds a network object; until
  // then the requests are skipped.
  if (_oNetMgr == nullptr && TavrinNetWork::Instance()) _oNetMgr = &TavrinNetWork::NetMgr();
  if (_oNetMgr != nullptr) _oNetMgr->SendAppFocusRequest(focus);
  if (!focus) {
    Mgr::NotificationMgr::Instance().SetNotification();
  } else if (GameData::Instance().InteractData().EnterGameMode() ==
                 State::EnterGameMode::NetworkMode &&
             SceneNameUtil::IsMianUI() && _oNetMgr != nullptr) {
    _oNetMgr->OnDisConnect();
  }
}

void Platform::OnApplicationQuit() {
  Mgr::NotificationMgr::Instance().SetNotification();
  if (TavrinNetWork::Instance()) TavrinNetWork::NetMgr().QuitGame();
  Destroy(&GetNode());
  // Emptied here too, so the reference is gone at once, whenever the destroyed node gets to run
  // OnDestroyed.
  _instance = Ref<Platform>();
  Log::Info("OnApplicationQuit");
}

}  // namespace brisvane
