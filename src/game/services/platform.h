#pragma once
// The bridge to the device side of the application: calls into the device's activity by method
// name, fixed answers about the device and the build, entry points the device side calls, and the
// focus and quit events. With no activity bound (this build has no device side) every call is
// skipped and the queries give their fallback answers.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace brisvane {

class NetMgr;

// The device's activity, called by method name; a port to a device binds one.
class DeviceActivity {
 public:
  virtual ~DeviceActivity() = default;
  virtual void Call(std::string_view method, std::string_view argument = {}) = 0;
  virtual bool CallBool(std::string_view method) = 0;
  virtual int64_t CallLong(std::string_view method) = 0;
  virtual int32_t CallInt(std::string_view method) = 0;
  virtual std::string Describe() const = 0;
};

class Platform : public Component {
 public:
  static void Describe(Class<Platform>&) {}

  // The living bridge: an existing one in the scenes, else a new object "Platform" kept across
  // loads.
  static Platform& Instance();
  static Ref<Platform> _instance;
  // Null when not bound: a debug build, or no device side.
  static DeviceActivity* currentActivity;
  // Debug builds never bind an activity.
  static bool debugBuild;

  static constexpr std::string_view CLIENT_VERSION = "1.6.0";
  static constexpr std::array<std::string_view, 12> coinSkus = {
      "coin_199", "coin_499", "coin_999", "coin_1999", "coin_4999", "coin_9999",
      "gold_199", "gold_499", "gold_999", "gold_1999", "gold_4999", "gold_9999"};
  static constexpr std::array<int32_t, 12> coinCount = {5000, 13000, 30000, 65000, 170000, 350000,
                                                        5000, 13000, 30000, 65000, 170000, 350000};
  static inline int32_t versionType = 2;

  // Calls into the activity.
  static void ShowFeatureView();
  static void HideFeatureView();
  static bool IsFullScreenSmallReady();
  static bool IsFullScreenSmallShowing();
  static void ShowFullScreenExitSmall();
  static void ShowFullScreenSmall();
  static void HideFullScreenSmall();
  int64_t GetTimeLeft();
  void HideFakeLoading();
  static int64_t GetServerTime();
  static void ToastLong(std::string_view toastString);
  static void ToastShort(std::string_view toastString);
  static int32_t GetVersionSdk();

  // Fixed answers.
  static std::string GetCountry() { return "CN"; }
  static std::string GetClientVersion() { return std::string(CLIENT_VERSION); }
  static std::string GetPhoneModel() { return ""; }
  static std::string GetManufacturer() { return ""; }
  static std::string GetServerHostIP() { return ""; }
  static std::optional<std::string> GetUserID() { return std::nullopt; }
  static int32_t GetOsType() { return currentActivity != nullptr ? 0 : -1; }
  static int32_t GetBonusCount() { return -1; }
  static bool IsQuarnAdsReady() { return true; }
  static int32_t GetCurrentVersionType() { return versionType; }
  static bool IsUsingOldLogic() { return GetCurrentVersionType() == 1; }

  // Nothing to do without a device side.
  static void ShowMoreGames() {}
  static void Rating() {}
  static void FlurryLogEvent(std::string_view) {}
  static void FlurryLogEventMap(std::string_view, std::string_view, std::string_view) {}
  static void SetBonusCount() {}
  static void ShareImage(std::string_view, std::string_view, std::string_view) {}
  static void ShowQuarnAds() {}
  static void FacebookLink(std::function<void(std::string)>) {}
  static void CreateBilling(std::string_view) {}
  static void Billing(std::string_view) {}
  static void SetVibrate(int32_t) {}
  static void UpgradeClientVersion() {}
  static void SetNotificationStatus(bool) {}
  static void SetNotificationAlarm(std::string_view) {}
  static void SetNotificationCancel() {}
  static void InitVersionType() {}
  void QuarnAdsIsReadyCallBack() {}
  void QuarnAdsCallBack(std::string_view) {}
  void Callback_FacebookLink(std::string_view) {}

  // Listeners.
  template <class C>
  void RegisterFullScreenExitClosedListener(C* owner, void (C::*method)()) {
    onFullSCreenExitClosed.Add(owner, method);
  }
  template <class C>
  void RegisterAdmobFullScreenExitClosedListener(C* owner, void (C::*method)()) {
    onFullSCreenExitClosed.Add(owner, method);
  }
  template <class C>
  void UnRegisterFullScreenExitClosedListener(C* owner, void (C::*method)()) {
    onFullSCreenExitClosed.Remove(owner, method);
  }
  template <class C>
  void UnRegisterAdmobFullScreenExitClosedListener(C* owner, void (C::*method)()) {
    onFullSCreenExitClosed.Remove(owner, method);
  }
  template <class C>
  void RegisterOnQuarnAdsCallBackListener(C* owner, void (C::*method)()) {
    onQuarnAdsCallBackListener.Add(owner, method);
  }
  template <class C>
  void UnRegisterOnQuarnAdsCallBackListener(C* owner, void (C::*method)()) {
    onQuarnAdsCallBackListener.Remove(owner, method);
  }
  void ClearOnQuarnAdsCallBackListener() { onQuarnAdsCallBackListener.Clear(); }
  void RegisterOnCallbackFacebookLinkListener(std::function<void(std::string)> listener) {
    onCallbackFacebookLink = std::move(listener);
  }
  void UnRegisterOnCallbackFacebookLinkListener(const std::function<void(std::string)>&) {
    onCallbackFacebookLink = nullptr;
  }

  // Entry points for the device side.
  void OnPurchaseSuccess(std::optional<std::string> skuId);
  void HideFullScreenSmallFromAndroid();
  Routine EndFakeLoading();
  // Writes the screen to a new ".png" in the data folder, then reports its path; the path is
  // empty when the file could not be written.
  Routine TakeScreenshot(std::function<void()> onStart, std::function<void(std::string)> onFinish);

  Event<std::string> onPurcasePackageSuccess;
  Event<> onFullSCreenExitClosed;
  Event<> onQuarnAdsCallBackListener;
  std::function<void(std::string)> onCallbackFacebookLink;

 protected:
  void OnCreated() override;
  void OnDestroyed() override;
  void OnApplicationFocus(bool focus) override;
  void OnApplicationQuit() override;

 private:
  // Runs once per object; a second bridge destroys itself.
  void Create();
  void Init();

  NetMgr* _oNetMgr = nullptr;
  bool created_ = false;
};

}  // namespace brisvane
