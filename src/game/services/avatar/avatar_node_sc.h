#pragma once
// The picture node placed wherever a player is shown: a fetched or saved profile picture in
// "TexAvatar", the default head in "DefaultAvatar" above it, and "Frame" above both. A player with
// no linked social account (and a robot carrying the own social id) shows the default head; a
// linked one shows the saved picture, else the default head until the picture has been fetched.

#include <memory>
#include <string>

#include "engine/core/ref.h"
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"

namespace brisvane {

class Texture;
class UISprite;
class UITexture;

namespace wire {
class CCBaseData;
}  // namespace wire
namespace UserItem {
class UserBaseItem;
class SimpleUserData;
}  // namespace UserItem

class AvatarNodeSc : public Component {
 public:
  static void Describe(Class<AvatarNodeSc>& c);

  static constexpr const char* AIId = "-1";

  void UpdateInfo(const wire::CCBaseData& ccBaseData, bool refresh);
  void UpdateInfo(const UserItem::UserBaseItem* userBaseItem, bool refresh);
  void UpdateInfo(const UserItem::SimpleUserData* simpleUserData, bool refresh);
  void UpdateInfo(const std::string& uid, const std::string& fbId, int avatarId,
                  bool facebookLinked, bool refresh);

  void SetAvatarTex(std::shared_ptr<Texture> tex);
  void SetDefaultAvatar();
  void SetLocalAvatar(int avatarId);
  void SetEnablePlayerTex(bool isEnable);
  void SetActiveFrame(bool isActive);
  void SetFrameDepthAdd(int value) { frameDepthAdd = value; }

  const std::string& ShowingUid() const { return showingUid; }
  const std::string& ShowingFbId() const { return showingFbId; }
  // Whether the fetched or saved picture shows, rather than the default head.
  bool ShowsPicture() const;

 protected:
  void OnStarted() override;
  void OnDestroyed() override;

 private:
  // Whether a picture that came for (uid, fbId) may still be shown here.
  bool StillShows(const std::string& uid, const std::string& fbId) const;

  Ref<UITexture> texAvatar;
  Ref<UISprite> sprDefaultAvatar;
  Ref<UISprite> sprFrame;
  std::string showingUid;
  std::string showingFbId;
  int frameDepthAdd = 3;
  bool isDestroy = false;
};

}  // namespace brisvane
