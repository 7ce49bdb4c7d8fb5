/*
 * Checks what a copied subtree keeps, remaps and leaves behind. Scenes::Instantiate makes a tree
 * from a template's name or from a live node, and copies the fields that a class describes. A
 * reference to something inside the copied subtree comes out pointing at its counterpart in the
 * copy, and one to anything else stays as it was. The tests change a live tree first, then copy it
 * and compare both.
 */
#include "engine/core/event.h"
#include "engine/scene/scene.h"
#include "probe.h"

namespace brisvane::test {
namespace {

class CloneTest : public TemplateTest {
 protected:
  // Declared before the nodes, as members are initialised in order and both nodes are made by this
  // scene.
  Scene scene_{"Test"};
  Node* holder_ = scene_.CreateNode("Holder");
  Node* outside_ = scene_.CreateNode("Outside");
};

TEST_F(CloneTest, ReferencesInsideTheSubtreeAreRemappedAndThoseOutsideKept) {
  Ref<Node> original = Scenes::Instantiate("Test/Dialog", holder_);
  ASSERT_TRUE(original);
  Node& resume = *original->Find("Resume");
  Probe& button = ProbeAt(resume);
  // Each list mixes a node of the dialog with one outside it, so remapping has to be decided entry
  // by entry, inside a struct as well as in a plain list.
  button.rings = {{1, 10, original->Find("Quit")}, {2, 9, outside_}};
  button.targets = {original->Find("Resume/Label"), outside_, nullptr};
  button.buddy = &ProbeAt(resume, "Label");
  button.target = outside_;
  button.hits = {"hit"};
  button.undescribed = 7;

  Ref<Node> copy = Scenes::Instantiate(*original, holder_);
  ASSERT_TRUE(copy);
  EXPECT_NE(copy.Get(), original.Get());
  EXPECT_EQ(copy->Parent(), holder_);
  EXPECT_EQ(copy->Name(), "Dialog");
  EXPECT_EQ(copy->Tag(), "Panel");
  Node& copyResume = *copy->Find("Resume");
  EXPECT_EQ(copyResume.Layer(), 5);
  EXPECT_EQ(copyResume.LocalPosition(), glm::vec3(0, -200, 0));
  EXPECT_FALSE(copy->Find("Quit")->ActiveSelf());

  Probe& copied = ProbeAt(copyResume);
  EXPECT_EQ(copied.speed, 2);
  EXPECT_EQ(copied.wind.gust, 1);
  ASSERT_EQ(copied.rings.size(), 2u);
  EXPECT_EQ(copied.rings[0].marker, copy->Find("Quit"));
  EXPECT_EQ(copied.rings[0].score, 10);
  EXPECT_EQ(copied.rings[1].marker, outside_);
  EXPECT_EQ(copied.targets,
            (std::vector<Ref<Node>>{copy->Find("Resume/Label"), outside_, nullptr}));
  EXPECT_EQ(copied.buddy, &ProbeAt(copyResume, "Label"));
  EXPECT_EQ(copied.target, outside_);
  // This reference points up the tree, from a grandchild to the node above, and is remapped like
  // those that point down.
  EXPECT_EQ(ProbeAt(copyResume, "Label/Badge").buddy, &copied);
  EXPECT_TRUE(copied.hits.empty()) << "undescribed members start fresh";
  EXPECT_EQ(copied.undescribed, 0);

  // The template's callback now calls the copy's panel.
  auto& copyPanel = static_cast<Panel&>(*copy->Components().at(0));
  EXPECT_EQ(copied.onClick.target.Get(), &copyPanel);
  copied.onClick.Invoke();
  EXPECT_EQ(copyPanel.calls, std::vector<std::string>{"resume"});
}

TEST_F(CloneTest, CloningPartOfATreeKeepsReferencesToTheRest) {
  Ref<Node> dialog = Scenes::Instantiate("Test/Dialog", holder_);
  ASSERT_TRUE(dialog);
  Node& resume = *dialog->Find("Resume");
  // Only Resume and what is below it are copied this time. The panel sits on the dialog itself,
  // outside that part, so the callback still calls the original's panel, while Label's reference
  // to Resume now means the copy's root.
  Ref<Node> copy = Scenes::Instantiate(resume, nullptr);
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->Parent(), nullptr);
  EXPECT_EQ(ProbeAt(*copy).onClick.target.Get(), dialog->Components().at(0).get());
  EXPECT_EQ(ProbeAt(*copy, "Label").target, copy);
}

// A probe with an event that code listens to.
class Bell : public Component {
 public:
  // Only onRing is described; rang is left out, so a copy starts with an event that has no
  // listeners.
  static void Describe(Class<Bell>& c) { c.Field("onRing", &Bell::onRing); }
  Callback onRing;
  Event<> rang;
};

TEST_F(CloneTest, ListenersAddedByCodeAreNotCopied) {
  Classes::Register<Bell>("Bell");
  Node& node = *holder_;
  auto* bell = static_cast<Bell*>(node.AddComponent(ClassInfo::Of<Bell>().Create()));
  Panel* panel = static_cast<Panel*>(node.AddComponent(ClassInfo::Of<Panel>().Create()));
  // The same panel is reached in two ways: by a described callback, which the copy remaps to its
  // own panel, and by a listener added in code, which it does not get.
  bell->onRing = {panel, "OnResume", ""};
  bell->rang.Add(panel, &Panel::OnResume);
  Ref<Node> copy = Scenes::Instantiate(node, nullptr);
  ASSERT_TRUE(copy);
  auto& copyBell = static_cast<Bell&>(*copy->Components().at(0));
  EXPECT_TRUE(copyBell.rang.Empty());
  EXPECT_EQ(copyBell.onRing.target.Get(), copy->Components().at(1).get());
}

}  // namespace
}  // namespace brisvane::test
