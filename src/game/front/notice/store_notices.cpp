#include "game/front/notice/store_notices.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/scene/loop.h"
#include "engine/scene/node.h"
#include "game/config/language_util.h"
#include "game/config/load_file_util.h"
#include "game/frame/base/scene_name_util.h"
#include "game/ui/ui_mgr.h"

namespace brisvane {

namespace {

constexpr std::array<std::pair<StoreNotice, std::string_view>, 7> kTextKeys{{
    {StoreNotice::kCannotSave, "Info_Store_CannotSave"},
    {StoreNotice::kFolderReadOnly, "Info_Store_FolderReadOnly"},
    {StoreNotice::kMovedAside, "Info_Store_MovedAside"},
    {StoreNotice::kUnreadable, "Info_Store_Unreadable"},
    {StoreNotice::kNewestUnreadable, "Info_Store_NewestUnreadable"},
    {StoreNotice::kRecordKeptAside, "Info_Store_RecordKeptAside"},
    {StoreNotice::kInUse, "Info_Store_InUse"},
}};

}  // namespace

std::string_view StoreNotices::TextKey(StoreNotice notice) {
  auto row = std::ranges::find(kTextKeys, notice, &std::pair<StoreNotice, std::string_view>::first);
  return row->second;
}

void StoreNotices::OnFrame() {
  // A failure told again while its notice still waits is not queued twice.
  for (StoreNotice notice : Store::TakeNotices())
    if (std::ranges::find(waiting_, notice) == waiting_.end()) waiting_.push_back(notice);
  // A notice left unanswered by a scene change comes up again in the next scene.
  if (waiting_.empty() || askedOf_ || !SceneNameUtil::IsGameScene()) return;
  UIMgr* mgr = UIMgr::Instance();
  if (mgr == nullptr) return;
  // The notice that another game holds the store comes before the tables are read.
  if (LanguageUtil::GetValue(TextKey(waiting_.front())).empty()) LoadFileUtil::LoadLanguageFile();
  mgr->OpenDialog(UIPanelType::UIStoreNotice);
  askedOf_ = mgr;
}

Ref<Node> StoreNotices::Shown() const {
  if (!askedOf_ || !askedOf_->IsShowing(UIPanelType::UIStoreNotice)) return {};
  return Ref<Node>(askedOf_->GetPanelObj(UIPanelType::UIStoreNotice));
}

std::string_view StoreNotices::ShownKey() const {
  return waiting_.empty() ? std::string_view() : TextKey(waiting_.front());
}

void StoreNotices::OnOkClick() {
  if (askedOf_ && askedOf_->IsShowing(UIPanelType::UIStoreNotice))
    askedOf_->ClosePanel(UIPanelType::UIStoreNotice);
}

void StoreNotices::OnClosed() {
  if (!askedOf_ || waiting_.empty()) return;
  const bool quit = waiting_.front() == StoreNotice::kInUse;
  waiting_.pop_front();
  askedOf_ = nullptr;
  if (quit) Loop::RequestQuit();
}

void UIStoreNotice::Describe(Class<UIStoreNotice>& c) {
  c.Base<UIDialog>()
      .Bind("Info", &UIStoreNotice::Info)
      .Action("OnOkClick", &UIStoreNotice::OnOkClick);
}

float UIStoreNotice::FadeIn() {
  if (StoreNotices* notices = StoreNotices::Instance().Get())
    LanguageUtil::SetText(Info.Get(), notices->ShownKey());
  return UIDialog::FadeIn();
}

float UIStoreNotice::FadeOut(bool dontDestroy) {
  // Hidden under a dialog over it, the notice waits; closed, it is answered.
  if (!dontDestroy) {
    if (StoreNotices* notices = StoreNotices::Instance().Get()) notices->OnClosed();
  }
  return UIDialog::FadeOut(dontDestroy);
}

void UIStoreNotice::OnOkClick() {
  if (StoreNotices* notices = StoreNotices::Instance().Get()) notices->OnOkClick();
}

}  // namespace brisvane
