#include "game/single/uui_rateus.h"

#include "engine/core/store.h"
#include "engine/motion/tween.h"
#include "engine/scene/input.h"
#include "engine/scene/node.h"
#include "engine/widgets/ui_button.h"

namespace brisvane {

void UUIRateus::Describe(Class<UUIRateus>& c) {
  c.Field("Subpanel", &UUIRateus::Subpanel).Field("PackageName", &UUIRateus::PackageName);
}

void UUIRateus::OnCreated() {
  if (!Subpanel) return;
  if (auto later = Subpanel->Find("Btn Later")) BtnLater = later->GetComponent<UIButton>();
  if (auto review = Subpanel->Find("Btn Review")) BtnReview = review->GetComponent<UIButton>();
  if (BtnLater) BtnLater->clicked.Add(this, [this](UIButton*) { OnLaterBtnClick(); });
  if (BtnReview) BtnReview->clicked.Add(this, [this](UIButton*) { OnReviewBtnClick(); });
}

bool UUIRateus::DueAfterThisStage() {
  const int32_t count = Store::GetInt(kRateUsKey, 0);
  return count != -1 && count + 1 >= 10;
}

void UUIRateus::OnFrame() {
  if (!closing_ && Input::GetKeyDown(Key::Back)) OnLaterBtnClick();
}

void UUIRateus::PopupRateus() {
  closing_ = false;
  GetNode().SetActive(true);
  if (Subpanel) Tweens::Scale(*Subpanel, glm::vec3(1), 0.3f).SetEase(Ease::InBack);
}

void UUIRateus::OnLaterBtnClick() {
  Store::SetInt(kRateUsKey, 0);
  Close();
}

void UUIRateus::OnReviewBtnClick() {
  // TODO(NativeUtil): open the store's details page for PackageName.
  Store::SetInt(kRateUsKey, -1);
  Close();
}

void UUIRateus::Close() {
  if (closing_) return;
  closing_ = true;
  auto done = [this] {
    GetNode().SetActive(false);
    closed.Fire();
  };
  if (!Subpanel) {
    done();
    return;
  }
  Tweens::Scale(*Subpanel, glm::vec3(0), 0.3f).SetEase(Ease::InBack).OnComplete(this, done);
}

}  // namespace brisvane
