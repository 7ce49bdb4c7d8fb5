// Every caption of the older menu and of a stage's display fits its label in English, Chinese and
// Japanese: no line is cut, none runs past the label's width, and none has to shrink far below the
// size it was set in; and the open menu relabels itself when the language changes.

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <tuple>

#include "engine/widgets/ui_label.h"
#include "game/config/language_util.h"
#include "game/front/front_fixture.h"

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

TEST_F(FrontTest, EveryCaptionOfTheOlderMenuAndAStageFitsInEveryLanguage) {
  OpenMenu();
  Ref<Node> front;
  for (Node* root : Scenes::AllRoots())
    if (root->Name() == "Front") front = root;
  ASSERT_TRUE(front);
  Ref<Node> stage = Scenes::Instantiate("UIPanel/UISingleGame", front.Get());
  ASSERT_TRUE(stage);
  // The open menu relabels itself at each change: the tab's caption and the rifle's name.
  Ref<UILabel> tab = front->Find("UI Root/Tab Bar/Arsenal/Caption")->GetComponent<UILabel>();
  Ref<UILabel> card =
      front->Find("UI Root/Pages/Arsenal/Cards/Gun_AK47/Text Name")->GetComponent<UILabel>();
  ASSERT_TRUE(tab && card);
  std::vector<std::string> faults;
  for (auto [language, name, arsenal, rifle] :
       {std::tuple{LanguageType::English, "English", "ARSENAL", "Kestrel K7"},
        std::tuple{LanguageType::Chinese, "Chinese", "军械库", "红隼 K7"},
        std::tuple{LanguageType::Japanese, "Japanese", "武器庫", "ケストレル K7"}}) {
    LanguageUtil::ChangeLanguage(language);
    Frames(1);
    EXPECT_EQ(tab->Text(), arsenal);
    EXPECT_EQ(card->Text(), rifle);
    for (std::string& fault : FitFaults(*front, name)) faults.push_back(std::move(fault));
  }
  LanguageUtil::ChangeLanguage(LanguageType::English);
  std::string all;
  for (const std::string& fault : faults) all += fault + "\n";
  EXPECT_TRUE(faults.empty()) << all;
}

}  // namespace
}  // namespace brisvane::testing
