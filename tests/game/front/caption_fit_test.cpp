// Every caption of the older menu, of its dialogs and of a stage's display fits its label in
// English, Chinese and Japanese on screens from 9:21 to 3:4: no line is cut, none runs past the
// label's width, and none has to shrink far below the size it was set in; and the open menu
// relabels itself when the language changes. Every rifle's name fits the arsenal's title, and the
// free-gift hint covers no caption and no button of any page.

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <functional>
#include <tuple>

#include "engine/scene/input.h"
#include "engine/widgets/ui_button.h"
#include "engine/widgets/ui_draw_list.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_root.h"
#include "game/config/language_util.h"
#include "game/front/front_fixture.h"
#include "game/front/menu/uui_main_menu.h"
#include "game/front/wallet/uui_cash_and_gems.h"

namespace brisvane::testing {
namespace {

// A shrink to fit may take a label down to this share of its size, and no further.
constexpr float kLeastShrink = 0.8f;

// What is wrong with each label under the node, in the language shown.
std::vector<std::string> FitFaults(Node& root, std::string_view language) {
  std::vector<std::string> faults;
  for (const Ref<UILabel>& label : root.GetComponentsInChildren<UILabel>(true)) {
    if (label->Text().empty()) continue;
    const TextLayout& layout = label->Layout();
    const std::string where =
        fmt::format("{} {} \"{}\"", language, label->GetNode().Path(), label->Text());
    if (layout.clipped) faults.push_back(where + ": lines are cut");
    if (label->Overflow() != UILabelOverflow::ResizeFreely &&
        layout.size.x > static_cast<float>(label->Width()) + 0.5f)
      faults.push_back(where + fmt::format(": {:.0f} wide in {}", layout.size.x, label->Width()));
    if (static_cast<float>(layout.fontSize) < kLeastShrink * static_cast<float>(label->FontSize()))
      faults.push_back(where +
                       fmt::format(": shrunk to {} from {}", layout.fontSize, label->FontSize()));
  }
  return faults;
}

// A widget's rectangle in the world, or nothing when it is scaled to nothing.
struct Box {
  glm::vec2 lo{0}, hi{0};
  bool Empty() const { return hi.x <= lo.x || hi.y <= lo.y; }
  bool Overlaps(const Box& o) const {
    return !Empty() && !o.Empty() && lo.x < o.hi.x && o.lo.x < hi.x && lo.y < o.hi.y &&
           o.lo.y < hi.y;
  }
};

Box BoxOf(const UIWidget& widget) {
  glm::vec3 corners[4];
  widget.WorldCorners(corners);
  Box box{glm::vec2(corners[0]), glm::vec2(corners[0])};
  for (const glm::vec3& c : corners) {
    box.lo = glm::min(box.lo, glm::vec2(c));
    box.hi = glm::max(box.hi, glm::vec2(c));
  }
  return box;
}

bool Under(const Node& node, const Node& ancestor) {
  for (const Node* n = &node; n != nullptr; n = n->Parent())
    if (n == &ancestor) return true;
  return false;
}

// The captions and buttons shown under the root that the node's widgets overlap.
std::vector<std::string> Covered(Node& root, Node& node) {
  std::vector<Box> boxes;
  for (const Ref<UIWidget>& widget : node.GetComponentsInChildren<UIWidget>(false))
    boxes.push_back(BoxOf(*widget));
  std::vector<std::string> covered;
  for (const Ref<UIWidget>& widget : root.GetComponentsInChildren<UIWidget>(false)) {
    const Node& other = widget->GetNode();
    if (Under(other, node)) continue;
    auto label = other.GetComponent<UILabel>();
    if (!other.GetComponent<UIButton>() && !(label && !label->Text().empty())) continue;
    const Box box = BoxOf(*widget);
    for (const Box& mine : boxes)
      if (mine.Overlaps(box)) {
        covered.push_back(other.Path() + (label ? " \"" + label->Text() + "\"" : ""));
        break;
      }
  }
  return covered;
}

TEST_F(FrontTest, EveryCaptionOfTheOlderMenuAndAStageFitsInEveryLanguage) {
  OpenMenu();
  Ref<Node> front;
  for (Node* root : Scenes::AllRoots())
    if (root->Name() == "Front") front = root;
  ASSERT_TRUE(front);
  Ref<Node> stage = Scenes::Instantiate("UIPanel/UISingleGame", front.Get());
  ASSERT_TRUE(stage);
  // The older screens' dialogs, each with every state it can show.
  for (std::string_view dialog :
       {"UUIMoreCoinsAndCash", "UUISetting", "UUIRateus", "UnlockGetupWatchVideo", "UIExitPrompt",
        "UIDoubleReward", "UIPauseSingle", "FrontLoadingScreen"}) {
    SCOPED_TRACE(dialog);
    ASSERT_TRUE(Scenes::Instantiate(fmt::format("UIPanel/{}", dialog), front.Get()));
  }
  // The open menu relabels itself at each change: the tab's caption and the rifle's name.
  Ref<UILabel> tab = front->Find("UI Root/Tab Bar/Arsenal/Caption")->GetComponent<UILabel>();
  Ref<UILabel> card =
      front->Find("UI Root/Pages/Arsenal/Shelf/Cards/Gun_AK47/Text Name")->GetComponent<UILabel>();
  ASSERT_TRUE(tab && card);
  UIRoot& ui = *front->Find("UI Root")->GetComponent<UIRoot>();
  std::vector<std::string> faults;
  for (auto [width, height] : {std::pair{720, 1280}, std::pair{720, 1680}, std::pair{960, 1280}}) {
    Input::SetScreenSize(width, height);
    for (auto [language, name, arsenal, rifle] :
         {std::tuple{LanguageType::English, "English", "ARSENAL", "Kestrel K7"},
          std::tuple{LanguageType::Chinese, "Chinese", "军械库", "红隼 K7"},
          std::tuple{LanguageType::Japanese, "Japanese", "武器庫", "ケストレル K7"}}) {
      LanguageUtil::ChangeLanguage(language);
      Frames(1);
      ui.DrawList().Collect();  // anchored labels take their size for the screen
      EXPECT_EQ(tab->Text(), arsenal);
      EXPECT_EQ(card->Text(), rifle);
      for (std::string& fault : FitFaults(*front, fmt::format("{}x{} {}", width, height, name)))
        faults.push_back(std::move(fault));
    }
  }
  LanguageUtil::ChangeLanguage(LanguageType::English);
  std::string all;
  for (const std::string& fault : faults) all += fault + "\n";
  EXPECT_TRUE(faults.empty()) << all;
}

TEST_F(FrontTest, EveryRiflesNameFitsTheArsenalsTitleInEveryLanguage) {
  OpenMenu();
  UUIMainMenu::Instance->OnBtn_MenuArsenal_Click();
  Frames(30);
  UILabel* title = UUIPreviewSelected::Instance->TextTitle.Get();
  ASSERT_NE(title, nullptr);
  std::vector<std::string> faults;
  for (auto [language, name] :
       {std::pair{LanguageType::English, "English"}, std::pair{LanguageType::Chinese, "Chinese"},
        std::pair{LanguageType::Japanese, "Japanese"}}) {
    LanguageUtil::ChangeLanguage(language);
    for (UUIArsenalSetup* card : GunCards()) {
      card->OnBtnClick();
      Frames(15);
      EXPECT_EQ(title->Key(), card->ItemTitle);
      for (std::string& fault : FitFaults(title->GetNode(), name)) faults.push_back(fault);
    }
  }
  LanguageUtil::ChangeLanguage(LanguageType::English);
  std::string all;
  for (const std::string& fault : faults) all += fault + "\n";
  EXPECT_TRUE(faults.empty()) << all;
}

// The hint hangs from the plus button over the right of the pages' header row: on each page, with
// each rifle as the arsenal's title, in each language and on screens from 9:21 to 3:4, it covers
// nothing that a player reads or taps.
TEST_F(FrontTest, TheGiftHintCoversNoCaptionOrButtonOfAnyPageInAnyLanguage) {
  OpenMenu();
  UUIMainMenu& menu = *UUIMainMenu::Instance;
  Node& hint = *UUICashAndGems::Instance->MsgClickToMore;
  UIRoot& ui = *hint.GetComponentInParent<UIRoot>(true);
  Node& root = ui.GetNode();
  std::vector<std::string> faults;
  auto check = [&](const std::string& where) {
    hint.SetActive(true);
    hint.SetLocalScale(glm::vec3(1));
    ui.DrawList().Collect();  // the bars follow the screen's edges
    for (const std::string& covered : Covered(root, hint)) faults.push_back(where + ": " + covered);
  };
  const std::vector<std::pair<std::string, std::function<void()>>> pages = {
      {"levels", [&] { menu.OnBtn_MenuLevel_Click(); }},
      {"shooter", [&] { menu.OnBtn_MenuPlayerProfile_Click(); }},
      {"arsenal", [&] { menu.OnBtn_MenuArsenal_Click(); }},
  };
  for (auto [width, height] : {std::pair{720, 1280}, std::pair{720, 1680}, std::pair{960, 1280}}) {
    Input::SetScreenSize(width, height);
    for (auto [language, name] :
         {std::pair{LanguageType::English, "English"}, std::pair{LanguageType::Chinese, "Chinese"},
          std::pair{LanguageType::Japanese, "Japanese"}}) {
      LanguageUtil::ChangeLanguage(language);
      const std::string screen = fmt::format("{}x{} {}", width, height, name);
      for (const auto& [page, open] : pages) {
        open();
        Frames(30);
        check(screen + " " + page);
      }
      for (UUIArsenalSetup* card : GunCards()) {
        card->OnBtnClick();
        Frames(15);
        check(screen + " arsenal " + card->GetNode().Name());
      }
    }
  }
  LanguageUtil::ChangeLanguage(LanguageType::English);
  std::string all;
  for (const std::string& fault : faults) all += fault + "\n";
  EXPECT_TRUE(faults.empty()) << all;
}

}  // namespace
}  // namespace brisvane::testing
