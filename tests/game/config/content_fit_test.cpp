// Every caption that a scene or template names by key fits its label, readable, in English,
// Chinese and Japanese: each file is built as the game builds it at 720 x 1280, hidden parts
// included, its anchors resolved, and each keyed label lays its text out in each language with the
// engine's own layout. A line left out, a line past the label's width, a word broken in two, a
// line that begins with a closing mark or ends with an opening one, or a shrink below a readable
// size is a fault, named by file, node path, key and language.

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <tuple>

#include "engine/scene/input.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_root.h"
#include "engine/widgets/utf8.h"
#include "game/config/config_test_util.h"
#include "game/config/language_util.h"
#include "game/front/front_fixture.h"
#include "game/ui/ui_mgr.h"

namespace brisvane::testing {
namespace {

// How far a label may shrink its text to fit. Captions are set at 20 to 120 layout pixels. On
// the 720 x 1280 screenshots the smallest that content reaches, 18 (a rifle's Japanese name on its
// card, the crate-slots notice), still reads cleanly; 16 is the floor, and it governs the small
// sizes (20 to 22, most hints and buttons). Above them a shrink past 0.7 of the size leaves a
// title or a button looking like a caption of another rank beside its neighbours, so the larger
// of the two holds. A label set below the floor may not shrink at all.
constexpr int kReadable = 16;
constexpr float kLeastShare = 0.7f;

int SmallestReadable(int fontSize) {
  const int share = static_cast<int>(std::ceil(kLeastShare * static_cast<float>(fontSize)));
  return std::min(fontSize, std::max(kReadable, share));
}

// A letter or digit of a script that breaks lines at spaces only.
bool InWord(char32_t c) {
  return (c >= U'0' && c <= U'9') || (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') ||
         (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7);
}

// Marks that a Chinese or Japanese reader never sees at the start of a line, and at its end.
bool ClosingMark(char32_t c) {
  return std::u32string_view(
             U"、。，．！？：；）］」』】〉》”ーぁぃぅぇぉっゃゅょァィゥェォッャュョ％")
             .find(c) != std::u32string_view::npos;
}
bool OpeningMark(char32_t c) {
  return std::u32string_view(U"（［「『【〈《“").find(c) != std::u32string_view::npos;
}

// The characters either side of each place where the layout parts two lines that the text runs on
// across: a space or a line end there is the break's own, and parts nothing.
std::vector<std::pair<char32_t, char32_t>> WrapPoints(const TextLayout& layout,
                                                      std::string_view text) {
  std::u32string chars = DecodeUtf8(StripColorCodes(text));
  std::erase(chars, U'\r');
  std::vector<std::pair<char32_t, char32_t>> points;
  std::size_t at = 0;
  for (std::size_t l = 0; l + 1 < layout.lines.size(); ++l) {
    at += layout.lines[l].size();
    if (at >= chars.size()) break;
    if (chars[at] == U' ' || chars[at] == U'\n')
      ++at;
    else if (at > 0)
      points.emplace_back(chars[at - 1], chars[at]);
  }
  return points;
}

// What is wrong with the label's text as laid out now, or nothing. A width of 0 is no limit.
std::optional<std::string> FitFault(UILabel& label) {
  const TextLayout& layout = label.Layout();
  std::vector<std::string> what;
  if (layout.clipped) what.push_back("lines are cut");
  if (label.Overflow() != UILabelOverflow::ResizeFreely && label.Width() > 0 &&
      layout.size.x > static_cast<float>(label.Width()) + 0.5f)
    what.push_back(fmt::format("{:.0f} wide", layout.size.x));
  auto note = [&](std::string fault) {
    if (std::find(what.begin(), what.end(), fault) == what.end()) what.push_back(std::move(fault));
  };
  for (auto [before, after] : WrapPoints(layout, label.Text())) {
    if (InWord(before) && InWord(after)) note("a word is broken");
    if (ClosingMark(after))
      note(fmt::format("a line begins with {}", EncodeUtf8(std::u32string(1, after))));
    if (OpeningMark(before))
      note(fmt::format("a line ends with {}", EncodeUtf8(std::u32string(1, before))));
  }
  if (layout.fontSize < SmallestReadable(label.FontSize()))
    what.push_back(fmt::format("shrinks to {}", layout.fontSize));
  if (what.empty()) return std::nullopt;
  std::string all;
  for (const std::string& w : what) all += (all.empty() ? "" : ", ") + w;
  return fmt::format("{} (size {}, reached {}, box {}x{})", all, label.FontSize(), layout.fontSize,
                     label.Width(), label.Height());
}

class FitFaultTest : public SceneTest {
 protected:
  UILabel* Label(std::string_view text, int fontSize, int width, int height,
                 UILabelOverflow overflow) {
    UILabel* label = NewNode("Label")->AddComponent<UILabel>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetDimensions(width, height);
    label->SetOverflow(overflow);
    return label;
  }
};

TEST_F(FitFaultTest, ACutLineAWideLineABrokenWordAMarkOutOfPlaceAndAnUnreadableShrinkAreFaults) {
  using O = UILabelOverflow;
  const struct {
    std::string_view text;
    int size, width, height;
    O overflow;
    std::string_view fault;  // a fault that it holds; empty for none
  } cases[] = {
      {"RETRY", 22, 200, 40, O::ShrinkContent, ""},
      {"RETRY", 20, 200, 40, O::ClampContent, ""},
      {"TRY AGAIN LATER, PLEASE", 22, 160, 30, O::ClampContent, "lines are cut"},
      {"TRY AGAIN LATER, PLEASE", 22, 120, 30, O::ShrinkContent, "shrinks to"},
      {"TRY AGAIN LATER, PLEASE", 22, 120, 30, O::ResizeHeight, ""},
      {"TRY AGAIN LATER, PLEASE", 22, 0, 30, O::ClampContent, ""},
      {"W", 48, 12, 100, O::ClampContent, "wide"},
      {"MARKSMANSHIP", 22, 60, 400, O::ResizeHeight, "a word is broken"},
      {"再试一次吧朋友们", 22, 60, 400, O::ResizeHeight, ""},
      {"完成【每日任务】可领取奖励。", 22, 67, 400, O::ResizeHeight, ""},
      {"箱のスロットがいっぱいです。", 22, 220, 44, O::ShrinkContent, ""},
      {"好，走吧", 22, 24, 400, O::ResizeHeight, "a line begins with ，"},
      {"「好」", 22, 24, 400, O::ResizeHeight, "a line ends with 「"},
      {"BRISVANE", 96, 200, 120, O::ShrinkContent, "shrinks to"},
      {"BRISVANE", 96, 400, 120, O::ShrinkContent, ""},
  };
  for (const auto& c : cases) {
    const std::optional<std::string> fault =
        FitFault(*Label(c.text, c.size, c.width, c.height, c.overflow));
    SCOPED_TRACE(fmt::format("\"{}\" at {} in {}x{}", c.text, c.size, c.width, c.height));
    if (c.fault.empty())
      EXPECT_EQ(fault, std::nullopt);
    else
      EXPECT_TRUE(fault && fault->find(c.fault) != std::string::npos) << fault.value_or("no fault");
  }
  EXPECT_EQ(SmallestReadable(22), 16);
  EXPECT_EQ(SmallestReadable(40), 28);
  EXPECT_EQ(SmallestReadable(14), 14);
}

// The scenes and templates under content that hold a keyed label, themselves or through a
// template they build ("Scenes/Loading.xml", "Templates/UIPanel/UIPauseSingle.xml"), with the
// lines of their own keys.
struct KeyedFile {
  std::string file;
  std::multimap<std::string, int> lines;  // key: line
};
std::vector<KeyedFile> KeyedFiles(const std::filesystem::path& content) {
  static const std::regex kKey(R"re(<UILabel\b[^>]*?\bkey="([^"]+)")re");
  static const std::regex kUse(R"re(\btemplate="([^"]+)")re");
  std::map<std::string, KeyedFile> files;
  std::map<std::string, std::vector<std::string>> uses;  // file: the templates it builds
  ForEachLayoutFile(content, [&](const std::string& file, const std::string& xml) {
    KeyedFile& keyed = files[file];
    keyed.file = file;
    for (auto it = std::sregex_iterator(xml.begin(), xml.end(), kKey); it != std::sregex_iterator();
         ++it)
      keyed.lines.emplace((*it)[1].str(), LineAt(xml, it->position()));
    for (auto it = std::sregex_iterator(xml.begin(), xml.end(), kUse); it != std::sregex_iterator();
         ++it)
      uses[file].push_back("Templates/" + (*it)[1].str() + ".xml");
  });
  std::map<std::string, bool> holds;
  std::function<bool(const std::string&)> keyed = [&](const std::string& file) {
    if (auto known = holds.find(file); known != holds.end()) return known->second;
    holds[file] = false;  // a template that builds itself holds nothing more
    bool any = files.contains(file) && !files[file].lines.empty();
    for (const std::string& used : uses[file]) any = keyed(used) || any;
    return holds[file] = any;
  };
  std::vector<KeyedFile> out;
  for (const auto& [file, entry] : files)
    if (keyed(file)) out.push_back(entry);
  return out;
}

// Moves and sizes every widget under the node to its anchors, hidden ones too, as the draw list
// does for those it shows; a few passes settle anchors on widgets that come later in the tree.
void ResolveAnchors(Node& root) {
  std::function<void(Node&)> walk = [&](Node& node) {
    for (const auto& component : node.Components())
      if (auto* widget = dynamic_cast<UIWidget*>(component.get())) widget->UpdateAnchors();
    for (const auto& child : node.Children()) walk(*child);
  };
  for (int pass = 0; pass < 3; ++pass) walk(root);
}

class ContentFitTest : public FrontTest {
 protected:
  void SetUp() override {
    FrontTest::SetUp();
    Input::SetScreenSize(720, 1280);
    screen_ = NewNode("UI Root");
    screen_->AddComponent<UIRoot>();
    screen_->AddComponent<UIMgr>();
  }

  // Builds the file as the game does, and returns its keyed labels after their first frame with
  // their anchors resolved: a template as the panel manager opens it under a screen's root, a
  // scene as it loads, in place of the one before.
  std::vector<Ref<UILabel>> Build(const std::string& file) {
    const bool scene = file.starts_with("Scenes/");
    std::string name = file.substr(file.find('/') + 1);
    name.resize(name.size() - std::string_view(".xml").size());
    std::vector<Node*> made;
    if (scene) {
      Scenes::Load(name);
      Frames(1);
      EXPECT_EQ(Scenes::CurrentName(), name) << "the scene did not load";
      for (const auto& root : Scenes::Current().Roots()) made.push_back(root.get());
    } else if (Ref<Node> node = Scenes::Instantiate(name, screen_.Get())) {
      made.push_back(node.Get());
      instance_ = node;
    } else {
      ADD_FAILURE() << file << " does not build";
    }
    // The labels the file made, keyed in it or by its code's first frame; not those of the panels
    // that its code opens, which are checked as templates of their own.
    std::vector<Ref<UILabel>> labels;
    for (Node* node : made)
      for (const Ref<UILabel>& label : node->GetComponentsInChildren<UILabel>(true))
        labels.push_back(label);
    Frames(1);
    for (const auto& root : Scenes::Current().Roots()) ResolveAnchors(*root);
    std::erase_if(labels, [](const Ref<UILabel>& label) { return !label || label->Key().empty(); });
    return labels;
  }
  // The template built last, destroyed before the next.
  void Drop() {
    if (instance_) DestroyNow(instance_.Get());
  }

 private:
  Ref<Node> screen_, instance_;
};

TEST_F(ContentFitTest, EveryKeyedCaptionFitsReadableInEveryLanguage) {
  std::vector<KeyedFile> files = KeyedFiles(ContentFolder());
  ASSERT_GT(files.size(), 20u);
  // Templates first, each on the screen that this scene holds; then the scenes, each replacing it.
  // "Loading" holds the load of the scene after it until its bar is full, and a held load goes
  // before any other: it comes last.
  std::stable_sort(files.begin(), files.end(), [](const KeyedFile& a, const KeyedFile& b) {
    auto rank = [](const KeyedFile& f) {
      return f.file.starts_with("Templates/") ? 0 : f.file == "Scenes/Loading.xml" ? 2 : 1;
    };
    return rank(a) < rank(b);
  });
  std::vector<std::string> faults;
  size_t checked = 0;
  for (const KeyedFile& keyed : files) {
    const std::vector<Ref<UILabel>> labels = Build(keyed.file);
    for (auto [language, name] : {std::tuple{LanguageType::English, "English"},
                                  std::tuple{LanguageType::Chinese, "Chinese"},
                                  std::tuple{LanguageType::Japanese, "Japanese"}}) {
      LanguageUtil::ChangeLanguage(language);
      for (const Ref<UILabel>& label : labels) {
        ++checked;
        const std::optional<std::string> fault = FitFault(*label);
        if (!fault) continue;
        const auto line = keyed.lines.find(label->Key());
        faults.push_back(fmt::format(
            "{}{} {} \"{}\" {}: {}", keyed.file,
            line != keyed.lines.end() ? fmt::format(":{}", line->second) : std::string(),
            label->GetNode().Path(), label->Key(), name, *fault));
      }
    }
    LanguageUtil::ChangeLanguage(LanguageType::English);
    Drop();
  }
  EXPECT_GT(checked, 300u);
  std::string all;
  for (const std::string& fault : faults) all += fault + "\n";
  EXPECT_TRUE(faults.empty()) << faults.size() << " faults:\n" << all;
}

}  // namespace
}  // namespace brisvane::testing
