/*
 * Checks the descriptions that let classes be made by name, fields be copied and methods be called
 * from text. A Describe function lists fields and actions under names; ClassInfo answers lookups
 * and copies fields from that list, and a Callback turns its text argument into the type the named
 * action takes. LoudProbe is described on top of Probe, which shows how inherited entries are
 * replaced or added to.
 */
#include "engine/scene/class_info.h"

#include "probe.h"

namespace brisvane::test {
namespace {

// Redefines one of its base's fields and adds an action that takes text.
class LoudProbe : public Probe {
 public:
  static void Describe(Class<LoudProbe>& c) {
    // Base<Probe>() puts Probe's entries in first, so "label" meets one of the same name and
    // replaces it, while "volume" and "echo" are new. "echo" and "Twice" give second names to the
    // inherited count and Add.
    c.Base<Probe>()
        .Field("label", &LoudProbe::shout)
        .Field("volume", &LoudProbe::volume)
        .Action("Say", &LoudProbe::Say)
        .Action("Turn", &LoudProbe::Turn)
        .Field("echo", &LoudProbe::count)
        .Action("Twice", &LoudProbe::Add);
  }
  void Say(const std::string& text) { hits.push_back("say " + text); }
  void Turn(Motion motion) { hits.push_back("turn " + EnumName(motion)); }
  std::string shout;
  double volume = 0;
};

class ClassInfoTest : public TemplateTest {};

TEST_F(ClassInfoTest, RegisteredClassesAreFoundByNameAndMakeThemselves) {
  EXPECT_EQ(ClassInfo::Find("Probe"), &ClassInfo::Of<Probe>());
  EXPECT_EQ(ClassInfo::Find("Probe")->Name(), "Probe");
  EXPECT_EQ(ClassInfo::Find("Nothing"), nullptr);
  EXPECT_FALSE(ClassInfo::Of<Wind>().IsComponent());
  // Wind is described but is no component, so Create answers null instead of throwing.
  EXPECT_EQ(ClassInfo::Of<Wind>().Create(), nullptr);

  std::unique_ptr<Component> made = ClassInfo::Of<QuietProbe>().Create();
  ASSERT_NE(dynamic_cast<QuietProbe*>(made.get()), nullptr);
  EXPECT_EQ(made->GetClass(), &ClassInfo::Of<QuietProbe>());
  // Without a Describe of its own a class has its base's fields and actions.
  EXPECT_EQ(ClassInfo::Of<QuietProbe>().Fields().size(), ClassInfo::Of<Probe>().Fields().size());
  EXPECT_NE(ClassInfo::Of<QuietProbe>().FindAction("Hit"), nullptr);
}

TEST_F(ClassInfoTest, RegisteringTwoClassesUnderOneNameOrATemplateWordThrows) {
  Classes::Register<Probe>("Probe");  // again: nothing happens
  EXPECT_THROW(Classes::Register<Panel>("Probe"), std::logic_error);
  EXPECT_THROW(Classes::Register<LoudProbe>("Node"), std::logic_error);
  // A class can't take a second name either; the repeat above passes because both class and name
  // match.
  EXPECT_THROW(Classes::Register<Probe>("OtherProbe"), std::logic_error);
}

TEST_F(ClassInfoTest, ABaseDescribesItsPartAndADerivedClassMayRedefineAField) {
  const ClassInfo& info = ClassInfo::Of<LoudProbe>();
  // Three fields are described, yet the count grows by two: "label" took an existing place.
  EXPECT_EQ(info.Fields().size(), ClassInfo::Of<Probe>().Fields().size() + 2);
  LoudProbe probe;
  CloneMap map;
  probe.shout = "hey";
  probe.speed = 3;
  probe.volume = 0.5;
  probe.count = 4;
  LoudProbe copy;
  info.CopyFields(&copy, &probe, map);
  EXPECT_EQ(copy.shout, "hey");
  EXPECT_EQ(copy.label, "");
  EXPECT_EQ(copy.speed, 3);
  EXPECT_EQ(copy.volume, 0.5);
  EXPECT_EQ(copy.count, 4);
}

TEST_F(ClassInfoTest, CallbacksParseTheirArgumentAndLogAMissingTarget) {
  Classes::Register<LoudProbe>("LoudProbe");
  Node node("Speaker");
  auto* probe = static_cast<LoudProbe*>(node.AddComponent(ClassInfo::Of<LoudProbe>().Create()));
  // "Say" gets its text whole, comma included, "Turn" reads an enumerator's name, and "Twice" runs
  // Add, hence "add 2".
  for (auto [method, argument] :
       {std::pair{"Say", "a, b"}, {"Turn", "Swing"}, {"Add", "-3"}, {"Hit", ""}, {"Twice", "2"}}) {
    Callback{probe, method, argument}.Invoke();
  }
  EXPECT_EQ(probe->hits,
            (std::vector<std::string>{"say a, b", "turn Swing", "add -3", "hit", "add 2"}));

  Callback{probe, "Missing", ""}.Invoke();
  Callback{nullptr, "Hit", ""}.Invoke();
  EXPECT_FALSE(Callback{});
  // One error for the unknown method, one for the null target.
  EXPECT_EQ(errors_.size(), 2u);
  // An argument that doesn't parse is not logged but thrown to the caller.
  EXPECT_THROW(Callback({probe, "Turn", "Fly"}).Invoke(), ConvertError);
}

}  // namespace
}  // namespace brisvane::test
