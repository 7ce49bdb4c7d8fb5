#pragma once
// The small rules of the player's character (role) and outfit (role skin): the role that goes with
// an old avatar picture, a random starting role and skin, and the new-entry badges shown while a
// role or skin table holds an id the player has not seen on the role screen.

#include <array>
#include <cstdint>
#include <map>
#include <utility>

#include "game/frame/base_mgr.h"

namespace brisvane::Mgr {

class RoleMgr : public BaseMgr<RoleMgr> {
 public:
  int32_t GetRoleIdOfAvatar(int32_t avatarId) const;
  // A random male role id and a random male skin id; 0 for a table without one.
  void CreateRoleId_RoleSkinId(int32_t& roleId, int32_t& roleSkinId) const;
  // Records every id of both tables as seen; the badges are worked out again on the next question.
  void SetRecordRoleInfo();
  bool IsNewRole();
  bool IsNewRoleSkin();

 private:
  std::map<int32_t, int32_t> map_RoleIds{{2, 10001}, {4, 10002}, {5, 10003}};
  std::array<int32_t, 3> roleIds{10001, 10002, 10003};
  bool IsReadRoleData = false;
  bool IsReadRoleSkinData = false;
  bool IsNewRoleState = false;
  bool IsNewRoleSkinState = false;
};

}  // namespace brisvane::Mgr
