// Loads every table of the game's content and checks that each column binds, each id leads to a
// row, each resource and sprite that a row or widget names is there, and each text is there in
// English, Chinese and Japanese; then the rows that code relies on.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "engine/core/paths.h"
#include "game/config/config_file_data_mgr.h"
#include "game/config/config_test_util.h"
#include "game/config/file_util.h"
#include "game/config/language_util.h"
#include "game/config/load_file_util.h"
#include "game/frame/base/scene_name_util.h"
#include "game/frame/base/var.h"
#include "game/frame/game_data.h"

namespace brisvane {
namespace {

// The atlases under content's Sprites folder that hold a sprite of that name, each a folder of SVG
// files that the build packs. A picture's sprite belongs in exactly one.
std::vector<std::string> AtlasesHolding(const std::filesystem::path& content,
                                        const std::string& sprite) {
  std::vector<std::string> atlases;
  for (const auto& atlas : std::filesystem::directory_iterator(content / "Sprites")) {
    // Only folders directly under Sprites count as atlases, and only an .svg file of exactly that
    // name counts as the sprite.
    if (atlas.is_directory() && std::filesystem::is_regular_file(atlas.path() / (sprite + ".svg")))
      atlases.push_back(atlas.path().filename().string());
  }
  // A directory is listed in no fixed order; sorting makes the result the same on every machine.
  std::sort(atlases.begin(), atlases.end());
  return atlases;
}

// What is wrong with each picture row's sprite, row by row.
std::vector<std::string> PictureFaults(const std::filesystem::path& content,
                                       const std::vector<std::pair<int32_t, std::string>>& rows) {
  std::vector<std::string> faults;
  for (const auto& [id, name] : rows) {
    const std::vector<std::string> atlases = AtlasesHolding(content, name);
    if (atlases.empty())
      faults.push_back(fmt::format("PictureCfg {}: sprite {} is missing", id, name));
    if (atlases.size() > 1)
      faults.push_back(
          fmt::format("PictureCfg {}: sprite {} is in {} atlases", id, name, atlases.size()));
  }
  return faults;
}

// Sprites that the scenes and templates name with their atlas on one widget, missing from it.
std::vector<std::string> WidgetSpriteFaults(const std::filesystem::path& content) {
  // The class [^>] also matches line breaks, so a tag spread over several lines is still found
  // whole.
  static const std::regex kSprite(R"re(<UISprite\b[^>]*>)re");
  static const std::regex kAtlas(R"re(\batlas="([^"]+)")re"),
      kName(R"re(\bspriteName="([^"]+)")re");
  std::vector<std::string> faults;
  for (std::string_view folder : {"Scenes", "Templates"}) {
    // Iterating over a folder that is not there would throw, and a scratch folder need not have
    // both of them.
    if (!std::filesystem::is_directory(content / folder)) continue;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(content / folder)) {
      if (entry.path().extension() != ".xml") continue;
      std::ifstream in(entry.path());
      std::stringstream text;
      text << in.rdbuf();
      // The regex iterator points into this string, so it has to be a named object that lives
      // through the loop.
      const std::string xml = text.str();
      for (auto it = std::sregex_iterator(xml.begin(), xml.end(), kSprite);
           it != std::sregex_iterator(); ++it) {
        // The two matches below keep iterators into this text, so it is held in a variable instead
        // of being passed as a temporary.
        const std::string widget = it->str();
        std::smatch atlas, name;
        // A widget that names a sprite without an atlas, or the reverse, gives no pair to look up
        // and is passed over.
        if (!std::regex_search(widget, atlas, kAtlas) || !std::regex_search(widget, name, kName))
          continue;
        if (!std::filesystem::is_regular_file(content / "Sprites" / atlas[1].str() /
                                              (name[1].str() + ".svg")))
          faults.push_back(fmt::format("{}: sprite {}/{} is missing",
                                       std::filesystem::relative(entry.path(), content).string(),
                                       atlas[1].str(), name[1].str()));
      }
    }
  }
  return faults;
}

TEST(PictureSprites, AWidgetsMissingSpriteIsAFault) {
  testing::ScratchDir content;
  content.Write("Sprites/Common/White.svg", "<svg/>");
  content.Write("Templates/Kit/Panel.xml",
                R"(<Node><UISprite atlas="Common" spriteName="White"/><Node name="Icon">
  <UISprite depth="2" atlas="Common" spriteName="Nope"/><UISprite spriteName="Set"/></Node></Node>)");
  // Of the three widgets, White is found, Nope is missing from Common, and Set names no atlas and
  // is skipped, which leaves one fault.
  EXPECT_EQ(WidgetSpriteFaults(content.Path()),
            std::vector<std::string>{"Templates/Kit/Panel.xml: sprite Common/Nope is missing"});
}

TEST(PictureSprites, AMissingOrDoubledSpriteIsAFault) {
  testing::ScratchDir content;
  content.Write("Sprites/Items/Icon_Gun_A.svg", "<svg/>");
  content.Write("Sprites/Items/Quality_1.svg", "<svg/>");
  content.Write("Sprites/Rewards/Quality_1.svg", "<svg/>");
  // A .png is not a sprite here, so Icon_Gun_B counts as missing although a file of that name
  // exists.
  content.Write("Sprites/Rewards/Icon_Gun_B.png", "");
  EXPECT_EQ(
      PictureFaults(content.Path(), {{100, "Icon_Gun_A"}, {101, "Icon_Gun_B"}, {102, "Quality_1"}}),
      (std::vector<std::string>{"PictureCfg 101: sprite Icon_Gun_B is missing",
                                "PictureCfg 102: sprite Quality_1 is in 2 atlases"}));
}

// Loads the real content before each test and gathers faults instead of stopping at the first. The
// helpers below call Fault and go on; TearDown then fails the test once with the whole list, so
// one run shows every broken row that the test came across.
class ContentCheck : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {}
  void SetUp() override {
    Paths::SetContentRoot(testing::ContentFolder());
    // The capture covers the loading alone, since its sink goes when SetUp returns; the errors are
    // copied out for the test that checks them.
    testing::LogCapture log;
    LoadFileUtil::Offline_LoadFiles();
    loadErrors_ = log.Errors();
  }
  void TearDown() override {
    std::string all;
    for (const std::string& f : faults_) all += f + "\n";
    EXPECT_TRUE(faults_.empty()) << faults_.size() << " faults:\n" << all;
  }
  ConfigFileDataMgr& R() { return GameData::Instance().ConfigFileMgr(); }
  // The number is usually a row id, but the label checks pass a line number, and checks on whole
  // files pass 0 or a row count.
  void Fault(std::string_view table, int64_t id, std::string_view what) {
    faults_.push_back(fmt::format("{} {}: {}", table, id, what));
  }

  // A picture, template or material id that must name a row.
  template <class T>
  void Id(const T* table, int32_t id, std::string_view from, int64_t row, std::string_view what) {
    // A table that did not load is treated like an absent row, so it becomes a fault of each row
    // that points into it and not a crash.
    if (table == nullptr || !table->Dict().ContainsKey(id)) {
      Fault(from, row, fmt::format("{} {} leads nowhere", what, id));
    }
  }
  void Pic(int32_t id, std::string_view from, int64_t row) {
    Id(R().PictureCfg(), id, from, row, "picture");
  }
  void Model(int32_t id, std::string_view from, int64_t row) {
    Id(R().ModelCfg(), id, from, row, "template");
  }
  void Mat(int32_t id, std::string_view from, int64_t row) {
    Id(R().MaterialCfg(), id, from, row, "material");
  }
  // A text key that must exist in the language table.
  void Key(std::string_view key, std::string_view from, int64_t row) {
    // Text keys are words, looked up in NameDict, where Id looks up numbers in Dict. Rows that
    // point to a text by number go through Id with the language table instead.
    const LanguageCfg* texts = R().LanguageCfg();
    if (texts == nullptr || !texts->NameDict().contains(std::string(key))) {
      Fault(from, row, fmt::format("text key \"{}\" is missing", key));
    }
  }
  // An item triple whose id must lead to a row of the table its kind names. With anyId, id 0
  // stands for any item of the kind.
  void Item(const ComItem& item, std::string_view from, int64_t row, bool anyId = false) {
    auto has = [&](const auto* table) {
      return table != nullptr && table->Dict().ContainsKey(item.m_Id);
    };
    bool found = false;
    // The kind chooses the table. Kinds 0 and 140 have no table, so their ids are checked against
    // the range 0 to 2. A new kind of item needs a case here, or its rows are reported as unknown.
    switch (item.m_Type) {
      case 0: found = item.m_Id >= 0 && item.m_Id <= 2; break;
      case 1: found = has(R().GunCfg()); break;
      case 2: found = has(R().SightCfg()); break;
      case 3: found = has(R().CheekpieceCfg()); break;
      case 4: found = has(R().HandleCfg()); break;
      case 5: found = has(R().MuzzleCfg()); break;
      case 6: found = has(R().BulletCfg()); break;
      case 7: found = has(R().PictureCfg()); break;
      case 8: found = has(R().ArenaCfg()); break;
      case 100: found = has(R().VsBoxCfg()); break;
      case 101: found = has(R().AccWinBoxCfg()); break;
      case 102: found = has(R().FreeBoxCfg()); break;
      case 103: found = has(R().ComBoxCfg()); break;
      case 140: found = item.m_Id >= 0 && item.m_Id <= 2; break;
      case 150: found = has(R().TriggerGiftPkgCfg()); break;
      case 151: found = has(R().ComPmtGiftPkgCfg()); break;
      case 152: found = has(R().FestPmtGiftPkgCfg()); break;
      case 153: found = has(R().StageCfg()); break;
      case 200: found = has(R().StoreCoinCfg()); break;
      case 201: found = has(R().StoreGemCfg()); break;
      case 202: found = has(R().StoreBulletCfg()); break;
      case 203: found = has(R().StoreSpecialOfferCfg()); break;
      case 204: found = has(R().StoreBoxCfg()); break;
      case 300: found = has(R().DollarCfg()); break;
      // Returns at once, so that an unknown kind is not reported a second time as leading nowhere.
      default: Fault(from, row, fmt::format("item kind {} is unknown", item.m_Type)); return;
    }
    // With anyId, 1#0#5 passes although no gun has to have id 0. Kind 0 is kept out of this
    // allowance because its id 0 is an ordinary one, already accepted by the range above.
    if (!found && !(anyId && item.m_Id == 0 && item.m_Type != 0)) {
      Fault(from, row,
            fmt::format("item {}#{}#{} leads nowhere", item.m_Type, item.m_Id, item.m_Num));
    }
    if (item.m_Num < 0) Fault(from, row, "negative count");
  }
  template <class Row>
  void Levels(const Row& row, std::string_view from, size_t size, std::string_view list) {
    // One entry is needed for each level from 0 up to the limit: a limit of 10 with 9 entries is a
    // fault, while a longer list passes. The cast keeps the comparison between signed numbers.
    if (static_cast<int64_t>(size) < row.m_LvToplimit) {
      Fault(from, row.m_Id, fmt::format("{} has {} levels of {}", list, size, row.m_LvToplimit));
    }
  }
  template <class Part>
  void CheckParts(const Table<Part>* table, std::string_view name, int32_t type, auto list) {
    // A failed assertion leaves this function only; the calling test goes on with the next table.
    // The parts keep their level values in different lists, so the caller passes a function that
    // picks the right one.
    ASSERT_NE(table, nullptr) << name;
    for (const auto& [id, part] : table->Dict()) {
      Key(part->m_Name, name, id);
      Key(part->m_Des, name, id);
      Model(part->m_ModelId, name, id);
      Mat(part->m_MatId, name, id);
      Pic(part->m_IconId, name, id);
      if (part->m_PartType != type) Fault(name, id, "wrong part type");
      Levels(*part, name, list(*part).size(), "attributes");
      // Ten levels need nine steps, so the costs may be one shorter than the limit. A part with a
      // single level has nothing to upgrade and needs none.
      if (part->m_LvToplimit > 1 &&
          static_cast<int32_t>(part->CostLevels()) < part->m_LvToplimit - 1) {
        Fault(name, id, "upgrade costs do not cover the levels");
      }
      // lv is the level being left, so the last step is the one into the top level: a limit of 10
      // visits 0 to 8.
      for (int32_t lv = 0; lv + 1 < part->m_LvToplimit; ++lv) {
        Item(*part->UpgradeCostsMoney(lv), name, id);
        const ComItem& card = *part->UpgradeCostsCard(lv);
        // Part types count from 1, but item kinds give 1 to guns and begin the parts at 2, hence
        // the + 1. A sight has part type 1 and its cards are items of kind 2. The cards must also
        // be those of this very part.
        if (card.m_Type != type + 1 || card.m_Id != id) Fault(name, id, "cards of another item");
      }
    }
  }
  template <class Box>
  void CheckBoxes(const Table<Box>* table, std::string_view name) {
    ASSERT_NE(table, nullptr) << name;
    for (const auto& [id, box] : table->Dict()) {
      Key(box->m_Name, name, id);
      Model(box->m_ModelId, name, id);
      Pic(box->m_IconId, name, id);
      // A box without a video has -1 here; any other value, 0 included, has to name a row.
      if (box->m_VideoIncentiveId != -1)
        Id(R().VideoIncentiveCfg(), box->m_VideoIncentiveId, name, id, "video incentive");
      // Kind 0 with a count of 0 stands for no cost and is skipped; anything else must be a proper
      // item.
      if (box->m_ImmediatelyOpenCostItem.m_Type != 0 || box->m_ImmediatelyOpenCostItem.m_Num != 0) {
        Item(box->m_ImmediatelyOpenCostItem, name, id);
      }
      Item(box->m_CoinNumItem, name, id);
      // Boxes may promise a card of a kind without naming which, so id 0 is allowed in both card
      // lists. The coin item above has no such allowance.
      for (const ComItem& card : box->CardKindList) Item(card, name, id, true);
      for (const ComItem& card : box->CardNumList) Item(card, name, id, true);
      if (box->CardKindList.empty() || box->CardNumList.empty()) Fault(name, id, "no cards");
    }
  }
  template <class Store>
  void CheckStore(const Table<Store>* table, std::string_view name) {
    // Both sides of the sale are item triples, so the goods and the price go through the same
    // check.
    ASSERT_NE(table, nullptr) << name;
    for (const auto& [id, good] : table->Dict()) {
      Pic(good->m_IconId, name, id);
      Item(good->m_GoodsItem, name, id);
      Item(good->m_PricesItem, name, id);
    }
  }
  template <class Gift>
  void CheckGifts(const Table<Gift>* table, std::string_view name) {
    ASSERT_NE(table, nullptr) << name;
    // Gift packs refer to their texts by the language table's row number and not by key, which is
    // why this goes through Id.
    auto text = [&](int32_t tid, int32_t id) { Id(R().LanguageCfg(), tid, name, id, "text"); };
    for (const auto& [id, pack] : table->Dict()) {
      text(pack->m_TitlePId, id);
      text(pack->m_AdDesId, id);
      text(pack->m_DiscountDesId, id);
      text(pack->m_TipDesId, id);
      Pic(pack->m_BtnIconId, name, id);
      Pic(pack->m_PicId, name, id);
      // 0 ends the chain. The next pack is looked up in GiftPkgCfg and not in the table being
      // checked.
      if (pack->m_NextId != 0 && !R().GiftPkgCfg()->Dict().ContainsKey(pack->m_NextId))
        Fault(name, id, "next pack leads nowhere");
      if (!pack->m_RewardsList || pack->m_RewardsList->empty()) Fault(name, id, "no rewards");
      // An absent list becomes an empty one, so the loop runs zero times after the fault above.
      // The loop keeps the returned list alive while it runs.
      for (const ComItem& item : pack->m_RewardsList.value_or(std::vector<ComItem>{}))
        Item(item, name, id);
      if (!pack->m_CostItem)
        Fault(name, id, "no cost");
      else
        Item(*pack->m_CostItem, name, id);
    }
  }

  // A template under Templates/ and, through it, every template, clip and material it names.
  void Template(const std::string& name, std::string_view from, int64_t row) {
    // The name is marked before its file is read. Templates that name each other in a ring
    // therefore end the recursion, and a missing template is reported once, under the first row
    // that led to it.
    if (!checked_.insert(name).second) return;
    const std::filesystem::path file = testing::ContentFolder() / "Templates" / (name + ".xml");
    std::ifstream in(file);
    if (!in) {
      Fault(from, row, fmt::format("template {} is missing", name));
      return;
    }
    std::stringstream text;
    text << in.rdbuf();
    const std::string xml = text.str();
    // The pattern takes four attributes in one pass: template, clip, clips and material. The word
    // boundary keeps out longer names that merely end in one of them.
    static const std::regex kNamed(R"re(\b(template|clips?|material)="([^"]+)")re");
    for (auto it = std::sregex_iterator(xml.begin(), xml.end(), kNamed);
         it != std::sregex_iterator(); ++it) {
      const std::string kind = (*it)[1], value = (*it)[2];
      // The origin grows with each level of nesting, so a fault deep down reads like "clip ... is
      // missing" under "GunCfg of Pfb/Outer of Pfb/Inner", from the row to the template at fault.
      const std::string where = fmt::format("{} of {}", from, name);
      if (kind == "template") {
        Template(value, where, row);
      } else if (kind == "material") {
        File("Materials/" + value + ".mat", where, row, "material");
      } else if (kind == "clips") {
        // This attribute may hold several names, so each one is checked as a file of its own.
        for (const std::string& clip : ClipList(value))
          File("Clips/" + clip + ".xml", where, row, "clip");
      } else if (!OwnClip(xml, value)) {
        // What is left is a single default clip. It is looked for as a file only if it is not the
        // short name of a clip that the same template lists.
        File("Clips/" + value + ".xml", where, row, "clip");
      }
    }
  }
  // A list of clips: names separated by commas, each of which may hold blanks.
  static std::vector<std::string> ClipList(const std::string& value) {
    // Blanks are trimmed at both ends of a name but kept inside it, and a piece of nothing but
    // blanks is dropped: "A/Run Fast, ,B" gives "A/Run Fast" and "B".
    std::vector<std::string> names;
    std::stringstream list(value);
    for (std::string name; std::getline(list, name, ',');) {
      const size_t first = name.find_first_not_of(' ');
      if (first == std::string::npos) continue;
      names.push_back(name.substr(first, name.find_last_not_of(' ') - first + 1));
    }
    return names;
  }
  // A default clip named by the file name of one of the template's clips in a model's folder.
  static bool OwnClip(const std::string& xml, const std::string& name) {
    static const std::regex kClips(R"re(\bclips="([^"]+)")re");
    // The slash is part of the comparison, so Run matches Gun/Run but not Gun/FastRun. A clip
    // listed without a folder does not match here and has to exist as a file under Clips.
    for (auto it = std::sregex_iterator(xml.begin(), xml.end(), kClips);
         it != std::sregex_iterator(); ++it)
      for (const std::string& clip : ClipList((*it)[1]))
        if (clip.size() > name.size() && clip.ends_with("/" + name)) return true;
    return false;
  }
  void File(const std::string& path, std::string_view from, int64_t row, std::string_view what) {
    if (!std::filesystem::is_regular_file(testing::ContentFolder() / path))
      Fault(from, row, fmt::format("{} {} is missing", what, path));
  }
  // A template or material id: its row, and the file that row names.
  void ModelFile(int32_t id, std::string_view from, int64_t row) {
    // An id without a row is passed over here, since EveryIdLeadsToARow reports it; this checks
    // what an existing row names.
    CfgRow<ModelCfgItem> model = R().ModelCfg()->Dict().Find(id);
    if (model) Template("Pfb/" + model->m_Name, from, row);
  }
  void MatFile(int32_t id, std::string_view from, int64_t row) {
    // Rows of the material table give a bare name under Materials/Mat, whereas templates write the
    // path below Materials themselves.
    CfgRow<MaterialCfgItem> mat = R().MaterialCfg()->Dict().Find(id);
    if (mat) File("Materials/Mat/" + mat->m_Name + ".mat", from, row, "material");
  }
  // gtest makes a new fixture object for each test, so these three start empty every time, and a
  // template checked in one test is checked again in another.
  std::set<std::string> checked_;
  std::vector<std::string> loadErrors_;
  std::vector<std::string> faults_;
};

TEST_F(ContentCheck, EveryTableLoadsAndEveryColumnBinds) {
  // gtest evaluates the message only when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(loadErrors_.empty()) << loadErrors_.front();
  std::string folder = (testing::ContentFolder() / "Cfg").string();
  std::set<std::string> files;
  for (const std::string& path : FileUtil::GetAllFilesInDir(folder)) {
    // Cuts off the folder and the slash after it, which leaves names that can be compared with
    // those of the table list.
    files.insert(path.substr(folder.size() + 1));
  }
  for (const ConfigFileDataMgr::TableFile& table : ConfigFileDataMgr::TableFiles()) {
    std::string file = std::string(table.name) + ".csv";
    // erase returns how many names it removed, so 0 means that the table has no file. Names still
    // in the set after the loop belong to no table and are reported at the end.
    if (!files.erase(file)) {
      Fault(file, 0, "is missing");
      continue;
    }
    std::vector<std::string> lines =
        TxtReadUtil::SplitLines(*FileUtil::ReadLocalFile(folder + "/" + file));
    // Stops the test here because the lines below index into the list. Four pieces are the least a
    // file can have: first line, count, header and the empty piece after the last line end.
    ASSERT_GE(lines.size(), 4u) << file;
    // The cells are views into lines[2], so lines must outlive them.
    std::vector<std::string_view> header = Split(lines[2], ',');
    EXPECT_EQ(header.back(), "")
        << file << ": the header must end in a comma, its last cell is never bound";
    for (size_t j = 0; j + 1 < header.size(); ++j) {
      if (!table.columns().Has(header[j]))
        Fault(file, 0, fmt::format("column {} binds nothing", header[j]));
    }
    int32_t count = ParseInt(Split(lines[1], ',')[0]);
    // Three lines stand before the rows, and the final line end leaves one empty piece after them:
    // 8 rows make 12 pieces. A last line without its line end is caught by the second condition.
    if (static_cast<int32_t>(lines.size()) != count + 4 || !lines.back().empty()) {
      Fault(file, count, fmt::format("counts {} rows but has {} lines", count, lines.size()));
    }
  }
  for (const std::string& extra : files) Fault(extra, 0, "is no table");
}

TEST_F(ContentCheck, EveryIdLeadsToARow) {
  const std::string_view gun = "GunCfg";
  for (const auto& [id, row] : R().GunCfg()->Dict()) {
    Key(row->m_Name, gun, id);
    Key(row->m_Des, gun, id);
    Model(row->m_ModelId, gun, id);
    Pic(row->m_IconId, gun, id);
    for (int32_t mat : row->MatIdList) Mat(mat, gun, id);
    // The four stand for different pieces of the gun, so a list of another length cannot be
    // matched to them.
    if (row->MatIdList.size() != 4)
      Fault(gun, id, "needs body, magazine, bolt and stock materials");
    // These four lists hold one value for each level, so a short one would leave the upper levels
    // without a value.
    for (size_t size : {row->MagazineList.size(), row->PowerList.size(),
                        row->OffsetStartList.size(), row->OffsetDegreeList.size()}) {
      Levels(*row, gun, size, "attributes");
    }
    if (static_cast<int32_t>(row->CostLevels()) < row->m_LvToplimit - 1)
      Fault(gun, id, "costs do not cover the levels");
    for (int32_t lv = 0; lv + 1 < row->m_LvToplimit; ++lv) {
      Item(*row->UpgradeCostsMoney(lv), gun, id);
      // Cards for a gun are items of kind 1 under the gun's own id, so a row copied from another
      // gun without changing its costs is caught here.
      if (row->UpgradeCostsCard(lv)->m_Type != 1 || row->UpgradeCostsCard(lv)->m_Id != id)
        Fault(gun, id, "cards of another gun");
    }
  }
  CheckParts(R().SightCfg(), "SightCfg", 1, [](const SightCfgItem& p) { return p.ZoomList; });
  for (const auto& [id, row] : R().SightCfg()->Dict()) Mat(row->m_LensMatId, "SightCfg", id);
  // In the messages this table goes by SupportPlateCfg, just as TargetCfg goes by TargetsCfg and
  // CarrierCfg by TargetsCarrierCfg.
  CheckParts(R().CheekpieceCfg(), "SupportPlateCfg", 2,
             [](const CheekpieceCfgItem& p) { return p.MoveStabilityList; });
  CheckParts(R().HandleCfg(), "HandleCfg", 3,
             [](const HandleCfgItem& p) { return p.HoldStabilityList; });
  CheckParts(R().MuzzleCfg(), "MuzzleCfg", 4, [](const MuzzleCfgItem& p) { return p.PowerList; });

  for (const auto& [id, row] : R().BulletCfg()->Dict()) {
    Key(row->m_Name, "BulletCfg", id);
    Key(row->m_Des, "BulletCfg", id);
    Key(row->m_QualityDesLId, "BulletCfg", id);
    Model(row->m_ModelId, "BulletCfg", id);
    Model(row->m_EffectModelId, "BulletCfg", id);
    Model(row->m_EffectWindyModelId, "BulletCfg", id);
    Model(row->m_HitEffectModelId, "BulletCfg", id);
    Mat(row->m_MatId, "BulletCfg", id);
    Pic(row->m_IconId, "BulletCfg", id);
    Pic(row->m_QualityPId, "BulletCfg", id);
    for (const ComItem& store : row->StoreIdList.value_or(std::vector<ComItem>{})) {
      Item(store, "BulletCfg", id);
      // Checks the link in both directions: the bullet names a pack in the store, and that pack
      // must sell this bullet. Without the second half, a pack of other bullets could stand on
      // this bullet's card.
      CfgRow<StoreBulletCfgItem> good = R().StoreBulletCfg()->Dict().Find(store.m_Id);
      // The order matters: good is tested for null before its goods are read.
      if (store.m_Type != 202 || !good || good->m_GoodsItem.m_Id != id)
        Fault("BulletCfg", id, "sold as another good");
    }
  }
  for (const auto& [id, row] : R().ArmorCfg()->Dict()) {
    Key(row->m_Name, "ArmorCfg", id);
    Mat(row->m_MatId, "ArmorCfg", id);
  }
  for (const auto& [id, row] : R().RoleCfg()->Dict()) {
    Key(row->m_Name, "RoleCfg", id);
    for (int32_t mat : {row->m_HeadMatId, row->m_GloveMatId, row->m_BodyMatId})
      Mat(mat, "RoleCfg", id);
  }
  for (const auto& [id, row] : R().RoleSkinCfg()->Dict()) {
    Key(row->m_Name, "RoleSkinCfg", id);
    Mat(row->m_BodyMatId, "RoleSkinCfg", id);
    Mat(row->m_GloveMatId, "RoleSkinCfg", id);
    Pic(row->m_IconId, "RoleSkinCfg", id);
  }

  for (const auto& [id, row] : R().RoundCfg()->Dict()) {
    Mat(row->m_MatId, "RoundCfg", id);
    // Both lists must be there before their sizes can be compared, as each is optional. Each score
    // belongs to one ring index, so their lengths have to agree.
    if (!row->RoundNumber || !row->RoundIndex ||
        row->RoundNumber->size() != row->RoundIndex->size()) {
      Fault("RoundCfg", id, "scores and ring indices differ");
    }
  }
  for (const auto& [id, row] : R().TargetCfg()->Dict()) {
    for (int32_t ring : row->RoundId.value_or(std::vector<int32_t>{}))
      Id(R().RoundCfg(), ring, "TargetsCfg", id, "ring set");
    if (!row->RoundId || row->RoundId->empty()) Fault("TargetsCfg", id, "no ring set");
  }
  for (const auto& [id, row] : R().StageCfg()->Dict()) {
    Id(R().TargetCfg(), row->m_Target, "StageCfg", id, "target");
    Id(R().CarrierCfg(), row->m_Carrier, "StageCfg", id, "carrier");
    // Equal neighbours pass, and so does the limit itself: 30, 30, 50 is accepted, while 30, 45,
    // 51 is a fault.
    if (!(row->m_Bronze <= row->m_Silver && row->m_Silver <= row->m_Golden &&
          row->m_Golden <= 50)) {
      Fault("StageCfg", id, "star scores out of order or past five tens");
    }
    if (row->m_WindMin > row->m_WindMax) Fault("StageCfg", id, "wind range upside down");
    // The furthest distance depends on the scene, so the same distance can be right on one range
    // and too far on another. Zero and negative distances are faults as well.
    if (row->m_InitDis <= 0 || row->m_InitDis > Var::GetSceneMaxVerticalDis(row->m_Scene))
      Fault("StageCfg", id, "distance past the range's boards");
  }
  for (const auto& [id, row] : R().ArenaCfg()->Dict()) {
    Key(row->m_Name, "ArenaCfg", id);
    Key(row->m_Des, "ArenaCfg", id);
    // This key is put together from the id and stands in no column: arena 7000 needs the text
    // Info_Mode_Arena_7000. A new arena therefore needs a new text too.
    Key("Info_Mode_Arena_" + std::to_string(id), "ArenaCfg", id);
    for (int32_t target : row->TargetIdsList) Id(R().TargetCfg(), target, "ArenaCfg", id, "target");
    for (int32_t carrier : row->CarrierIdsList)
      Id(R().CarrierCfg(), carrier, "ArenaCfg", id, "carrier");
    if (row->TargetIdsList.empty() || row->CarrierIdsList.empty())
      Fault("ArenaCfg", id, "no target or carrier");
    for (int32_t pic : {row->m_ScenePId, row->m_TitlePId, row->m_BoxIcon}) Pic(pic, "ArenaCfg", id);
    Id(R().VideoIncentiveCfg(), row->m_VideoIncentiveId, "ArenaCfg", id, "video incentive");
    Item(row->m_UnlockCondsItem, "ArenaCfg", id);
    Item(row->m_EntryFeesItem, "ArenaCfg", id);
  }

  CheckBoxes(R().VsBoxCfg(), "VsBoxCfg");
  CheckBoxes(R().AccWinBoxCfg(), "AccWinBoxCfg");
  CheckBoxes(R().FreeBoxCfg(), "FreeBoxCfg");
  CheckBoxes(R().ComBoxCfg(), "ComBoxCfg");
  for (const auto* table :
       {static_cast<const Table<AccWinRewardCfgItem>*>(R().AccWinRewardCfg())}) {
    for (const auto& [id, row] : table->Dict()) Item(*row->m_RewardsItem, "AccWinRewardCfg", id);
  }
  for (const auto& [id, row] : R().CycleTimeRewardCfg()->Dict())
    Item(*row->m_RewardsItem, "CycleTimeRewardCfg", id);
  for (const auto& [id, row] : R().DailyLoginRewardCfg()->Dict()) {
    Item(row->m_RewardsItem, "DailyLoginRewardCfg", id);
    Id(R().VideoIncentiveCfg(), row->m_VideoIncentiveId, "DailyLoginRewardCfg", id,
       "video incentive");
  }
  for (const auto& [id, row] : R().VideoRewardCfg()->Dict())
    Item(row->m_RewardsItem, "VideoRewardCfg", id);
  for (const auto& [id, row] : R().VideoIncentiveCfg()->Dict())
    Item(row->m_IncentiveItem, "VideoIncentiveCfg", id);
  for (const auto& [id, row] : R().WorldLdbdRewardCfg()->Dict()) {
    Item(row->m_RewardsItem, "WorldLdbdRewardCfg", id);
    Key(row->m_TitleLId, "WorldLdbdRewardCfg", id);
    Pic(row->m_BadgeIcon, "WorldLdbdRewardCfg", id);
    Pic(row->m_BadgeLevel, "WorldLdbdRewardCfg", id);
  }
  for (const auto& [id, row] : R().AchCfg()->Dict()) {
    Item(row->m_RewardsItem, "AchCfg", id);
    Key(row->m_Name, "AchCfg", id);
    Key(row->m_Des, "AchCfg", id);
    Pic(row->m_AchTypeIcon, "AchCfg", id);
    Pic(row->m_DifcltLv, "AchCfg", id);
    // 0 ends the chain on either side. Each link is checked for a row by itself; whether next and
    // previous agree with each other is not compared.
    for (int32_t link : {row->m_NextId, row->m_PreId}) {
      if (link != 0) Id(R().AchCfg(), link, "AchCfg", id, "mission");
    }
  }

  CheckStore(R().StoreBoxCfg(), "StoreBoxCfg");
  CheckStore(R().StoreBulletCfg(), "StoreBulletCfg");
  CheckStore(R().StoreCoinCfg(), "StoreCoinCfg");
  CheckStore(R().StoreGemCfg(), "StoreGemCfg");
  CheckStore(R().StoreSpecialOfferCfg(), "StoreSpecialOfferCfg");
  // CheckStore covers icon, goods and price but no names; these are the two store tables whose
  // names are checked as text keys.
  for (const auto& [id, row] : R().StoreCoinCfg()->Dict()) Key(row->m_Name, "StoreCoinCfg", id);
  for (const auto& [id, row] : R().StoreGemCfg()->Dict()) Key(row->m_Name, "StoreGemCfg", id);
  for (const auto& [id, row] : R().DollarCfg()->Dict()) {
    if (row->m_PurchaseItems_Com) Item(*row->m_PurchaseItems_Com, "DollarCfg", id);
  }
  CheckGifts(R().TriggerGiftPkgCfg(), "TriggerGiftPkgCfg");
  CheckGifts(R().ComPmtGiftPkgCfg(), "ComPmtGiftPkgCfg");
  CheckGifts(R().FestPmtGiftPkgCfg(), "FestPmtGiftPkgCfg");
}

// The text keys that labels of the scenes and templates name, with the file and line of each.
struct LabelKey {
  std::string file;
  int line;
  // Whatever the pattern's group caught: a text key with kKey, or the written text itself with
  // kText.
  std::string key;
};
// The labels' texts (kKey) or their written-in texts (kText) of the scenes and templates.
const std::regex kKey(R"re(<UILabel\b[^>]*?\bkey="([^"]*)")re");
// [^>]*? cannot leave the tag, so a label without the attribute does not borrow it from a later
// widget. The value may be empty, which lets a test report an empty key instead of overlooking the
// label.
const std::regex kText(R"re(<UILabel\b[^>]*?\btext="([^"]*)")re");
std::vector<LabelKey> LabelKeys(const std::filesystem::path& content,
                                const std::regex& attribute = kKey) {
  std::vector<LabelKey> keys;
  testing::ForEachLayoutFile(content, [&](const std::string& file, const std::string& xml) {
    // The position is that of the whole match, so the line reported is the one where the label's
    // tag opens, even if the attribute stands further down.
    for (auto it = std::sregex_iterator(xml.begin(), xml.end(), attribute);
         it != std::sregex_iterator(); ++it)
      keys.push_back({file, testing::LineAt(xml, it->position()), (*it)[1].str()});
  });
  return keys;
}

TEST_F(ContentCheck, EveryResourceARowNamesExists) {
  for (const auto& [id, row] : R().StageCfg()->Dict()) {
    // The row holds a number; the name of that enum value is also the name of the scene's file.
    const std::string scene(EnumName(static_cast<SceneNameUtil::SceneType>(row->m_Scene)));
    File("Scenes/" + scene + ".xml", "StageCfg", id, "scene");
  }
  // Targets and ring sets add a prefix to the row's name, while carriers and characters use it as
  // it stands.
  for (const auto& [id, row] : R().TargetCfg()->Dict())
    Template("Pfb/Target_" + row->m_Name, "TargetsCfg", id);
  for (const auto& [id, row] : R().RoundCfg()->Dict()) {
    Template("Pfb/Round_" + row->m_Name, "RoundCfg", id);
    MatFile(row->m_MatId, "RoundCfg", id);
  }
  for (const auto& [id, row] : R().CarrierCfg()->Dict())
    Template("Pfb/" + row->m_Name, "TargetsCarrierCfg", id);
  for (const auto& [id, row] : R().GunCfg()->Dict()) {
    // Guns, parts and bullets name their template by an id in the template table, so they go
    // through ModelFile. Targets, rings, carriers and characters name it directly.
    ModelFile(row->m_ModelId, "GunCfg", id);
    for (int32_t mat : row->MatIdList) MatFile(mat, "GunCfg", id);
  }
  auto parts = [&](const auto* table, std::string_view name) {
    for (const auto& [id, row] : table->Dict()) {
      ModelFile(row->m_ModelId, name, id);
      MatFile(row->m_MatId, name, id);
    }
  };
  parts(R().SightCfg(), "SightCfg"), parts(R().CheekpieceCfg(), "SupportPlateCfg");
  parts(R().HandleCfg(), "HandleCfg"), parts(R().MuzzleCfg(), "MuzzleCfg");
  for (const auto& [id, row] : R().SightCfg()->Dict()) MatFile(row->m_LensMatId, "SightCfg", id);
  for (const auto& [id, row] : R().BulletCfg()->Dict()) {
    for (int32_t model :
         {row->m_ModelId, row->m_EffectModelId, row->m_EffectWindyModelId, row->m_HitEffectModelId})
      ModelFile(model, "BulletCfg", id);
    MatFile(row->m_MatId, "BulletCfg", id);
  }
  for (const auto& [id, row] : R().RoleCfg()->Dict()) {
    Template("Pfb/" + row->m_Name, "RoleCfg", id);
    for (int32_t mat : {row->m_HeadMatId, row->m_GloveMatId, row->m_BodyMatId})
      MatFile(mat, "RoleCfg", id);
  }
  for (const auto& [id, row] : R().RoleSkinCfg()->Dict()) {
    MatFile(row->m_BodyMatId, "RoleSkinCfg", id);
    MatFile(row->m_GloveMatId, "RoleSkinCfg", id);
  }
}

// Every picture that a gun, part, bullet, outfit, arena, crate, mission, store or gift row shows
// through the picture table has its sprite.
TEST_F(ContentCheck, EveryPictureHasItsSprite) {
  std::vector<std::pair<int32_t, std::string>> rows;
  for (const auto& [id, row] : R().PictureCfg()->Dict()) rows.emplace_back(id, row->m_Name);
  // Without a lower bound, an empty table would pass with nothing checked.
  EXPECT_GT(rows.size(), 100u);
  // The loop keeps the returned list alive, so its texts can be moved into faults_ instead of
  // being copied.
  for (std::string& fault : PictureFaults(testing::ContentFolder(), rows))
    faults_.push_back(std::move(fault));
}

// Every sprite that a screen names with its atlas is in that atlas.
TEST_F(ContentCheck, EverySpriteAWidgetNamesIsThere) {
  for (std::string& fault : WidgetSpriteFaults(testing::ContentFolder()))
    faults_.push_back(std::move(fault));
}

TEST_F(ContentCheck, TheStagesTeachFirstAndNoTwoNeighboursFeelTheSame) {
  const auto& stages = R().StageCfg()->Dict();
  // The first stages stand still in calm air; movement comes by the fifth.
  for (int32_t id : {1, 2}) {
    EXPECT_EQ(stages.Find(id)->m_Carrier, 40010) << id;
    EXPECT_EQ(stages.Find(id)->m_WindMax, 0) << id;
  }
  EXPECT_GT(stages.Find(5)->m_MovSpeed, 0);
  std::map<int32_t, float> firstSpeed;
  const StageCfgItem* before = nullptr;
  for (const auto& [id, stage] : stages) {
    // A carrier comes first in its slowest form.
    auto [first, isNew] = firstSpeed.emplace(stage->m_Carrier, stage->m_MovSpeed);
    // emplace leaves an existing entry alone, so the map keeps the speed of the carrier's first
    // stage. Later stages are compared with that one and not with each other: 1, 3, 2 passes,
    // while 2, 3, 1 fails.
    if (!isNew) EXPECT_GE(stage->m_MovSpeed, first->second) << id;
    if (before != nullptr) {
      // Two stages feel the same only if all four agree, so one clear difference is enough.
      // Distances 4 apart, or wind limits 0.5 apart, already count as different.
      const bool same = before->m_Carrier == stage->m_Carrier &&
                        before->m_Target == stage->m_Target &&
                        std::abs(before->m_InitDis - stage->m_InitDis) < 4 &&
                        std::abs(before->m_WindMax - stage->m_WindMax) < 0.5f;
      // The message takes the neighbour's id to be one less, which holds as long as stages are
      // numbered without a gap; TheRowsThatCodeReliesOn checks that.
      EXPECT_FALSE(same) << "stages " << id - 1 << " and " << id << " feel the same";
    }
    before = stage.get();
  }
}

TEST_F(ContentCheck, EveryTextIsThereInEveryLanguage) {
  for (const auto& [id, row] : R().LanguageCfg()->Dict()) {
    if (row->m_NameId.empty()) Fault("LanguageCfg", id, "no key");
    for (int32_t language : {1, 2, 3}) {
      // An absent text and an empty one are treated alike.
      if (row->Text(language).value_or("").empty())
        Fault("LanguageCfg", id,
              fmt::format("{} has no text in language {}", row->m_NameId, language));
    }
    for (const std::string* text : {&row->m_Chinese, &row->m_Japanese}) {
      // The plain comma is also what separates the cells of a table line, so one inside a text
      // would be taken for the end of its cell.
      if (text->find(',') != std::string::npos || text->find("%%") != std::string::npos) {
        Fault("LanguageCfg", id, "Chinese and Japanese use full-width commas");
      }
    }
  }
  EXPECT_EQ((*R().LanguageCfg())["BT_Upgrade"]->Text(1), "UPGRADE");
}

// Every key that the code names, read from the header that names them so that the list has one
// home; the prefixes to which screens append a number are checked with the numbers they use.
TEST_F(ContentCheck, EveryKeyTheCodeNamesIsThere) {
  // Resolves links first, so if the content folder beside the executable is a link, this leads
  // back to the folder that really holds it, where src is expected next to it.
  std::filesystem::path source = std::filesystem::canonical(testing::ContentFolder()).parent_path();
  std::ifstream header(source / "src/game/frame/base/language_var.h");
  ASSERT_TRUE(header) << "the key constants are read from the source tree";
  std::stringstream text;
  text << header.rdbuf();
  std::string all = text.str();
  // The blanks allowed after the equals sign include a line break, so a constant whose value
  // stands on the next line is found as well. Values with anything but letters, digits and
  // underscores do not match.
  std::regex constant(R"re(std::string_view \w+ =\s*"(\w+)";)re");
  size_t keys = 0;
  for (std::sregex_iterator it(all.begin(), all.end(), constant), end; it != end; ++it) {
    std::string key = (*it)[1];
    ++keys;
    // A trailing underscore marks a prefix that is not a key by itself. It has been counted above
    // but is not looked up.
    if (key.ends_with('_')) continue;
    Key(key, "language_var.h", 0);
  }
  // Should the header be written in another style, the pattern might match little or nothing and
  // the test would pass idly; this count turns that into a failure.
  EXPECT_GT(keys, 370u);
  // Two digits with a leading zero: the keys run from Info_Chat_Text_01 to Info_Chat_Text_12.
  for (int i = 1; i <= 12; ++i) Key(fmt::format("Info_Chat_Text_{:02}", i), "quick chat", i);
  EXPECT_GE(LanguageUtil::GetTipsValue().size(), 5u);
}

// Every caption of a scene or template that names its text by key finds it in every language.
TEST_F(ContentCheck, EveryKeyALabelNamesIsThere) {
  const std::vector<LabelKey> keys = LabelKeys(testing::ContentFolder());
  // Guards against a pattern or folder that no longer yields labels, with which the loop would
  // find no fault.
  EXPECT_GT(keys.size(), 20u);
  for (const LabelKey& k : keys) {
    if (k.key.empty())
      Fault(k.file, k.line, "a label names an empty key");
    else
      Key(k.key, k.file, k.line);
  }
}

// A caption is a key: the texts written into labels are numbers and marks that code replaces,
// never words, which would show in one language only.
TEST_F(ContentCheck, NoLabelWritesItsCaptionIn) {
  for (const LabelKey& k : LabelKeys(testing::ContentFolder(), kText)) {
    // Letters count as a word, and so does any byte from 0x80 up, which in UTF-8 belongs to a
    // character outside ASCII, such as a Chinese one. "12/30" passes. The cast is needed because
    // isalpha is undefined for negative values.
    const bool word = std::any_of(k.key.begin(), k.key.end(), [](char c) {
      return std::isalpha(static_cast<unsigned char>(c)) || (static_cast<unsigned char>(c) & 0x80);
    });
    if (word) Fault(k.file, k.line, fmt::format("the label writes \"{}\" in; name a key", k.key));
  }
}

// The rows that code relies on.
TEST_F(ContentCheck, TheRowsThatCodeReliesOn) {
  // Starting loadout, guns and their own bullets and parts.
  EXPECT_TRUE((*R().GunCfg())[1000] && (*R().BulletCfg())[5010] && (*R().SightCfg())[4000] &&
              (*R().CheekpieceCfg())[4200] && (*R().HandleCfg())[4400] && (*R().MuzzleCfg())[4600]);
  EXPECT_TRUE((*R().SightCfg())[4030]);
  EXPECT_EQ(R().GunCfg()->Dict().size(), 8u);
  for (size_t size : {R().BulletCfg()->Dict().size(), R().SightCfg()->Dict().size(),
                      R().CheekpieceCfg()->Dict().size(), R().HandleCfg()->Dict().size(),
                      R().MuzzleCfg()->Dict().size()}) {
    EXPECT_EQ(size, 8u);
  }
  // Compares two truths, so it checks both directions: 5010 must have access 0, and no other
  // bullet may have it.
  for (const auto& [id, bullet] : R().BulletCfg()->Dict())
    EXPECT_EQ(bullet->m_Access == 0, id == 5010) << id;
  std::set<int32_t> ids;
  size_t rows = 0;
  // Adds every id to one set and counts the rows beside it. A set drops repeats, so the two totals
  // stay equal only while no id occurs twice, be it in one table or across several.
  auto collect = [&](const auto* table) {
    for (const auto& [id, row] : table->Dict()) ids.insert(id), ++rows;
  };
  collect(R().SightCfg()), collect(R().CheekpieceCfg()), collect(R().HandleCfg()),
      collect(R().MuzzleCfg());
  collect(R().AccWinBoxCfg()), collect(R().ComBoxCfg()), collect(R().FreeBoxCfg()),
      collect(R().VsBoxCfg());
  collect(R().TriggerGiftPkgCfg()), collect(R().ComPmtGiftPkgCfg()),
      collect(R().FestPmtGiftPkgCfg());
  EXPECT_EQ(ids.size(), rows) << "ids are unique across parts, crates and gift packs";

  // Characters: the first three of each male.
  for (int32_t i = 0; i < 6; ++i) {
    // Ids 10001 to 10003 must have m_Sex 1 and 10004 to 10006 must not; the outfits from 20001
    // follow the same order.
    EXPECT_EQ((*R().RoleCfg())[10001 + i]->m_Sex == 1, i < 3);
    EXPECT_EQ((*R().RoleSkinCfg())[20001 + i]->m_Sex == 1, i < 3);
  }
  // Stages 1 to 120 in file order, six chapters of twenty on the six ranges with distance boards,
  // tier at most 1, every carrier ridden by some stage.
  int32_t expected = 1;
  std::set<int32_t> carriers;
  for (const auto& [id, stage] : R().StageCfg()->Dict()) {
    // expected moves on with each row, so a gap or a swapped pair shows at the first wrong id.
    // Ending at 121 proves that there were 120 rows.
    EXPECT_EQ(id, expected++);
    EXPECT_LE(stage->m_Tier, 1);
    // Integer division makes the chapters: stage 20 gives 19/20 + 1 = 1, stage 21 gives 2 and
    // stage 120 gives 6.
    EXPECT_EQ(stage->m_Chapter, (id - 1) / 20 + 1) << id;
    EXPECT_TRUE(stage->m_Scene >= 1 && stage->m_Scene <= 6) << id;
    carriers.insert(stage->m_Carrier);
  }
  EXPECT_EQ(expected, 121);
  for (const auto& [id, carrier] : R().CarrierCfg()->Dict())
    EXPECT_TRUE(carriers.contains(id)) << "no stage rides carrier " << id;
  // Arenas 7000-7008 then 8000-8008, all on the battle ground (scene 7), the one range with a seat
  // for each player; the tutorial's target, carrier and crate.
  std::vector<int32_t> arenas, want;
  // Collects the tiers that arenas really use, so the reward checks further down follow the arena
  // table: an arena of a new tier asks for rewards of that tier.
  std::set<int32_t> tiers;
  for (const auto& [id, arena] : R().ArenaCfg()->Dict()) {
    arenas.push_back(id);
    EXPECT_EQ(arena->m_SceneId, 7) << id;
    tiers.insert(arena->m_Tier);
  }
  for (int32_t base : {7000, 8000}) {
    for (int32_t i = 0; i < 9; ++i) want.push_back(base + i);
  }
  EXPECT_EQ(arenas, want);
  EXPECT_TRUE((*R().TargetCfg())[20002] && (*R().CarrierCfg())[40020] && (*R().VsBoxCfg())[1005]);
  // Rewards for every tier.
  for (int32_t tier : tiers) {
    // Each reward table is asked for a row of the tier, because a player of any arena tier may
    // come to claim from it.
    EXPECT_TRUE(R().FreeBoxCfg()->IndexOfTier(tier) && R().AccWinBoxCfg()->IndexOfTier(tier))
        << tier;
    EXPECT_TRUE(R().AccWinRewardCfg()->IndexOfTier(tier) &&
                R().CycleTimeRewardCfg()->IndexOfTier(tier));
    for (int32_t kind : {0, 1, 2})
      EXPECT_TRUE(R().VideoRewardCfg()->IndexOfTypeAndTier(kind, tier));
    for (int32_t day = 1; day <= 14; ++day)
      EXPECT_TRUE(R().DailyLoginRewardCfg()->IndexOfDayAndTier(day, tier));
  }
  // Leaderboard bands from rank 0 with no gap, the last open-ended.
  int64_t next = 0;
  for (const auto& [id, band] : R().WorldLdbdRewardCfg()->Dict()) {
    EXPECT_EQ(band->m_MinRank, next);
    // next is the rank at which the following band has to start: after a band from 0 to 9 it is
    // 10. The open last band has -1 as its end, which brings next back to 0, the value expected
    // after the loop.
    next = band->m_MaxRank + 1;
  }
  EXPECT_EQ(next, 0) << "the last band ends in -1";
  // Store: 18 bullet packs (six bullets, three each), six gem and six coin packs.
  std::map<int32_t, int> packs;
  // Counts the packs by the bullet they sell; the checks below then need six bullets with three
  // packs each, 18 in all.
  for (const auto& [id, good] : R().StoreBulletCfg()->Dict()) ++packs[good->m_GoodsItem.m_Id];
  EXPECT_EQ(R().StoreBulletCfg()->Dict().size(), 18u);
  EXPECT_EQ(packs.size(), 6u);
  for (const auto& [bullet, count] : packs) EXPECT_EQ(count, 3) << bullet;
  EXPECT_EQ(R().StoreGemCfg()->Dict().size(), 6u);
  EXPECT_EQ(R().StoreCoinCfg()->Dict().size(), 6u);
  EXPECT_TRUE(R().IDDCfg()->IndexOfDes("CN"));
  for (const auto& [id, word] : R().SwearWordCfg()->Dict()) EXPECT_FALSE(word->m_Des.empty()) << id;
}

// Every material row names a file, so no piece of a model is drawn plain.
TEST_F(ContentCheck, EveryMaterialHasItsFile) {
  // Goes through the whole material table, including rows that no gun, part or outfit points to.
  for (const auto& [id, row] : R().MaterialCfg()->Dict()) {
    auto file = testing::ContentFolder() / "Materials" / "Mat" / (row->m_Name + ".mat");
    if (!std::filesystem::is_regular_file(file))
      Fault("MaterialCfg", id, row->m_Name + " has no file");
  }
}

// An outfit in the battle wears the tints it shows on the looks screen.
TEST_F(ContentCheck, OutfitsMatchTheLooksScreen) {
  // A file that cannot be opened gives an empty text; the patterns then find nothing, and the
  // checks below see the lack.
  auto read = [](const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
  };
  const std::string scene = read(testing::ContentFolder() / "Scenes" / "MainUI.xml");
  auto tints = [&](std::string_view field) {
    std::smatch found;
    std::regex pattern(std::string(field) + "=\"([^\"]*)\"");
    std::vector<std::string> list;
    // Without the attribute the list comes back empty, which the size check in the loop turns into
    // a failure.
    if (!std::regex_search(scene, found, pattern)) return list;
    // Copied into a named string, because the regex iterator below keeps pointing into it.
    std::string text = found[1];
    std::regex hex("#[0-9a-fA-F]{6}");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), hex);
         it != std::sregex_iterator(); ++it)
      list.push_back(it->str());
    return list;
  };
  auto color = [&](int32_t materialId) {
    std::smatch found;
    std::string name = (*R().MaterialCfg())[materialId]->m_Name;
    std::string text = read(testing::ContentFolder() / "Materials" / "Mat" / (name + ".mat"));
    std::regex pattern("color (#[0-9a-fA-F]{6})");
    // A material that states no colour counts as white.
    return std::regex_search(text, found, pattern) ? found[1].str() : std::string("#ffffff");
  };
  int checked = 0;
  for (const auto& [id, skin] : R().RoleSkinCfg()->Dict()) {
    const bool male = skin->m_Sex == 1;
    // The lists for the two sexes have three entries each in the order of the ids, so the
    // remainder is the place in the list: 20001 and 20004 give 0, 20003 and 20006 give 2.
    const size_t index = static_cast<size_t>((id - 20001) % 3);
    for (auto [field, material] :
         {std::pair{male ? "MatMaleBody" : "MatFemaleBody", skin->m_BodyMatId},
          std::pair{male ? "MatMaleHand" : "MatFemaleHand", skin->m_GloveMatId}}) {
      std::vector<std::string> list = tints(field);
      ASSERT_GT(list.size(), index) << field;
      // The colours are compared as text, so the scene and the material must also agree in capital
      // and small letters.
      EXPECT_EQ(list[index], color(material)) << "skin " << id << " " << field;
      ++checked;
    }
  }
  // Six outfits with a body and a glove each; this fails if the loop had fewer rows to compare.
  EXPECT_EQ(checked, 12);
}

}  // namespace
}  // namespace brisvane
