#include "game/battle_view/scores/match_finish.h"

#include <functional>

#include "engine/scene/node.h"
#include "engine/widgets/ui_label.h"
#include "game/config/language_util.h"
#include "game/services/sound_mgr.h"
#include "game/ui/bubble_cell_base.h"
#include "game/ui/tweens/tween_roll.h"

namespace brisvane {

void MatchFinish::Describe(Class<MatchFinish>& c) {
  c.Field("startSize", &MatchFinish::startSize)
      .Field("endSize", &MatchFinish::endSize)
      .Action("HideUI", &MatchFinish::HideUI);
}

void MatchFinish::Init() {
  if (Ref<Node> info = GetNode().Find("Info")) labFinishInfo = info->GetComponent<UILabel>();
  // Read here, so the banner shows in the player's language rather than the template's.
  UpdateLanguage();
}

void MatchFinish::ShowUI() {
  isShowing = true;
  if (labFinishInfo) {
    BubbleTools::SetActive(&labFinishInfo->GetNode(), true, true, false);
    TweenSize::StartScroll(labFinishInfo.Get(), endSize, startSize, kSizeSeconds);
  }
  PlaySoundFinish();
  After(kShownSeconds, [this] { HideUI(); });
}

void MatchFinish::HideUI() {
  isShowing = false;
  if (labFinishInfo) {
    // Closed, the label goes too, so that nothing of it stays on screen.
    if (TweenSize* shrink =
            TweenSize::StartScroll(labFinishInfo.Get(), startSize, endSize, kSizeSeconds)) {
      shrink->OnFinish.Add(this, std::function<void()>([this] {
                             if (labFinishInfo && !isShowing)
                               BubbleTools::SetActive(&labFinishInfo->GetNode(), false, true,
                                                      false);
                           }));
    }
  }
  onHideUI();
}

void MatchFinish::UpdateLanguage() {
  // By key, so a later change of language relabels it too.
  if (labFinishInfo) LanguageUtil::SetText(labFinishInfo.Get(), "Topic_Finish");
}

void MatchFinish::PlaySoundFinish() { SoundMgr::Instance().Sound_UIPlay().PlayFinish(); }

}  // namespace brisvane
