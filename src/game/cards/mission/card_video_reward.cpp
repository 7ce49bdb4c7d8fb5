/*
 * Draws a video gift and starts its video. SetVideoRewardInfo copies the config row, fills either
 * the crate block or the money block, and works out canWatch_, which sets the look of the button
 * and later decides whether OnClickWatchVideo does anything. Init has to come first, because it
 * fetches the button that SetVideoRewardInfo switches. The tap only passes the gift's type and id
 * to the video manager; the counts on the card change when SetVideoRewardInfo is called again.
 */
#include "game/cards/mission/card_video_reward.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_slider.h"
#include "engine/widgets/ui_sprite.h"
#include "game/config/assets/texture_util.h"
#include "game/config/config_file_data_mgr.h"
#include "game/config/language_util.h"
#include "game/config/rows/reward_rows.h"
#include "game/model/player_com_data.h"
#include "game/panels/notify/ui_notify.h"
#include "game/services/platform.h"
#include "game/services/video/video_mgr.h"
#include "game/ui/button_base.h"
#include "game/ui/util/text_color_util.h"

namespace brisvane {

namespace {

using Video = Item::ItemId::Video;

}  // namespace

void CardVideoReward::Describe(Class<CardVideoReward>& c) {
  using C = CardVideoReward;
  c.Bind("tBtnWatchVideo", &C::tBtnWatchVideo, "BtnWatchVideo")
      .Bind("sprWatchVideoIcon", &C::sprWatchVideoIcon, "BtnWatchVideo/BtnIcon")
      .Bind("sprWatchVideoAd", &C::sprWatchVideoAd, "BtnWatchVideo/BtnIcon/Ad")
      .Bind("labWatchVideoInfo", &C::labWatchVideoInfo, "BtnWatchVideo/BtnIcon/BtnInfo")
      .Bind("tInfoCrate", &C::tInfoCrate, "Infos/InfoCrate")
      .Bind("labGrateName", &C::labGrateName, "Infos/InfoCrate/Name")
      .Bind("sldProgress", &C::sldProgress, "Infos/InfoCrate/Progress")
      .Bind("labProgress", &C::labProgress, "Infos/InfoCrate/Progress/LabProgress")
      .Bind("tInfoMoney", &C::tInfoMoney, "Infos/InfosMoney")
      .Bind("labMoneyName", &C::labMoneyName, "Infos/InfosMoney/Name")
      .Bind("labMoneyNum", &C::labMoneyNum, "Infos/InfosMoney/Num")
      .Bind("sprIconCrate", &C::sprIconCrate, "Icons/IconCrate")
      .Bind("sprIconMoney", &C::sprIconMoney, "Icons/IconMoney")
      .Action("OnClickWatchVideo", &C::OnClickWatchVideo);
}

void CardVideoReward::Init() {
  // Kept for SetVideoRewardInfo, which tolerates a null here and then changes only the colours.
  btnWatchVideo = ButtonBase::Get(*tBtnWatchVideo);
  // Looked up once a run and shared by every gift card.
  if (Text_BT_WatchVideo.empty()) Text_BT_WatchVideo = LanguageUtil::GetValue("BT_WatchVideo");
  labWatchVideoInfo->SetText(Text_BT_WatchVideo);
}

// The casts come before the division, as whole numbers would turn 1 of 3 into 0 rather than 0.33.
// Watching 4 of 3 is held to 1.
float CardVideoReward::Progress(int32_t watched, int32_t required) {
  if (required <= 0) return 1;
  return std::clamp(static_cast<float>(watched) / static_cast<float>(required), 0.0f, 1.0f);
}

// A null row leaves the previous gift on the card, still open to a tap if it was before.
void CardVideoReward::SetVideoRewardInfo(const VideoRewardCfgItem* row) {
  if (row == nullptr) {
    Log::Info("VideoRewardCfgItem  is null !!!");
    return;
  }
  // A copy: the card outlives no table.
  m_VideoRewardInfo = CfgRow<VideoRewardCfgItem>(std::make_shared<const VideoRewardCfgItem>(*row));
  // Reads go through the card's own copy from here on, so the caller's row may go away after the
  // call.
  const VideoRewardCfgItem& gift = *m_VideoRewardInfo;
  const bool crate = gift.m_Type == static_cast<int32_t>(Video::Box);
  // Both blocks and both icons are switched each time, so a card that goes from money to crate
  // does not keep the old icon beneath the new one.
  tInfoCrate->SetActive(crate);
  sprIconCrate->GetNode().SetActive(crate);
  tInfoMoney->SetActive(!crate);
  sprIconMoney->GetNode().SetActive(!crate);
  const int64_t amount = gift.m_RewardsItem.m_Num;
  if (crate) {
    const BoxCfg* crates = Game_ConfigFileMgr().BoxCfg();
    // If the crate has no row or no texture name, only the picture stays as it was; progress and
    // text are still filled in.
    if (CfgRow<BoxCfgItem> box =
            crates != nullptr ? (*crates)[gift.m_RewardsItem.m_Id] : CfgRow<BoxCfgItem>()) {
      const std::string picture = TextureUtil::GetTextureName(box->m_IconId);
      if (!picture.empty()) sprIconCrate->SetSpriteName(picture);
    }
    // The count is kept per kind of video, not per gift, so it is asked for with the Box kind and
    // not with the gift's id.
    const int32_t watched =
        Game_PlayerComData().GetVideoRewardItem(static_cast<int32_t>(Video::Box)).m_WatchedCnt;
    sldProgress->SetValue(Progress(watched, gift.m_RequireCnt));
    // The label shows the raw count while the slider is clamped: 4 watched of 3 reads "4/3" on a
    // full bar.
    labProgress->SetText(std::to_string(watched) + "/" + std::to_string(gift.m_RequireCnt));
    LanguageUtil::SetText(labGrateName.Get(), "Info_FreeGift_Watch_Video_To_Get_Reward",
                          {std::to_string(gift.m_RequireCnt)});
  } else if (gift.m_Type == static_cast<int32_t>(Video::Gold) ||
             gift.m_Type == static_cast<int32_t>(Video::Diamond)) {
    // The kind picks the wording, and the amount picks which coin or diamond picture is used.
    const bool coins = gift.m_Type == static_cast<int32_t>(Video::Gold);
    LanguageUtil::SetText(labMoneyName.Get(), coins ? "Topic_Free_Coin" : "Topic_Free_Cash");
    sprIconMoney->SetSpriteName(coins ? GetStrGoldName(amount) : GetStrDiamondName(amount));
    CardItemUtil::StandardGoodsIcon(sprIconMoney.Get(), CardItemUtil::AspectRatio::BasedOnWidth,
                                    CardItemUtil::MaxLength_VideoReward_Money,
                                    CardItemUtil::MaxLength_VideoReward_Money);
    labMoneyNum->SetText(std::to_string(amount));
  }
  // The platform is asked only while the day's videos last.
  canWatch_ = PlayerComData::VideoAllWatchedCnt() < gift.m_LimitCnt && Platform::IsQuarnAdsReady();
  if (btnWatchVideo != nullptr) btnWatchVideo->isActive(canWatch_);
  // Icon, ad mark and text change with the button, so one that cannot be used also looks that way.
  const Color tint = canWatch_ ? Color::White() : Color::Black();
  sprWatchVideoIcon->SetColor(tint);
  sprWatchVideoAd->SetColor(tint);
  TextColorUtil::SetTextColor(
      labWatchVideoInfo.Get(),
      canWatch_ ? TextColorUtil::IconColorType::Blue : TextColorUtil::IconColorType::Blue_Gray);
}

void CardVideoReward::OnClickWatchVideo() {
  // Uses the answer stored when the card was filled, so a tap does what the button's look
  // promised; a card not yet filled ignores it.
  if (!m_VideoRewardInfo || !canWatch_) return;
  Mgr::VideoMgr::Instance().ShowQuarnAds(static_cast<Video>(m_VideoRewardInfo->m_Type),
                                         m_VideoRewardInfo->m_Id);
  // Currency particles are to start from the watch button; without a notify panel the video is
  // still requested.
  if (UINotify* notify = UINotify::Instance()) notify->m_TOriginCurrenryParticle = tBtnWatchVideo;
}

}  // namespace brisvane
