/*
 * Removes a row by moving cells, not by destroying the node. Move_RemoveChild starts the shrink
 * and two timed routines: DelayMoveChild hands each later cell the name and place of the one
 * before it, and UnlockTouch rebuilds the child list and lets input back in. Removeing stays set
 * until UnlockTouch ends, so a second removal cannot start before that.
 */
#include "game/ui/wrap_content_removal.h"

#include <algorithm>
#include <string>

#include "engine/motion/tweener.h"
#include "engine/scene/node.h"
#include "engine/widgets/ui_scroll_view.h"

namespace brisvane {

namespace {
constexpr float kSlideTime = 0.2f;    // seconds each later cell takes to move up
constexpr float kUnlockDelay = 0.4f;  // seconds until the list takes touches again

// Plays the node's tweener of type T (added when missing) once from `from` to `to`.
template <class T>
void PlayTween(Node& node, glm::vec3 from, glm::vec3 to, float duration) {
  T* tween = node.GetComponent<T>().Get();
  if (tween == nullptr) tween = node.AddComponent<T>();
  tween->from = from;
  tween->to = to;
  tween->duration = duration;
  tween->delay = 0;
  tween->style = TweenStyle::Once;
  // A tweener left from an earlier removal has already run, so it is enabled and rewound before
  // playing.
  tween->SetEnabled(true);
  tween->ResetToBeginning();
  tween->PlayForward();
}
}  // namespace

void WrapContentRemoval::Move_RemoveChild(Node* t) {
  if (Removeing || t == nullptr) return;
  PlayTween<TweenScale>(*t, t->LocalScale(), glm::vec3(0.005f), shrinkTime_);
  // The later cells are picked now, before the wait, from their present places.
  StartRoutine(DelayMoveChild(FindMoveChild(t), t, slideDelay_));
  if (mScroll != nullptr) mScroll->SetEnabled(false);
  Removeing = true;
  StartRoutine(UnlockTouch(kUnlockDelay));
}

int WrapContentRemoval::CompareH(Node* a, Node* b) {
  float ax = a->LocalPosition().x, bx = b->LocalPosition().x;
  return ax < bx ? -1 : ax > bx ? 1 : 0;
}

int WrapContentRemoval::CompareV(Node* a, Node* b) {
  float ay = a->LocalPosition().y, by = b->LocalPosition().y;
  return ay > by ? -1 : ay < by ? 1 : 0;
}

std::vector<Node*> WrapContentRemoval::FindMoveChild(Node* t) {
  const auto& cells = MChildren();
  const int n = static_cast<int>(cells.size());
  std::vector<Node*> after;
  if (n == 0) return after;
  const int s = getIndexWithLocalPos(t->LocalPosition());
  const glm::vec3 at = t->LocalPosition();
  for (int step = 1; step < n; ++step) {
    // Walks the ring from the slot after s; the double modulo keeps the index in range even for a
    // negative s. With 5 cells and s = 3 it visits 4, 0, 1, 2.
    Node* cell = cells[(((s + step) % n) + n) % n];
    if (cell == t) continue;
    glm::vec3 p = cell->LocalPosition();
    if (mHorizontal ? p.x > at.x : p.y < at.y) after.push_back(cell);
  }
  auto compare = mHorizontal ? &CompareH : &CompareV;
  std::stable_sort(after.begin(), after.end(),
                   [compare](Node* a, Node* b) { return compare(a, b) < 0; });
  return after;
}

Routine WrapContentRemoval::DelayMoveChild(std::vector<Node*> list_MoveChilren, Ref<Node> t,
                                           float delay) {
  co_await Seconds(delay);
  // The node may have been destroyed during the wait.
  if (!t) co_return;
  glm::vec3 lastPos{0};
  std::string lastName;
  if (!list_MoveChilren.empty()) {
    lastPos = list_MoveChilren.back()->LocalPosition();
    lastName = list_MoveChilren.back()->Name();
  }
  // Back to front, so each cell reads its neighbour's name and place before that neighbour
  // changes. With t = A followed by B and C, C takes B's, B takes A's, and A gets the saved ones
  // of C.
  for (int j = static_cast<int>(list_MoveChilren.size()) - 1; j >= 0; --j) {
    Node* entry = list_MoveChilren[j];
    Node* before = j > 0 ? list_MoveChilren[j - 1] : t.Get();
    entry->SetName(before->Name());
    if (entry->ActiveInHierarchy())
      PlayTween<TweenPosition>(*entry, entry->LocalPosition(), before->LocalPosition(), kSlideTime);
    else
      entry->SetLocalPosition(before->LocalPosition());
  }
  if (!list_MoveChilren.empty()) {
    t->SetName(lastName);
    t->SetLocalPosition(lastPos);
  }
  // A shrink still running would overwrite the scale set next.
  if (auto scale = t->GetComponent<TweenScale>()) scale->SetEnabled(false);
  t->SetLocalScale(glm::vec3(1));
}

Routine WrapContentRemoval::UnlockTouch(float delay) {
  co_await Seconds(delay);
  mChildren.clear();
  RefreshChildData();
  co_await NextFrame();
  Removeing = false;
  if (mScroll != nullptr) mScroll->SetEnabled(true);
}

}  // namespace brisvane
