/*
 * Draws the player card, the challenge-cup badges and the six statistics rows from either of two
 * sources, the player's own match record or another player's profile. In each view the SetInfo
 * overloads reduce their source to the same plain values and hand them to one private Fill, so
 * both kinds of player are drawn by the same code. The card and the cups leave the choice between
 * a badge and the no-rank mark to ShowRankBadge. Ranks count from zero, and a negative one means
 * none. No data is requested here: the caller has to hold it before it calls SetInfo.
 */
#include "game/panels/player/player_info_views.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/convert.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_sprite.h"
#include "game/config/assets/texture_util.h"
#include "game/config/config_file_data_mgr.h"
#include "game/config/language_util.h"
#include "game/config/rows/reward_rows.h"
#include "game/frame/game_data.h"
#include "game/model/player_com_data.h"
#include "game/model/player_data.h"
#include "game/model/records/match_records.h"
#include "game/services/avatar/avatar_node_sc.h"
#include "game/ui/util/node_util.h"

namespace brisvane {

namespace {

// Paired by index with Figures::Texts and with the Info 1 to Info 6 paths in Describe, so a row
// moved in one has to move in all three.
constexpr const char* kDescribeKeys[MatchScore::kRows] = {
    "Info_Match_RoundEnterTotalTimes",  "Info_Match_RoundWinTotalTimes",
    "Info_Match_TimingEnterTotalTimes", "Info_Match_TimingWinTotalTimes",
    "Info_Match_RoundHitCenterRate",    "Info_Match_RoundAvgRingNumber"};

// Skips a null label, so that a language update still reaches the labels after it.
void SetKey(const Ref<UILabel>& label, std::string_view key) {
  if (label) LanguageUtil::SetText(label.Get(), key);
}

}  // namespace

bool ShowRankBadge(UISprite& badge, UISprite& level, Node& noRank, int64_t rank) {
  const WorldLdbdRewardCfg* leagues = GameData::Instance().ConfigFileMgr().WorldLdbdRewardCfg();
  CfgRow<WorldLdbdRewardCfgItem> league;
  // The lookup runs only for a rank of zero or more with the table loaded. In the other cases
  // league stays empty and takes the no-rank path below.
  if (rank >= 0 && leagues != nullptr) league = leagues->IndexOfRank(rank);
  // A rank past every league has no badge to show: it shows as no rank rather than as an empty
  // or stale badge.
  noRank.SetActive(!league);
  // Only the badge's node is switched. Both views bind the level sprite beneath it (BadgeIcon/Lv),
  // so the level hides along with the badge.
  badge.GetNode().SetActive(static_cast<bool>(league));
  if (!league) return false;
  badge.SetSpriteName(TextureUtil::GetTextureName(league->m_BadgeIcon));
  level.SetSpriteName(TextureUtil::GetTextureName(league->m_BadgeLevel));
  return true;
}

// ---- PlayerBaseInfo

void PlayerBaseInfo::Describe(Class<PlayerBaseInfo>& c) {
  using P = PlayerBaseInfo;
  c.Bind("avatarNodeSc", &P::avatarNodeSc, "AvatarNodeSc")
      .Bind("labName", &P::labName, "PlayerName")
      .Bind("labId", &P::labId, "PlayerId/PlayerIdNum")
      .Bind("labCup", &P::labCup, "MMR/MMRLabel")
      .Bind("sprBadge", &P::sprBadge, "BadgeIcon")
      .Bind("sprBadgeLv", &P::sprBadgeLv, "BadgeIcon/Lv")
      .Bind("tBadgeNoRank", &P::tBadgeNoRank, "BadgeNoRank");
}

// Saves the label's look before the first Fill applies one that depends on the bill time.
void PlayerBaseInfo::OnCreated() { nameLook.Save(*labName); }

// The smaller rank is the better one, but a missing rank would win a plain minimum, so the
// negative cases are settled first: (-1, 7) gives 7, (4, -1) gives 4 and (4, 7) gives 4. Two
// missing ranks give exactly -1, whatever negative values came in.
int64_t PlayerBaseInfo::OwnRank(int64_t matchRank, int64_t worldRank) {
  if (matchRank < 0) return worldRank < 0 ? -1 : worldRank;
  if (worldRank < 0) return matchRank;
  return std::min(matchRank, worldRank);
}

// Only the match rank comes from the argument. The id, name, cups and bill time are read from the
// player data, and the world rank from the leaderboard state.
void PlayerBaseInfo::SetInfo(const UserItem::MulMatchInfoItem& own) {
  GameData& data = GameData::Instance();
  const UserItem::UserBaseItem& self = data.PlayerData().BaseItem();
  if (Ref<AvatarNodeSc> avatar = NodeUtil::ComponentAt<AvatarNodeSc>(avatarNodeSc))
    avatar->UpdateInfo(&self, true);
  const int64_t rank =
      OwnRank(own.m_cur_match_rank, data.PlayerComData().LocelLeaderboardState().m_SelfWorldRank);
  Fill(self.m_Id, self.m_Name, self.m_Cup, rank, self.m_BillTime);
  // Takes back what the overload for another player switches off, so one card can show both kinds
  // in turn. Whether the badge's node is active was already settled by Fill.
  sprBadge->SetEnabled(true);
  sprBadgeLv->SetEnabled(true);
}

void PlayerBaseInfo::SetInfo(const UserItem::UserInfoItem& other) {
  const UserItem::SimpleUserData empty;
  // A profile without user data is drawn from a default item, so the labels are overwritten
  // instead of keeping the previous player's values.
  const UserItem::SimpleUserData& user = other.m_SimpleUserData ? *other.m_SimpleUserData : empty;
  if (Ref<AvatarNodeSc> avatar = NodeUtil::ComponentAt<AvatarNodeSc>(avatarNodeSc))
    avatar->UpdateInfo(&user, true);
  Fill(user.m_Id, user.m_Name, user.m_Cup, other.m_cur_match_rank, user.m_BillTime);
  // Another player's card carries no rank badge.
  sprBadge->SetEnabled(false);
  sprBadgeLv->SetEnabled(false);
  // Fill may just have raised this mark through ShowRankBadge, so it has to be lowered after Fill,
  // not before.
  tBadgeNoRank->SetActive(false);
}

void PlayerBaseInfo::Fill(const std::string& id, const std::string& name, int64_t cups,
                          int64_t rank, int64_t billTime) {
  nameLook.Apply(*labName, billTime);
  labId->SetPlainText(id);
  labName->SetPlainText(name);
  labCup->SetText(std::to_string(cups));
  ShowRankBadge(*sprBadge, *sprBadgeLv, *tBadgeNoRank, rank);
}

// ---- ChallageCup

void ChallageCup::Describe(Class<ChallageCup>& c) {
  using C = ChallageCup;
  // Every list names the last season's widget first and the best season's second. Fill walks all
  // five lists with one index and relies on that order.
  c.Bind("sprBadge", &C::sprBadge, "LastRank/BadgeIcon, BestRank/BadgeIcon")
      .Bind("sprBadgeLv", &C::sprBadgeLv, "LastRank/BadgeIcon/Lv, BestRank/BadgeIcon/Lv")
      .Bind("tBadgeNoRank", &C::tBadgeNoRank, "LastRank/BadgeNoRank, BestRank/BadgeNoRank")
      .Bind("tRankFloor", &C::tRankFloor, "LastRank/RankFloor, BestRank/RankFloor")
      .Bind("labRank", &C::labRank, "LastRank/RankFloor/Rank, BestRank/RankFloor/Rank")
      .Bind("labTitle", &C::labTitle, "Title/Ttitle")
      .Bind("labLastScore", &C::labLastScore, "LastRank/LabScore")
      .Bind("labBestScore", &C::labBestScore, "BestRank/LabScore");
}

// A null record is logged and leaves the badges and numbers as they were.
void ChallageCup::SetInfo(const UserItem::MulMatchInfoItem* own) {
  if (own == nullptr) {
    Log::Error("mulMatchInfoItem is null !!!");
    return;
  }
  Fill(own->m_last_match_rank, own->m_pre_match_best_rank);
}

void ChallageCup::SetInfo(const UserItem::UserInfoItem* other) {
  if (other == nullptr) {
    Log::Error("userInfoItem is null !!!");
    return;
  }
  Fill(other->m_last_match_rank, other->m_pre_match_best_rank);
}

void ChallageCup::Fill(int64_t lastRank, int64_t bestRank) {
  const int64_t ranks[] = {lastRank, bestRank};
  for (size_t k = 0; k < 2; ++k) {
    const bool shown = ShowRankBadge(*sprBadge[k], *sprBadgeLv[k], *tBadgeNoRank[k], ranks[k]);
    tRankFloor[k]->SetActive(shown);
    // Ranks are stored from zero and shown from one, so rank 0 reads "1". Without a badge the text
    // is left alone, since its parent RankFloor has just been hidden.
    if (shown) labRank[k]->SetText(std::to_string(ranks[k] + 1));
  }
}

void ChallageCup::UpdateLanguage() {
  SetKey(labTitle, "Title_Player_ChallageCup");
  SetKey(labBestScore, "Topic_BestScore");
  SetKey(labLastScore, "Topic_LastScore");
}

// ---- MatchScore

void MatchScore::Describe(Class<MatchScore>& c) {
  using M = MatchScore;
  c.Bind("scores", &M::scores,
         "Infos/Info 1/Score, Infos/Info 2/Score, Infos/Info 3/Score, Infos/Info 4/Score, "
         "Infos/Info 5/Score, Infos/Info 6/Score")
      .Bind("describes", &M::describes,
            "Infos/Info 1/Describe, Infos/Info 2/Describe, Infos/Info 3/Describe, "
            "Infos/Info 4/Describe, Infos/Info 5/Describe, Infos/Info 6/Describe")
      .Bind("labTitle", &M::labTitle, "Title/Ttitle");
}

// With 3 round entries this week and 40 in all the first row reads "3/40". The hit rate is held as
// a fraction, so 0.256 becomes "25.60%".
std::array<std::string, MatchScore::kRows> MatchScore::Figures::Texts() const {
  return {fmt::format("{}/{}", weekRoundEnter, roundEnter),
          fmt::format("{}/{}", weekRoundWin, roundWin),
          fmt::format("{}/{}", weekTimingEnter, timingEnter),
          fmt::format("{}/{}", weekTimingWin, timingWin),
          Format("{0:0.00}%", hitCentreRate * 100),
          Format("{0:0.00}", averageRing)};
}

// The values are matched to the fields by position, so this list has to follow the declaration
// order of Figures, where each weekly count stands before its total. The rate and the average come
// ready-made here, while the other overload works them out.
MatchScore::Figures MatchScore::Of(const UserItem::MulMatchInfoItem& own) {
  return {own.m_cw_round_mode_enter_total_times,  own.m_round_mode_enter_total_times,
          own.m_cw_round_mode_win_total_times,    own.m_round_mode_win_total_times,
          own.m_cw_timing_mode_enter_total_times, own.m_timing_mode_enter_total_times,
          own.m_cw_timing_mode_win_total_times,   own.m_timing_mode_win_total_times,
          own.m_round_mode_hit_center_rate,       own.m_round_mode_avg_ring_number};
}

// Starts from zeros and fills in what the profile holds. Statistics without a weekly part
// therefore give rows such as "0/40".
MatchScore::Figures MatchScore::Of(const UserItem::UserInfoItem& other) {
  Figures f;
  if (!other.m_ContestStatisStatus) return f;
  const UserItem::ContestStatisStatus& s = *other.m_ContestStatisStatus;
  f.roundEnter = s.m_round_mode_enter_total_times;
  f.roundWin = s.m_round_mode_win_total_times;
  f.timingEnter = s.m_timing_mode_enter_total_times;
  f.timingWin = s.m_timing_mode_win_total_times;
  if (s.m_CWStatStatus) {
    f.weekRoundEnter = s.m_CWStatStatus->m_cw_round_mode_enter_total_times;
    f.weekRoundWin = s.m_CWStatStatus->m_cw_round_mode_win_total_times;
    f.weekTimingEnter = s.m_CWStatStatus->m_cw_timing_mode_enter_total_times;
    f.weekTimingWin = s.m_CWStatStatus->m_cw_timing_mode_win_total_times;
  }
  // A player who has never shot in a round match has a rate and an average of nothing, not NaN.
  if (s.m_round_mode_total_shoot_times > 0) {
    // A double, so that the divisions are not cut to whole numbers: 5 centre hits in 8 shots give
    // 0.625, and 60 rings in 8 shots give 7.5.
    const double shots = s.m_round_mode_total_shoot_times;
    f.hitCentreRate = s.m_round_mode_hit_center_times / shots;
    f.averageRing = s.m_round_mode_total_ring_number / shots;
  }
  return f;
}

void MatchScore::SetInfo(const UserItem::MulMatchInfoItem* own) {
  if (own == nullptr) {
    Log::Error("MatchScore mulMatchInfoItem is null !!!");
    return;
  }
  Fill(Of(*own));
}

// Stricter than Of: a profile without statistics is logged and the rows stay as they are, so the
// all-zero result of Of is not drawn from here.
void MatchScore::SetInfo(const UserItem::UserInfoItem* other) {
  if (other == nullptr || !other->m_ContestStatisStatus) {
    Log::Error("MatchScore contestStatisStatus is null !!!");
    return;
  }
  Fill(Of(*other));
}

void MatchScore::Fill(const Figures& figures) {
  const std::array<std::string, kRows> texts = figures.Texts();
  // The number of labels comes from the bindings, so the loop ends at the shorter of the two
  // lists.
  for (size_t k = 0; k < scores.size() && k < texts.size(); ++k) scores[k]->SetText(texts[k]);
}

void MatchScore::UpdateLanguage() {
  SetKey(labTitle, "Title_Player_MatchScore");
  // Only the captions depend on the language; the figures contain no words and are not filled
  // again.
  for (size_t k = 0; k < describes.size() && k < kRows; ++k) SetKey(describes[k], kDescribeKeys[k]);
}

}  // namespace brisvane
