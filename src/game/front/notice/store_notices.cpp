#include "game/front/notice/store_notices.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/motion/tween.h"
#include "engine/scene/loop.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/widgets/ui_button.h"
#include "game/config/language_util.h"
#include "game/config/load_file_util.h"
#include "game/frame/scene_name_util.h"

namespace brisvane {

namespace {

constexpr std::string_view kTemplate = "UIPanel/UIStoreNotice";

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
  if (!waiting_.empty() && !shown_ && SceneNameUtil::IsGameScene()) Show();
}

void StoreNotices::Show() {
  // The notice that another game holds the store comes before the tables are read.
  if (LanguageUtil::GetValue(TextKey(waiting_.front())).empty()) LoadFileUtil::LoadLanguageFile();
  // A root of its own, made last, draws above the scene's screens and takes touches first.
  shown_ = Scenes::Instantiate(kTemplate);
  if (!shown_) return;
  LanguageUtil::SetText(shown_->Find("Dialog/Frame/Info").Get(), TextKey(waiting_.front()));
  if (Ref<Node> ok = shown_->Find("Dialog/Frame/Btn OK")) {
    if (Ref<UIButton> button = ok->GetComponent<UIButton>())
      button->clicked.Add(this, [this](UIButton*) { OnOkClick(); });
  }
  if (Ref<Node> frame = shown_->Find("Dialog/Frame")) {
    frame->SetLocalScale(glm::vec3(0.6f));
    // Unscaled, so that it pops in at once through a slowed or paused stage too.
    Tweens::Scale(*frame, glm::vec3(1), 0.2f).SetEase(Ease::OutBack).SetUnscaled();
  }
}

void StoreNotices::OnOkClick() {
  if (!shown_ || waiting_.empty()) return;
  const bool quit = waiting_.front() == StoreNotice::kInUse;
  waiting_.pop_front();
  Destroy(shown_.Get());
  shown_ = nullptr;
  if (quit) Loop::RequestQuit();
}

}  // namespace brisvane
