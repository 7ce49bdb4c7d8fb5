/*
 * Turns a key or id into text by one route: take the table from the game-data root, find the row,
 * pick the text for the language in the settings. Labels given a key fetch their text through
 * Caption, which a static initializer installs as the label text source, while labels given an id
 * receive finished text. ChangeLanguage therefore stores the new setting before it relabels
 * anything.
 */
#include "game/config/language_util.h"

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/widgets/ui_label.h"
#include "game/config/config_file_data_mgr.h"
#include "game/config/load_file_util.h"
#include "game/frame/base/singleton_registry.h"
#include "game/frame/game_data.h"
#include "game/frame/records/setting_data.h"
#include "game/ui/ui_mgr.h"

namespace brisvane {
namespace {

const LanguageCfg* LanguageTable() { return GameData::Instance().ConfigFileMgr().LanguageCfg(); }

std::string NodeText(const Node* node) { return node == nullptr ? "" : node->Name(); }

// Captions that name a key are looked up in the player's language.
[[maybe_unused]] const bool kLabelsUseTheTable =
    (UILabel::SetTextSource([](std::string_view key) { return LanguageUtil::Caption(key); }), true);

}  // namespace

int32_t LanguageUtil::Language() {
  return static_cast<int32_t>(GameData::Instance().SettingData().LANGUAGE_TYPE);
}

// A missing row and a row without text in this language both fall back to the key, so a gap in the
// table shows on screen as its key and not as a blank.
std::string LanguageUtil::GetValue(std::string_view key) {
  const LanguageCfg* table = LanguageTable();
  if (table == nullptr) return "";
  CfgRow<LanguageCfgItem> row = (*table)[key];
  if (!row) return std::string(key);
  return row->Text(Language()).value_or(std::string(key));
}

std::string LanguageUtil::GetValue(int32_t id) {
  const LanguageCfg* table = LanguageTable();
  if (table == nullptr) return "";
  CfgRow<LanguageCfgItem> row = (*table)[id];
  if (!row) return std::to_string(id);
  return row->Text(Language()).value_or(std::to_string(id));
}

std::string LanguageUtil::Caption(std::string_view key) {
  static RunValue<bool> read{false};
  // The flag is set before the load, so a load that fails is not tried again for each label;
  // GetValue then gives the empty text until a full load brings the table.
  if (LanguageTable() == nullptr && !read) {
    read = true;
    LoadFileUtil::LoadLanguageFile();
  }
  return GetValue(key);
}

std::vector<std::string> LanguageUtil::GetTipsValue() {
  std::vector<std::string> tips;
  const LanguageCfg* table = LanguageTable();
  if (table == nullptr) return tips;
  int32_t language = Language();
  for (const auto& [id, row] : table->Dict()) {
    // The marker may stand anywhere in the key, not just at its start.
    if (row->m_NameId.find("Info_Load_Tip_") != std::string::npos) {
      tips.push_back(row->Text(language).value_or(row->m_NameId));
    }
  }
  return tips;
}

void LanguageUtil::SetText(Node* tInfo, std::string_view key) {
  if (tInfo == nullptr || key.empty()) {
    Log::Error("Language tInfo = {} textKey = {}", NodeText(tInfo), key);
    return;
  }
  if (Ref<UILabel> label = tInfo->GetComponent<UILabel>()) label->SetKey(key);
}

void LanguageUtil::SetText(Node* tInfo, int32_t id) {
  // Id 0 passes, since only negative ids are refused. The label gets the text and not the id, so
  // its owner has to set it again after a change of language.
  if (tInfo == nullptr || id < 0) {
    Log::Error("Language tInfo = {} textKey = {}", NodeText(tInfo), id);
    return;
  }
  if (Ref<UILabel> label = tInfo->GetComponent<UILabel>()) label->SetText(GetValue(id));
}

void LanguageUtil::SetText(UILabel* labInfo, std::string_view key) {
  if (labInfo == nullptr) {
    Log::Error("Language labInfo is null  Key = {}", key);
    return;
  }
  labInfo->SetKey(key);
}

void LanguageUtil::SetText(UILabel* labInfo, std::string_view key, std::vector<std::string> args) {
  if (labInfo == nullptr) {
    Log::Error("Language labInfo is null  Key = {}", key);
    return;
  }
  labInfo->SetKey(key, std::move(args));
}

void LanguageUtil::ChangeLanguage(LanguageType language) {
  GameData& data = GameData::Instance();
  // The settings are saved only on a real change, but the relabelling below runs either way.
  if (data.SettingData().LANGUAGE_TYPE != language) {
    data.SettingData().LANGUAGE_TYPE = language;
    data.Save();
  }
  UILabel::Relabel();
  if (UIMgr* ui = UIMgr::Instance()) ui->UpdateUILanguage();
}

void LanguageUtil::SetText(UILabel* labInfo, int32_t id) {
  if (labInfo == nullptr) {
    Log::Error("Language labInfo is null  textKeyId = {}", id);
    return;
  }
  labInfo->SetText(GetValue(id));
}

}  // namespace brisvane
