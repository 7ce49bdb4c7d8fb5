/*
 * Builds templates and scenes from XML, inline or from the test content folder, and checks the
 * resulting trees, field values, callbacks and error texts. Inline text is parsed and then built
 * under holder_; ErrorOf turns a failure of either step into one string, and Built expects there
 * to be none. An empty holder_ therefore shows that a failed build left nothing behind. The order
 * of construction, creation and start is read from Hooks(), a list shared by all probes and
 * cleared before each test. The last test drives the loop, because a scene asked for by name comes
 * in during a frame.
 */
#include "engine/scene/template.h"

#include <glm/gtc/epsilon.hpp>

#include "engine/scene/loop.h"
#include "engine/scene/scene.h"
#include "engine/scene/template_doc.h"
#include "probe.h"

namespace brisvane::test {
namespace {

class TemplateBuildTest : public TemplateTest {
 protected:
  // Builds a template written inline, as if it were Templates/Test/Inline.xml; on an error gives
  // its message, else "".
  std::string ErrorOf(std::string xml) {
    // Failure has two routes: parsing throws TemplateError, while building returns null and leaves
    // its message in the captured error log.
    std::shared_ptr<const TemplateDoc> doc;
    try {
      doc = ParseDoc("Test/Inline", "Templates/Test/Inline.xml", std::move(xml), false);
    } catch (const TemplateError& error) {
      return error.what();
    }
    // Emptied just before the build, so that front() is this build's first error and not one from
    // an earlier case.
    errors_.clear();
    built_ = BuildTemplate(*doc, holder_);
    if (built_ != nullptr) return "";
    return errors_.empty() ? "no message" : errors_.front();
  }
  Node& Built(std::string xml) {
    std::string error = ErrorOf(std::move(xml));
    EXPECT_EQ(error, "");
    // The expectation above only records a failure and goes on; without a node there is nothing to
    // return a reference to, so the test has to be left here.
    if (built_ == nullptr) throw std::runtime_error(error);
    return *built_;
  }

  // Must stay declared before holder_, whose initializer calls it: members are initialized in the
  // order of declaration.
  Scene scene_{"Test"};
  Node* holder_ = scene_.CreateNode("Holder");
  Node* built_ = nullptr;
};

TEST_F(TemplateBuildTest, IncludeWithOverridesBuildsTheMergedTree) {
  Ref<Node> dialog = Scenes::Instantiate("Test/Dialog", holder_);
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog->Name(), "Dialog");
  EXPECT_EQ(dialog->Tag(), "Panel");
  EXPECT_EQ(dialog->Parent(), holder_);
  ASSERT_EQ(dialog->ChildCount(), 2);
  Node& resume = *dialog->Child(0);
  Node& quit = *dialog->Child(1);
  EXPECT_EQ(resume.Name(), "Resume");
  EXPECT_EQ(quit.Name(), "Quit");
  // The cast is unchecked and relies on Panel being the dialog's first component.
  auto& panel = static_cast<Panel&>(*dialog->Components().at(0));

  // Included values stay where nothing overrides them; overrides win; records merge.
  Probe& button = ProbeAt(resume);
  EXPECT_EQ(resume.Layer(), 5);
  EXPECT_EQ(resume.LocalPosition(), glm::vec3(0, -200, 0));
  EXPECT_EQ(button.label, "button");
  EXPECT_EQ(button.speed, 2);
  EXPECT_EQ(button.offset, glm::vec3(1, 2, 3));
  // Alpha is compared as 128 of 255 steps, the value of an 8-bit channel, with no tolerance.
  EXPECT_EQ(button.tint, (Color{1, 0, 0, 128 / 255.0f}));
  EXPECT_EQ(resume.Components().size(), 1u) << "an override must not add a second probe";
  Probe& quitButton = ProbeAt(quit);
  EXPECT_FALSE(quit.ActiveSelf());
  EXPECT_EQ(std::ranges::count(Hooks(), "created button"), 1) << "the inactive copy sleeps";
  EXPECT_EQ(quitButton.wind.speed, 1);
  EXPECT_EQ(quitButton.wind.gust, 4);
  EXPECT_EQ(quitButton.speed, 1);

  // A node inside the include is opened by path, and gains a child.
  EXPECT_EQ(ProbeAt(resume, "Label").label, "Resume");
  EXPECT_EQ(ProbeAt(quit, "Label").label, "caption");
  // The same label comes from one included template, yet each copy's reference leads to the button
  // it sits in, not to the other copy's.
  EXPECT_EQ(ProbeAt(resume, "Label").target, &resume);
  EXPECT_EQ(ProbeAt(quit, "Label").target, &quit);
  EXPECT_EQ(ProbeAt(resume, "Label/Badge").buddy, &button);
  // The badge was added through the override of one use, so the other use must not have it.
  EXPECT_EQ(quit.Find("Label/Badge").Get(), nullptr);

  // Callbacks find their method upwards, or at a path from the top of the file that wrote them.
  EXPECT_EQ(button.onClick.target.Get(), &panel);
  // The argument is held as text and turned into the method's int when invoked, which makes Close
  // note "close 2".
  EXPECT_EQ(quitButton.onClick.argument, "2");
  button.onClick.Invoke();
  quitButton.onClick.Invoke();
  EXPECT_EQ(panel.calls, (std::vector<std::string>{"resume", "close 2"}));
}

TEST_F(TemplateBuildTest, ATemplateCanBeAUseOfAnotherAndIsNamedAfterItsFile) {
  Ref<Node> framed = Scenes::Instantiate("Test/Framed", holder_);
  ASSERT_TRUE(framed);
  EXPECT_EQ(framed->Name(), "Framed");
  EXPECT_EQ(framed->LocalScale(), glm::vec3(2));
  EXPECT_EQ(framed->Tag(), "Panel");
  EXPECT_TRUE(framed->Find("Quit")->ActiveSelf());
  EXPECT_EQ(ParseTemplate("Test/Framed"), ParseTemplate("Test/Framed"));
}

TEST_F(TemplateBuildTest, FieldValuesOfEveryKind) {
  // The raw string needs its own delimiter: the onClick value ends in a parenthesis followed by a
  // quote, which would close a plain raw string early.
  Node& root = Built(R"xml(<Node name="Root">
    <Probe count="-12" small="-128" flag="TRUE" speed="0.25" motion="Spin" turn="0 90 0"
           offset="2" names="a, b ,c" target="" targets="., Child, /Child/Leaf"
           onClick="Child:Add(7)">
      <label>  long text  </label>
      <rings>
        <Ring radius="1" score="10" marker="Child"/>
        <Ring radius="2.5"/>
      </rings>
    </Probe>
    <Node name="Child"><Probe/><Node name="Leaf"/></Node>
  </Node>)xml");
  Probe& probe = ProbeAt(root);
  Node* child = root.Child(0);
  EXPECT_EQ(probe.count, -12);
  // The lowest value an int8_t can hold; 300 for the same field is refused in the error cases
  // below.
  EXPECT_EQ(probe.small, -128);
  EXPECT_TRUE(probe.flag);
  EXPECT_EQ(probe.speed, 0.25f);
  EXPECT_EQ(probe.motion, Motion::Spin);
  // Compared with a tolerance, since a quaternion made from degrees is not exact in floats. The
  // plain numbers around it, such as 0.25 and 2.5, are exact and compared directly.
  EXPECT_TRUE(
      glm::all(glm::epsilonEqual(probe.turn * glm::vec3(0, 0, 1), glm::vec3(1, 0, 0), 1e-5f)))
      << "a quarter turn right takes z to x";
  // A single number fills all three parts; two numbers are an error, as the cases below show.
  EXPECT_EQ(probe.offset, glm::vec3(2));
  // The list is split at commas and the blanks around its entries are dropped, so "a, b ,c" gives
  // three clean names.
  EXPECT_EQ(probe.names, (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(probe.label, "long text");
  EXPECT_FALSE(probe.target);
  // A dot is the component's own node, a plain path begins below that node, and a leading slash
  // begins at the top of the file. Here the probe sits on the top node, so both kinds of path
  // begin at the same place.
  EXPECT_EQ(probe.targets, (std::vector<Ref<Node>>{&root, child, child->Child(0)}));
  ASSERT_EQ(probe.rings.size(), 2u);
  EXPECT_EQ(probe.rings[0].score, 10);
  EXPECT_EQ(probe.rings[0].marker, child);
  EXPECT_EQ(probe.rings[1].radius, 2.5f);
  EXPECT_FALSE(probe.rings[1].marker);
  // The text before the colon is a path and the rest a method with its argument: the probe on
  // Child, not this one, notes "add 7".
  probe.onClick.Invoke();
  EXPECT_EQ(ProbeAt(*child).hits, (std::vector<std::string>{"add 7"}));
}

TEST_F(TemplateBuildTest, ErrorsNameFileLineAndWhatIsWrong) {
  // The message is looked for as a part of the whole error, so most cases leave out the front of
  // the path.
  struct Case {
    std::string xml;
    std::string message;
  };
  const Case cases[] = {
      {"<Node>\n<Probe>\n</Node>", "Templates/Test/Inline.xml:3: "},
      {"<Node>\n<Nope/>\n</Node>", "Templates/Test/Inline.xml:2: unknown component 'Nope'"},
      {"<Node>\n\n<Probe sped='1'/></Node>",
       "Templates/Test/Inline.xml:3: unknown field 'sped' of Probe"},
      {"<Node><Probe\nspeed='fast'/></Node>",
       "Templates/Test/Inline.xml:2: field 'speed' of Probe"},
      {"<Node><Probe small='300'/></Node>",
       "Inline.xml:1: field 'small' of Probe: number out of range"},
      {"<Node><Probe motion='Fly'/></Node>",
       "Inline.xml:1: field 'motion' of Probe: no value named 'Fly'"},
      {"<Node><Probe offset='1 2'/></Node>",
       "Inline.xml:1: field 'offset' of Probe: '1 2' needs 3 numbers"},
      {"<Node><Probe tint='red'/></Node>", "Inline.xml:1: field 'tint' of Probe"},
      {"<Node><Probe wind='3'/></Node>", "Inline.xml:1: field 'wind' of Probe"},
      {"<Node><Probe>\n<rings>\n<Ring score='x'/></rings></Probe></Node>",
       "Inline.xml:3: field 'score' of the record"},
      {"<Node>\n<Probe target='Missing'/></Node>",
       "Inline.xml:2: field 'target' of Probe: no node 'Missing'"},
      {"<Node><Probe buddy='Child'/><Node name='Child'/></Node>",
       "Inline.xml:1: field 'buddy' of Probe: no Probe on 'Child'"},
      {"<Node>\n<Probe onClick='Nope'/></Node>",
       "Inline.xml:2: field 'onClick' of Probe: no method 'Nope' here or above"},
      {"<Node><Probe onClick='Add(x)'/></Node>", "Inline.xml:1: field 'onClick' of Probe"},
      {"<Node><Probe onClick='Hit(1)'/></Node>",
       "Inline.xml:1: field 'onClick' of Probe: Hit takes no argument"},
      {"<Node>\n<Use template='Test/Button'>\n<Node at='Nope'/></Use></Node>",
       "Inline.xml:3: no node 'Nope' in Button"},
      {"<Node>\n<Use template='Test/Nope'/></Node>", "Inline.xml:2: no template 'Test/Nope'"},
      {"<Node><Node at='X'/></Node>", "Inline.xml:1: unknown attribute 'at' of <Node>"},
      {"<Node\nlayer='40'/>", "Inline.xml:2: attribute 'layer': a layer is 0 to 31"},
      {"<Node>\n<Use name='X'/></Node>", "Inline.xml:2: <Use> names no template"},
      {"<Scene/>", "Inline.xml:1: a template is one <Node> or <Use>, not <Scene>"},
      {"<Node><Wind/></Node>", "Inline.xml:1: 'Wind' is not a component"},
      {"<Node>\n<Use template='Test/BrokenOuter'/></Node>",
       "Templates/Test/BrokenInner.xml:2: field 'speed'"},
      {"<Node><Use template='Test/Cycle'/></Node>",
       "Templates/Test/Cycle.xml:1: templates include each other: Test/Cycle > Test/Cycle"},
  };
  // Makes Wind a known class that is not a component. Unregistered, it would be reported as
  // unknown, and the case for "is not a component" would not be reached.
  Classes::Register<Wind>("Wind");
  for (const Case& c : cases) {
    EXPECT_THAT(ErrorOf(c.xml), testing::HasSubstr(c.message)) << c.xml;
  }
  EXPECT_EQ(holder_->ChildCount(), 0) << "a broken template adds nothing";
}

TEST_F(TemplateBuildTest, ABoundFieldFindsItsOwnNodeUnlessATemplatePointsElsewhere) {
  // Holds exactly one Label, two levels below Row, so a search by bare name has a single answer.
  // Buddy, Left and Row are direct children of the node that has the Bound.
  constexpr std::string_view kTree =
      "<Node name='Buddy'><Probe/></Node><Node name='Left'/>"
      "<Node name='Row'><Node name='Leaf'/><Node name='Right'/><Node name='Deep'>"
      "<Node name='Label'/></Node></Node>";
  Node& own = Built(fmt::format("<Node><Bound/>{}</Node>", kTree));
  const Bound& bound = *own.GetComponent<Bound>();
  EXPECT_EQ(bound.label.Get(), own.Find("Row/Deep/Label").Get()) << "found by its name, deep";
  EXPECT_EQ(bound.leaf.Get(), own.Find("Row/Leaf").Get());
  EXPECT_EQ(bound.probe.Get(), own.Find("Buddy")->GetComponent<Probe>().Get());
  ASSERT_EQ(bound.pair.size(), 2u);
  // The first step of a bound path is looked for at any depth: Deep lies inside Row, and Label is
  // then taken as its child.
  EXPECT_EQ(bound.pair[1].Get(), own.Find("Row/Deep/Label").Get()) << "a path from a name";

  // A template's value wins, and its own path need not exist then.
  Node& moved = Built(
      "<Node><Bound Label='Row/Leaf' leaf='Left'/><Node name='Buddy'><Probe/></Node>"
      "<Node name='Left'/><Node name='Row'><Node name='Leaf'/><Node name='Deep'><Node "
      "name='Label'/>"
      "</Node></Node></Node>");
  EXPECT_EQ(moved.GetComponent<Bound>()->label.Get(), moved.Find("Row/Leaf").Get());
  // Row/Leaf exists here as well, so finding Left shows that the template's value replaces the
  // field's own path.
  EXPECT_EQ(moved.GetComponent<Bound>()->leaf.Get(), moved.Find("Left").Get());

  // Inside an include, the path is the included component's; the user's override wins there.
  Node& used = Built("<Node><Use template='Test/Bound'><Bound leaf='Row/Right'/></Use></Node>");
  // Child(0) is the top of the include, and both the default name and the overriding path are
  // resolved below it. The override sets leaf alone, so the 3 checked below comes from the
  // included template.
  const Bound& included = *used.Child(0)->GetComponent<Bound>();
  EXPECT_EQ(included.label.Get(), used.Child(0)->Find("Row/Deep/Label").Get());
  EXPECT_EQ(included.leaf.Get(), used.Child(0)->Find("Row/Right").Get());
  EXPECT_EQ(included.speed, 3);

  struct Case {
    std::string xml, message;
  };
  // The cases are a name met nowhere, a name met twice (the one in kTree and the one added), a
  // path whose first step is missing, and one whose second step is. Those two set Label to Buddy
  // so that Label's own search does not fail first. In the last, the user renames a node that the
  // include binds to, and the error names the include's file.
  const Case broken[] = {
      {"<Node>\n<Bound/><Node name='Row'><Node name='Leaf'/></Node></Node>",
       "Inline.xml:2: field 'Label' of Bound: no node 'Label' below Inline"},
      {fmt::format("<Node>\n<Bound/>{}<Node name='Label'/></Node>", kTree),
       "Inline.xml:2: field 'Label' of Bound: 2 nodes named 'Label' below Inline: give a path"},
      {"<Node>\n<Bound Label='Buddy'/><Node name='Buddy'/></Node>",
       "Inline.xml:2: field 'leaf' of Bound: no node 'Row' below Inline"},
      {"<Node>\n<Bound Label='Buddy'/><Node name='Buddy'/><Node name='Row'/></Node>",
       "Inline.xml:2: field 'leaf' of Bound: no node 'Row/Leaf'"},
      {"<Node>\n<Use template='Test/Bound'><Node at='Row/Leaf' name='Moved'/></Use></Node>",
       "Templates/Test/Bound.xml:2: field 'leaf' of Bound: no node 'Row/Leaf'"},
  };
  for (const Case& c : broken) {
    EXPECT_THAT(ErrorOf(c.xml), testing::HasSubstr(c.message)) << c.xml;
  }
}

TEST_F(TemplateBuildTest, ARequiredFieldMaySetAnywhereInTheIncludesButNotBeLeftOut) {
  // Left out: the component's own line is named, and nothing is built.
  EXPECT_THAT(ErrorOf("<Node>\n<Needy speed='2'/></Node>"),
              testing::HasSubstr("Templates/Test/Inline.xml:2: Needy needs its field 'part'"));
  // The line reported is that of the component inside the included file, though the build began
  // from the inline text.
  EXPECT_THAT(ErrorOf("<Node>\n<Use template='Test/Needy'/></Node>"),
              testing::HasSubstr("Templates/Test/Needy.xml:3: Needy needs its field 'part'"));
  EXPECT_EQ(holder_->ChildCount(), 0);
  // Set by the template's user, or by the template itself, it builds.
  Node& overridden = Built("<Node><Use template='Test/Needy'><Needy part='Part'/></Use></Node>");
  Needy* needy = overridden.Child(0)->GetComponent<Needy>().Get();
  ASSERT_NE(needy, nullptr);
  EXPECT_EQ(needy->part.Get(), overridden.Child(0)->Find("Part").Get());
  // The override sets only part, so speed keeps the included template's value.
  EXPECT_EQ(needy->speed, 1);
  Node& own = Built("<Node><Needy part='Child'/><Node name='Child'/></Node>");
  EXPECT_TRUE(own.GetComponent<Needy>()->part);
}

TEST_F(TemplateBuildTest, AMissingOrBrokenTemplateInstantiatesNothing) {
  // The count runs on across tests, so only the difference is compared.
  const int missing = Log::MissingCount();
  EXPECT_FALSE(Scenes::Instantiate("Test/Nowhere", holder_));
  EXPECT_FALSE(Scenes::Instantiate("Test/BrokenInner", holder_));
  EXPECT_EQ(holder_->ChildCount(), 0);
  // The broken template is logged twice, first with its parse error and then as missing. Two
  // failures thus give three errors, while the missing count rises by two.
  EXPECT_THAT(errors_, testing::ElementsAre(
                           "missing template Test/Nowhere",
                           testing::StartsWith("Templates/Test/BrokenInner.xml:2: field 'speed'"),
                           "missing template Test/BrokenInner"));
  EXPECT_EQ(Log::MissingCount(), missing + 2);
}

TEST_F(TemplateBuildTest, ASceneIsBuiltInFileOrderWithReferencesAcrossRoots) {
  std::shared_ptr<const TemplateDoc> doc = ParseScene("TestOrder");
  ASSERT_TRUE(doc);
  Scene scene("TestOrder");
  ASSERT_TRUE(BuildScene(*doc, scene));
  ASSERT_EQ(scene.Roots().size(), 3u);
  const Node& first = *scene.Roots()[0];
  const Node& second = *scene.Roots()[1];
  const Node& third = *scene.Roots()[2];
  EXPECT_EQ(second.Name(), "Second");
  // The first root refers to a probe in the third, so references can be filled in only once all
  // the roots exist.
  EXPECT_EQ(ProbeAt(first).buddy, &ProbeAt(third));
  EXPECT_EQ(ProbeAt(third).target, first.Child(0));
  EXPECT_EQ(ProbeAt(second, "Label").target, &second);
  // All five probes are constructed before the first OnCreated, and the labels in the later lines
  // show that fields are set by the time that hook runs.
  EXPECT_EQ(Hooks(),
            (std::vector<std::string>{"made", "made", "made", "made", "made", "created 1",
                                      "created 2", "created 3", "created caption", "created 4"}));
}

TEST_F(TemplateBuildTest, ALoadedScenesObjectsAreAllCreatedBeforeAnyStarts) {
  Scenes::Load("TestOrder");
  // The first frame brings the scene in near its end, giving five "made" and five "created" lines.
  // OnStarted comes in the second frame, in the same order, for fifteen lines in all.
  Loop::Frame(1 / 30.0f);
  ASSERT_EQ(Scenes::CurrentName(), "TestOrder");
  Loop::Frame(1 / 30.0f);
  const std::vector<std::string> made(5, "made");
  std::vector<std::string> expected = made;
  for (const char* label : {"1", "2", "3", "caption", "4"})
    expected.push_back(std::string("created ") + label);
  for (const char* label : {"1", "2", "3", "caption", "4"})
    expected.push_back(std::string("started ") + label);
  EXPECT_EQ(Hooks(), expected);
  EXPECT_EQ(ProbeAt(*Scenes::Current().Roots()[0]).buddy, &ProbeAt(*Scenes::Current().Roots()[2]));
}

}  // namespace
}  // namespace brisvane::test
