#pragma once
// The lobby's settings: music and sound volumes, the notification and vibration switches and, in
// online play on the main scene, the account rows (link status, link, recover) and, for a player
// who has paid, contact us. Every change is stored at once in the saved settings.

#include "engine/core/color.h"
#include "engine/core/ref.h"
#include "engine/scene/class_info.h"
#include "game/ui/ui_dialog.h"

namespace brisvane {

class Node;
class UILabel;
class UISlider;
class UISprite;
class UISwitch;
class UIWidget;

class UISet : public UIDialog {
 public:
  static void Describe(Class<UISet>& c);

  float FadeIn() override;
  float FadeOut(bool dontDestroy) override;
  void UpdateLanguage() override;
  void OnEscapeKeyPressed() override { OnCrossBtnClick(); }

  void OnCrossBtnClick();
  void OnLinkAccount();
  void OnRecoverAccount();
  // What the recover button does, for callers without a button.
  void On_To_RecoverAccount() { OnRecoverAccount(); }
  void OnClickContactUs();
  void OnSwitchNoticeBtnClick(bool isOn);
  void OnSwitchVibratorBtnClick(bool isOn);
  void OnMusicVolChange(float value);
  void OnSoundVolChange(float value);
  // Lays the rows out by the play mode: the account rows only online on the main scene, the
  // contact row only for a player who has paid.
  void SetOffline();

  Color onCol{239 / 255.0f, 191 / 255.0f, 13 / 255.0f, 1};
  Color offCol{138 / 255.0f, 144 / 255.0f, 155 / 255.0f, 1};
  int ExtendArea_Height_NoContactUs = 240;
  int ExtendArea_Height_NoContactUs_And_NoLink = 0;

 protected:
  void Init() override;
  void UpdateAfterStart() override;

 private:
  void ShowLinkStatus();
  // The switch's caption and thumb for its state.
  void DrawSwitch(UILabel& label, UISprite& thumb, bool isOn);
  // Opens a page over the settings, which wait hidden in the cache without their fade.
  void OpenOver(UIPanelType page, bool hideAtOnce);

  Ref<UISlider> musicSlider, soundSlider;
  Ref<UILabel> musicValLabel, soundValLabel;
  Ref<UILabel> noticeSwitchLabel, vibratorSwitchLabel;
  Ref<UISprite> noticeSwitchThumb, vibratorSwitchThumb;
  Ref<UISwitch> noticeSwitch, vibratorSwitch;
  Ref<UIWidget> widExtendArea;
  Ref<Node> title, musicLabel, soundLabel, noticeLabel, vibratorLabel;
  Ref<Node> linkArea, iconLinked, iconUnlinked, linkInfo, linkAccountInfo, recoverAccountInfo;
  Ref<Node> contactUsCell, contactUsInfo;
  bool firstFadeIn_ = true;
};

}  // namespace brisvane
