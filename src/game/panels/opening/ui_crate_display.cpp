/*
 * Builds a crate's model from its config row and tears it down again. GenerateCrate finds the
 * model's name, loads the template and returns its CrateBase once that has the row and the model
 * hangs under tCrateParent; each failure on the way returns null. The caller keeps the pointer and
 * hands it back to DestroyCrate.
 */
#include "game/panels/opening/ui_crate_display.h"

#include <glm/glm.hpp>

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "game/config/assets/assets_file_data_mgr.h"
#include "game/config/config_file_data_mgr.h"
#include "game/config/rows/name_rows.h"
#include "game/config/rows/reward_rows.h"
#include "game/frame/game_data.h"
#include "game/panels/opening/crate_base.h"

namespace brisvane {

void UICrateDisplay::Describe(Class<UICrateDisplay>& c) {
  c.Required("tCrateParent", &UICrateDisplay::tCrateParent)
      .Bind("camCrate", &UICrateDisplay::camCrate, "Camera Crate");
}

std::optional<std::string> UICrateDisplay::ModelName(const BoxCfgItem& box) {
  const ModelCfg* models = GameData::Instance().ConfigFileMgr().ModelCfg();
  // A table that is absent gives an empty row, so it ends in nullopt just as an unknown model id
  // does.
  CfgRow<ModelCfgItem> model =
      models != nullptr ? (*models)[box.m_ModelId] : CfgRow<ModelCfgItem>();
  if (!model) return std::nullopt;
  return model->m_Name;
}

CrateBase* UICrateDisplay::GenerateCrate(const BoxCfgItem* boxInfo) {
  if (boxInfo == nullptr) return nullptr;
  const std::optional<std::string> name = ModelName(*boxInfo);
  if (!name) return nullptr;
  Ref<Node> model = AssetsFileDataMgr::LoadPfb(*name);
  if (!model) return nullptr;
  model->SetName(*name);
  Ref<CrateBase> crate = model->GetComponent<CrateBase>();
  if (!crate) {
    Log::Error("UICrateDisplay: the model {} carries no CrateBase", *name);
    // The model is already loaded by now and the caller gets only null, so it has to be destroyed
    // here.
    Destroy(model.Get());
    return nullptr;
  }
  crate->SetID(*boxInfo);
  model->SetParent(tCrateParent.Get(), false);
  // Place, turn and scale are reset so that the model sits exactly on its parent, whatever its
  // template holds.
  model->SetLocalPosition(glm::vec3(0));
  model->SetLocalRotation(glm::quat(1, 0, 0, 0));
  model->SetLocalScale(glm::vec3(1));
  return crate.Get();
}

Camera* UICrateDisplay::CamCrate() const { return camCrate.Get(); }

void UICrateDisplay::DestroyCrate(CrateBase* crateScript) {
  if (crateScript == nullptr) return;
  Destroy(&crateScript->GetNode());
}

}  // namespace brisvane
