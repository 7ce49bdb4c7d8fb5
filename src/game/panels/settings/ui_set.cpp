/*
 * Shows the saved settings and writes each change straight back to them. UpdateAfterStart loads
 * the stored values into the switches and sliders and connects the handlers, which from then on
 * both store a new value and redraw its label. The first FadeIn fits the rows to the play mode
 * through SetOffline and then spaces out their entrance. OpenOver starts the account and contact
 * pages, and the m_IsFadeOut flag it may clear is set again by the next FadeIn.
 */
#include "game/panels/settings/ui_set.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_slider.h"
#include "engine/widgets/ui_sprite.h"
#include "game/config/language_util.h"
#include "game/frame/base/scene_name_util.h"
#include "game/frame/game_data.h"
#include "game/frame/records/setting_data.h"
#include "game/model/interact_data.h"
#include "game/model/player_data.h"
#include "game/ui/bubble_mgr.h"
#include "game/ui/ui_mgr.h"
#include "game/ui/ui_switch.h"

namespace brisvane {
namespace {

// The account answers the opposite question, whether nothing is bound, hence the negation.
bool Linked() { return !GameData::Instance().PlayerData().Account().IsNotBindAnyThirdAct(); }

// A volume as the settings store it: the slider's value in hundredths, cut to a whole number.
int32_t Percent(float value) { return static_cast<int32_t>(static_cast<double>(value) * 100.0); }

}  // namespace

void UISet::Describe(Class<UISet>& c) {
  using U = UISet;
  c.Base<UIDialog>()
      .Field("onCol", &U::onCol)
      .Field("offCol", &U::offCol)
      .Field("ExtendArea_Height_NoContactUs", &U::ExtendArea_Height_NoContactUs)
      .Field("ExtendArea_Height_NoContactUs_And_NoLink",
             &U::ExtendArea_Height_NoContactUs_And_NoLink)
      .Bind("title", &U::title, "Title Anchor/biaotikuang/wenzi")
      .Bind("musicSlider", &U::musicSlider, "MusicCell/MusicSlider")
      .Bind("soundSlider", &U::soundSlider, "SoundCell/SoundSlider")
      .Bind("musicValLabel", &U::musicValLabel, "MusicCell/MusicVal")
      .Bind("soundValLabel", &U::soundValLabel, "SoundCell/SoundVal")
      .Bind("musicLabel", &U::musicLabel, "MusicCell/Label")
      .Bind("soundLabel", &U::soundLabel, "SoundCell/Label")
      .Bind("noticeLabel", &U::noticeLabel, "NotificationCell/Label")
      .Bind("vibratorLabel", &U::vibratorLabel, "VibratorCell/Label")
      .Bind("noticeSwitch", &U::noticeSwitch, "NotificationCell/NoticeBtn")
      .Bind("vibratorSwitch", &U::vibratorSwitch, "VibratorCell/VibratorBtn")
      .Bind("noticeSwitchLabel", &U::noticeSwitchLabel, "NoticeBtn/TextStatus")
      .Bind("vibratorSwitchLabel", &U::vibratorSwitchLabel, "VibratorBtn/TextStatus")
      .Bind("noticeSwitchThumb", &U::noticeSwitchThumb, "NoticeBtn/Knob")
      .Bind("vibratorSwitchThumb", &U::vibratorSwitchThumb, "VibratorBtn/Knob")
      .Bind("widExtendArea", &U::widExtendArea, "ExtendArea")
      .Bind("linkArea", &U::linkArea, "LinkArea")
      .Bind("iconLinked", &U::iconLinked, "LinkStatusCell/Icon_Linked")
      .Bind("iconUnlinked", &U::iconUnlinked, "LinkStatusCell/Icon_Unlinked")
      .Bind("linkInfo", &U::linkInfo, "LinkStatusCell/Info_Link")
      .Bind("linkAccountInfo", &U::linkAccountInfo, "BtnLinkAccount/BtnIcon/BtnInfo")
      .Bind("recoverAccountInfo", &U::recoverAccountInfo, "BtnRecoverAccount/BtnIcon/BtnInfo")
      .Bind("contactUsCell", &U::contactUsCell, "ContactUsCell")
      .Bind("contactUsInfo", &U::contactUsInfo, "BtnContactUs/BtnIcon/BtnInfo")
      .Action("OnCrossBtnClick", &U::OnCrossBtnClick)
      .Action("OnLinkAccount", &U::OnLinkAccount)
      .Action("OnRecoverAccount", &U::OnRecoverAccount)
      .Action("OnClickContactUs", &U::OnClickContactUs);
}

// Draws only the link icons and their caption; the stored values wait for UpdateAfterStart.
void UISet::Init() { ShowLinkStatus(); }

void UISet::ShowLinkStatus() {
  const bool linked = Linked();
  iconLinked->SetActive(linked);
  iconUnlinked->SetActive(!linked);
  SetText(linkInfo.Get(), linked ? "Topic_LinkedAccount" : "Topic_UnlinkedAccount");
}

void UISet::UpdateAfterStart() {
  SettingData& settings = Game_SettingData();
  // A switch tells its listeners of every state it is given, so the stored value is drawn (and
  // stored again) on opening.
  noticeSwitch->OnStateChange.Add(this, &UISet::OnSwitchNoticeBtnClick);
  // Has to follow the Add above: the handler that draws the caption and thumb hears this state
  // only if it is already listening.
  noticeSwitch->IsOn(settings.Notification);
  noticeSwitch->Refresh();
  vibratorSwitch->OnStateChange.Add(this, &UISet::OnSwitchVibratorBtnClick);
  vibratorSwitch->IsOn(settings.Vibrator);
  vibratorSwitch->Refresh();
  // The sliders take the stored volumes before they are listened to: opening stores nothing.
  musicSlider->SetValue(static_cast<float>(settings.MusicVolume) * 0.01f);
  soundSlider->SetValue(static_cast<float>(settings.SoundVolume) * 0.01f);
  // Connected before the SetValue calls, these would send the stored volumes back through Percent,
  // which cuts. A stored 29 becomes a float just under 0.29 and would return as 28, so merely
  // opening the settings could lower a volume.
  musicSlider->changed.Add(this, &UISet::OnMusicVolChange);
  soundSlider->changed.Add(this, &UISet::OnSoundVolChange);
  // Written by hand, because the handlers that normally update these labels were not yet connected
  // when the sliders were set.
  musicValLabel->SetText(fmt::format("{}%", settings.MusicVolume));
  soundValLabel->SetText(fmt::format("{}%", settings.SoundVolume));
}

void UISet::UpdateLanguage() {
  SetText(title.Get(), "Title_Setting");
  SetText(musicLabel.Get(), "Topic_Music");
  SetText(soundLabel.Get(), "Topic_Sounds");
  SetText(noticeLabel.Get(), "Topic_Notifiction");
  SetText(vibratorLabel.Get(), "Topic_Vibrator");
  SetText(linkInfo.Get(), Linked() ? "Topic_LinkedAccount" : "Topic_UnlinkedAccount");
  SetText(linkAccountInfo.Get(), "BT_Link_Your_Account");
  SetText(recoverAccountInfo.Get(), "BT_Recover_Existing_Account");
  SetText(contactUsInfo.Get(), "BT_ContactUs");
  // The captions depend on the language as well as on the state, so a change of language redraws
  // them from the stored settings.
  DrawSwitch(*noticeSwitchLabel, *noticeSwitchThumb, Game_SettingData().Notification);
  DrawSwitch(*vibratorSwitchLabel, *vibratorSwitchThumb, Game_SettingData().Vibrator);
}

float UISet::FadeIn() {
  // Undoes the false that OpenOver may have left, so that the settings fade again when they next
  // close.
  m_IsFadeOut(true);
  BubbleMgr* bubbles = Bubbles();
  // The layout and the delays are done once. SetOffline cuts the last cells off the list when
  // offline, so a second run would take further rows with it. Without a BubbleMgr the flag stays
  // set, and the next fade-in tries again.
  if (firstFadeIn_ && bubbles != nullptr) {
    firstFadeIn_ = false;
    SetOffline();
    // Runs after SetOffline has removed the unused cells, so the delays have no gaps for them: 0,
    // 0.22, 0.24, 0.26 seconds.
    for (size_t k = 0; k < bubbles->bubbleList.size(); ++k)
      if (bubbles->bubbleList[k])
        bubbles->bubbleList[k]->delayTime = k == 0 ? 0 : 0.2f + 0.02f * static_cast<float>(k);
  }
  return PopIn(bubbles);
}

float UISet::FadeOut(bool dontDestroy) { return PopOut(Bubbles(), dontDestroy); }

void UISet::SetOffline() {
  BubbleMgr* bubbles = Bubbles();
  // Takes a row's cell out of the animation list, matching by the address of its node. A hidden
  // row left in the list would still use up a delay step.
  auto dropCell = [bubbles](Node& row) {
    if (bubbles == nullptr) return;
    std::erase_if(bubbles->bubbleList,
                  [&row](const Ref<BubbleCell>& cell) { return cell && &cell->GetNode() == &row; });
  };
  // Both parts are needed: settings opened on another scene get the offline layout even in online
  // play.
  const bool online = Game_InteractData().EnterGameMode() != State::EnterGameMode::OfflineMode &&
                      SceneNameUtil::IsMianUI();
  if (online) {
    // A player who has paid keeps every row and the layout's own height.
    if (Game_PlayerData().BaseItem().IsBill()) return;
    contactUsCell->SetActive(false);
    dropCell(*contactUsCell);
    widExtendArea->SetHeight(ExtendArea_Height_NoContactUs);
    return;
  }
  linkArea->SetActive(false);
  contactUsCell->SetActive(false);
  // The contact cell has to go before the list is cut, so that the three cells at the end are the
  // account rows: of 9 cells, 8 remain here and 5 after the cut. With fewer than three left, the
  // min empties the list instead of letting the unsigned size wrap below zero.
  dropCell(*contactUsCell);
  // The account rows are the last three cells.
  if (bubbles != nullptr)
    bubbles->bubbleList.resize(bubbles->bubbleList.size() -
                               std::min<size_t>(3, bubbles->bubbleList.size()));
  widExtendArea->SetHeight(ExtendArea_Height_NoContactUs_And_NoLink);
}

// Draws from the state passed in and reads no settings, so it suits both the handlers, which have
// just received a state, and UpdateLanguage, which passes the stored one.
void UISet::DrawSwitch(UILabel& label, UISprite& thumb, bool isOn) {
  LanguageUtil::SetText(&label, isOn ? "BT_ON" : "BT_OFF");
  label.SetColor(isOn ? onCol : offCol);
  label.SetPivot(isOn ? UIPivot::Right : UIPivot::Left);
  thumb.SetColor(isOn ? Color::White() : Color::Black());
}

// Runs on opening too, when UpdateAfterStart gives the switch its stored state, and not just on a
// tap.
void UISet::OnSwitchNoticeBtnClick(bool isOn) {
  Game_SettingData().SetNotification(isOn);
  DrawSwitch(*noticeSwitchLabel, *noticeSwitchThumb, isOn);
}

void UISet::OnSwitchVibratorBtnClick(bool isOn) {
  Game_SettingData().SetVibrator(isOn);
  DrawSwitch(*vibratorSwitchLabel, *vibratorSwitchThumb, isOn);
}

void UISet::OnMusicVolChange(float value) {
  // The label and the settings share this one number, so the text always matches what is stored:
  // 0.5 gives 50, and 0.999 gives 99.
  const int32_t v = Percent(value);
  musicValLabel->SetText(fmt::format("{}%", v));
  Game_SettingData().SetMusicVolume(v);
}

void UISet::OnSoundVolChange(float value) {
  const int32_t v = Percent(value);
  soundValLabel->SetText(fmt::format("{}%", v));
  Game_SettingData().SetSoundVolume(v);
}

void UISet::OnCrossBtnClick() {
  if (UIMgr* mgr = UIMgr::Instance()) mgr->DisablePanel(UIPanelType::UISet, false);
}

void UISet::OpenOver(UIPanelType page, bool hideAtOnce) {
  UIMgr* mgr = UIMgr::Instance();
  // A second tap while the page exists does nothing. The test comes before the fade flag is
  // touched, so a refused call does not leave the settings without their fade.
  if (mgr == nullptr || mgr->IsPanelExist(page)) return;
  if (hideAtOnce) m_IsFadeOut(false);
  mgr->EnablePanel(page, UIPanelMode::SubPanel_Cache);
}

void UISet::OnLinkAccount() { OpenOver(UIPanelType::UISecuredAccount, true); }

void UISet::OnRecoverAccount() { OpenOver(UIPanelType::UIRecoveryMethod, true); }

// Unlike the two account pages, this one leaves the fade flag as it is.
void UISet::OnClickContactUs() { OpenOver(UIPanelType::UIContactUs, false); }

}  // namespace brisvane
