/*
 * Reads the resource list entry out of the server's answer, fetches the file if the local copy
 * needs it, and loads it into ClientRsInfoCfgData. Each path ends in Finish, either at once or
 * from the download's callback, and Finish moves the network state machine on. The descriptor is
 * shared through serverRsListFile, which must be set before Finish(true) runs.
 */
#include "game/config/check_rs_util.h"

#include "engine/core/log.h"
#include "game/config/client_rs_info_cfg_data.h"
#include "game/config/download_util.h"
#include "game/config/file_info.h"
#include "game/config/resources_mgr.h"
#include "game/model/managers/version_mgr.h"
#include "game/net/startup/net_sm.h"
#include "game/wire/login.wire.h"

namespace brisvane {

void CheckRsUtil::HandleCheckRsResponse(const wire::CCCheckRsAndVersionResponse& response) {
  const bool hasList = response.HasRsInfoCfgItem();
  Log::Info("response.RsInfoCfgItem.Md5 = {} ClientUpgradeState = {}",
            hasList ? response.RsInfoCfgItem().Md5() : std::string(),
            EnumName(Mgr::VersionMgr::Instance().client_upgrade_state));
  if (!hasList) {
    Log::Error("CheckRsUtil RsInfoCfgItem No Data !!!");
    Finish(false);
    return;
  }
  const wire::CCFileItem& item = response.RsInfoCfgItem();
  auto list = std::make_shared<RsListFileInfo>();
  list->Name = item.Name();
  list->MD5 = item.Md5();
  list->URL = item.Url();
  list->SIZE = item.Size();
  // -1 is neither of the priorities 0 and 1 that IsDlPriority_0_And_1 accepts.
  list->DlPriority = -1;
  // Stored before the check, because Finish takes no descriptor and reads the name from here.
  serverRsListFile = list;
  if (!ResourcesMgr::IsFileNeedDownload(*list)) {
    Finish(true);
    return;
  }
  DownloadUtil::DownLoadFiles(list, [] { Finish(true); });
}

void CheckRsUtil::Finish(bool loadList) {
  if (loadList) {
    std::string name = serverRsListFile->Name;
    // LoadRsListFile adds ".csv" itself, so "RsList.csv" (10 characters) is cut to "RsList" (6).
    if (name.ends_with(".csv")) name.resize(name.size() - 4);
    // A name that would leave the tables folder loads nothing.
    if (FileInfo::IsSafeName(name)) ClientRsInfoCfgData::LoadRsListFile(name);
    Log::Info("Load Rs File Finish............");
  }
  // Runs without a list too, so an answer that lacks one still moves the start-up on.
  NetSM::checkRsState().SetIn_DlUpgradeRs();
  Mgr::VersionMgr::Instance().CheckUpgradeVersionTip();
}

}  // namespace brisvane
