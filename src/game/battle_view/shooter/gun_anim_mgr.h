#pragma once
// Which bones of the shooter's skeleton hold each rifle, and the frames of its reload clip at
// which the magazine and bolt move; -1 marks a move the rifle does not make.

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace brisvane {

class GunAnimMgr {
 public:
  struct GunAnimInfo {
    std::string m_GunName;  // the bone node under the model's gun-bone parent
    std::string m_BoltName;
    std::string m_MagazineName;
    int m_Reload_AnimFramePullMagazine = -1;
    int m_Reload_AnimFramePushMagazine = -1;
    int m_Reload_AnimFramePullBolt_Start = -1;
    int m_Reload_AnimFramePullBolt_End = -1;
    int m_Reload_AnimFramePushBolt_Start = -1;
    int m_Reload_AnimFramePushBolt_End = -1;
    int m_Reload_AnimFrameCount = -1;
    std::vector<int> m_AnimFramePutBullets;
  };

  static constexpr float AnimFrameRate = 1.0f / 30;  // seconds a frame

  // The entry of a gun's name, or none.
  static const GunAnimInfo* Find(std::string_view gunName);
  static const std::map<std::string, GunAnimInfo, std::less<>>& map_GunAnimInfo();
};

}  // namespace brisvane
