#include "game/single/uui_rateus.h"

#include "engine/core/store.h"
#include "engine/motion/tween.h"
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

void UUIRateus::PopupRateus() {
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
  if (!Subpanel) {
    GetNode().SetActive(false);
    return;
  }
  Tweens::Scale(*Subpanel, glm::vec3(0), 0.3f).SetEase(Ease::InBack).OnComplete(this, [this] {
    GetNode().SetActive(false);
  });
}

}  // namespace brisvane
