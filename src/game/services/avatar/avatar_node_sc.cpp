/*
 * Chooses between a player's picture and the default head. The UpdateInfo overloads reduce their
 * input to a uid, a social id and a linked flag; the last one records the pair being shown, tries
 * the saved file and then asks AvatarMgr. Answers may come later, when the node already shows
 * someone else, so each is checked against the recorded pair before it is drawn. Drawing order
 * comes from widget depths set once at start.
 */
#include "game/services/avatar/avatar_node_sc.h"

#include "engine/core/log.h"
#include "engine/render/assets/texture.h"
#include "engine/scene/node.h"
#include "engine/widgets/ui_sprite.h"
#include "engine/widgets/ui_texture.h"
#include "game/frame/game_data.h"
#include "game/model/player_data.h"
#include "game/model/records/account_records.h"
#include "game/model/records/user_base_item.h"
#include "game/services/avatar/avatar_file_util.h"
#include "game/services/avatar/avatar_mgr.h"

namespace brisvane {

// SetAvatarTex, SetDefaultAvatar and OnStarted use the three widgets without a null check, which
// is why they are Required; frameDepthAdd has a default.
void AvatarNodeSc::Describe(Class<AvatarNodeSc>& c) {
  c.Required("texAvatar", &AvatarNodeSc::texAvatar)
      .Required("sprDefaultAvatar", &AvatarNodeSc::sprDefaultAvatar)
      .Required("sprFrame", &AvatarNodeSc::sprFrame)
      .Field("frameDepthAdd", &AvatarNodeSc::frameDepthAdd);
}

void AvatarNodeSc::UpdateInfo(const wire::CCBaseData& ccBaseData, bool refresh) {
  const UserItem::UserBaseItem item(ccBaseData);
  UpdateInfo(&item, refresh);
}

// A null item leaves the node showing whatever it showed before.
void AvatarNodeSc::UpdateInfo(const UserItem::UserBaseItem* userBaseItem, bool refresh) {
  if (userBaseItem == nullptr) {
    Log::Info("UserBase Item is null !!!");
    return;
  }
  UpdateInfo(userBaseItem->m_Id, userBaseItem->GetRealSocialId(), 0, userBaseItem->IsBindFackbook(),
             refresh);
}

void AvatarNodeSc::UpdateInfo(const UserItem::SimpleUserData* simpleUserData, bool refresh) {
  if (simpleUserData == nullptr) {
    Log::Info("simpleUserData Item is null !!!");
    return;
  }
  UpdateInfo(simpleUserData->m_Id, simpleUserData->GetRealSocialId(), 0,
             simpleUserData->IsBindFackbook(), refresh);
}

void AvatarNodeSc::UpdateInfo(const std::string& uid, const std::string& fbId, int /*avatarId*/,
                              bool facebookLinked, bool refresh) {
  // The linked flag is not compared, so a change of link state under the same two ids needs
  // refresh set to true.
  if (uid == showingUid && fbId == showingFbId && !refresh) return;
  showingUid = uid;
  const std::string ownSocialId = GameData::Instance().PlayerData().BaseItem().GetRealSocialId();
  // An id that may not name a file or an address has no picture to show.
  if (!facebookLinked || (uid == AIId && fbId == ownSocialId) || !AvatarFileUtil::IsSafeId(fbId)) {
    showingFbId = fbId;
    SetDefaultAvatar();
    return;
  }
  // Must be set before the load: a missing file calls back at once, and StillShows would reject
  // the answer against the old id.
  showingFbId = fbId;
  AvatarFileUtil::LoadLocalAvatar(
      fbId, [self = Ref<AvatarNodeSc>(this), uid, fbId](FileUtil::WWWFileInfo& file) {
        if (!self || !self->StillShows(uid, fbId)) return;
        if (!file.errorOccurred && file.tex2D) {
          self->SetAvatarTex(file.tex2D);
          return;
        }
        // The head goes up before the download is asked for, because a cached picture is delivered
        // inside that call and must have the last word.
        self->SetDefaultAvatar();
        self->isDestroy = false;
        AvatarMgr::Instance().DownloadAvatar(
            self->showingUid, self->showingFbId,
            [self](const std::string& gotUid, const std::string& gotFbId,
                   std::shared_ptr<Texture> tex) {
              // An asker left in the queue for an earlier player can still be called, so the node
              // must be alive and still show the same pair.
              if (self && !self->isDestroy && self->StillShows(gotUid, gotFbId) && tex)
                self->SetAvatarTex(std::move(tex));
            },
            self.Get());
      });
}

bool AvatarNodeSc::StillShows(const std::string& uid, const std::string& fbId) const {
  return uid == showingUid && fbId == showingFbId;
}

// The default head must be off as well, since SetDefaultAvatar leaves an earlier picture enabled
// underneath it.
bool AvatarNodeSc::ShowsPicture() const {
  return texAvatar && texAvatar->Enabled() && texAvatar->MainTexture() && sprDefaultAvatar &&
         !sprDefaultAvatar->Enabled();
}

void AvatarNodeSc::SetAvatarTex(std::shared_ptr<Texture> tex) {
  texAvatar->SetMainTexture(std::move(tex));
  texAvatar->SetEnabled(true);
  sprDefaultAvatar->SetEnabled(false);
}

void AvatarNodeSc::SetDefaultAvatar() {
  // A texture widget with no picture would draw a white square around the round head.
  texAvatar->SetEnabled(texAvatar->MainTexture() != nullptr);
  sprDefaultAvatar->SetEnabled(true);
}

void AvatarNodeSc::SetLocalAvatar(int /*avatarId*/) {
  texAvatar->SetEnabled(false);
  sprDefaultAvatar->SetEnabled(false);
}

void AvatarNodeSc::SetEnablePlayerTex(bool isEnable) {
  texAvatar->SetEnabled(isEnable);
  sprDefaultAvatar->SetEnabled(isEnable);
}

void AvatarNodeSc::SetActiveFrame(bool isActive) { sprFrame->GetNode().SetActive(isActive); }

// Depths build on the nearest widget above the node: at depth 10 the picture gets 11, the head 12
// and the frame 12 + 3 = 15. With no such widget the base is 1. They are set only here, so a later
// SetFrameDepthAdd does not move the frame.
void AvatarNodeSc::OnStarted() {
  int base = 1;
  if (Node* parent = GetNode().Parent())
    if (Ref<UIWidget> widget = parent->GetComponentInParent<UIWidget>(true)) base = widget->Depth();
  texAvatar->SetDepth(base + 1);
  sprDefaultAvatar->SetDepth(base + 2);
  sprFrame->SetDepth(base + 2 + frameDepthAdd);
}

// Unloading reaches only the player shown now; the flag stops callbacks still queued under earlier
// ones.
void AvatarNodeSc::OnDestroyed() {
  isDestroy = true;
  AvatarMgr::Instance().UnloadAvatar(showingUid, showingFbId, this);
}

}  // namespace brisvane
