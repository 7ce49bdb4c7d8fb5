#pragma once
// The three views of the player-information dialog: the player's card (picture, name, id, cups
// and the badge of the current rank), the challenge cups (the badges of the last and the best
// season) and six match statistics. Each fills from the player's own statistics or from another
// player's profile as the server sent them.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"
#include "game/ui/util/paying_name_look.h"

namespace brisvane {

class UILabel;
class UISprite;

namespace UserItem {
struct MulMatchInfoItem;
struct UserInfoItem;
}  // namespace UserItem

// A rank's badge with its level, named by the league that covers the rank, or the mark of no rank
// for a negative rank and for one that no league covers. True when the badge is shown.
bool ShowRankBadge(UISprite& badge, UISprite& level, Node& noRank, int64_t rank);

class PlayerBaseInfo : public Component {
 public:
  static void Describe(Class<PlayerBaseInfo>& c);

  // The rank the player's own card shows: the better of the statistics' rank and the world
  // rank, either of which may be missing (negative).
  static int64_t OwnRank(int64_t matchRank, int64_t worldRank);

  void SetInfo(const UserItem::MulMatchInfoItem& own);
  void SetInfo(const UserItem::UserInfoItem& other);

 protected:
  void OnCreated() override;

 private:
  void Fill(const std::string& id, const std::string& name, int64_t cups, int64_t rank,
            int64_t billTime);

  Ref<Node> avatarNodeSc;
  Ref<UILabel> labName, labId, labCup;
  Ref<UISprite> sprBadge, sprBadgeLv;
  Ref<Node> tBadgeNoRank;
  PayingNameLook nameLook;
};

class ChallageCup : public Component {
 public:
  static void Describe(Class<ChallageCup>& c);

  void SetInfo(const UserItem::MulMatchInfoItem* own);
  void SetInfo(const UserItem::UserInfoItem* other);
  void UpdateLanguage();

 private:
  void Fill(int64_t lastRank, int64_t bestRank);

  // [0] the last season's block, [1] the best season's.
  std::vector<Ref<UISprite>> sprBadge, sprBadgeLv;
  std::vector<Ref<Node>> tBadgeNoRank, tRankFloor;
  std::vector<Ref<UILabel>> labRank;
  Ref<UILabel> labTitle, labLastScore, labBestScore;
};

class MatchScore : public Component {
 public:
  static void Describe(Class<MatchScore>& c);
  static constexpr int kRows = 6;

  // The six rows' values: this week's entries and wins over all of them in both modes, the
  // hit-centre rate and the average ring.
  struct Figures {
    int32_t weekRoundEnter = 0, roundEnter = 0, weekRoundWin = 0, roundWin = 0;
    int32_t weekTimingEnter = 0, timingEnter = 0, weekTimingWin = 0, timingWin = 0;
    double hitCentreRate = 0, averageRing = 0;
    std::array<std::string, kRows> Texts() const;
  };
  static Figures Of(const UserItem::MulMatchInfoItem& own);
  static Figures Of(const UserItem::UserInfoItem& other);

  void SetInfo(const UserItem::MulMatchInfoItem* own);
  void SetInfo(const UserItem::UserInfoItem* other);
  void UpdateLanguage();

 private:
  void Fill(const Figures& figures);

  std::vector<Ref<UILabel>> scores, describes;
  Ref<UILabel> labTitle;
};

}  // namespace brisvane
