#pragma once
// The reel of the matching screen: a column of opponent pictures that a looping tween scrolls
// upwards while the server searches. Once a match is found it takes over from the tween, slows
// the reel to a fifth of its speed over two seconds and stops it on the cell seven places on,
// where the panel has put the real opponent.

#include <functional>

#include "engine/core/ref.h"
#include "engine/motion/tweener.h"
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"

namespace brisvane {

class MatchSearchingCtrl : public Component {
 public:
  static void Describe(Class<MatchSearchingCtrl>& c);

  // Takes the reel's position tween.
  void Init();
  // Chooses the stop cell from where the reel is and starts slowing it.
  void OnMatchSuccess();
  bool CheckCompleteSearching() const;
  void OnCompleteSearching();
  // The cell seven past the one in view at reel height y.
  static int WantedIndex(float y, int cellHeight, int maxIndex, int intervalCount);

  Node* m_Tran() { return &GetNode(); }
  TweenPosition* Tween() const { return m_TweenPosition.Get(); }

  int cellHeight = 100;
  int maxIndex = 10;
  float slowDownTime = 2;  // seconds
  float max_Sleep = 595;   // units a second while slowing
  int INTERVAL_COUNT = 7;
  int wanted_Index = 0;
  float slowDownPassTime = 0;
  bool isOnMatchSuccess = false;
  bool isOnCompleteSearching = false;
  std::function<void()> onCompleteSearching;

 protected:
  void OnAfterFrame() override;

 private:
  Ref<TweenPosition> m_TweenPosition;
};

}  // namespace brisvane
