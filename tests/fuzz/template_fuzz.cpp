// Feeds arbitrary text to the template reader and builds whatever it accepts. The first byte
// chooses between a scene and a template. Two templates on disk can be included: "Fuzz/Button",
// whose fields and nodes an input may override, and "Fuzz/Loop", which includes itself.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/scene/class_info.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/template_doc.h"

namespace brisvane {
namespace {

// The jump from 1 to 7 leaves numbers between the named kinds that belong to none of them.
BRISVANE_ENUM(FuzzKind, A = 0, B, C = 7)

struct FuzzRecord {
  int score = 0;
  Ref<Node> node;
  std::vector<glm::vec2> points;
  static void Describe(Class<FuzzRecord>& c) {
    // These strings are the names a template uses, as in the score and node attributes of the r
    // element in Button.xml.
    c.Field("score", &FuzzRecord::score)
        .Field("node", &FuzzRecord::node)
        .Field("points", &FuzzRecord::points);
  }
};

class FuzzPart : public Component {
 public:
  static void Describe(Class<FuzzPart>& c) {
    c.Field("b", &FuzzPart::b)
        .Field("i", &FuzzPart::i)
        .Field("u", &FuzzPart::u)
        .Field("f", &FuzzPart::f)
        .Field("d", &FuzzPart::d)
        .Field("s", &FuzzPart::s)
        .Field("v", &FuzzPart::v)
        .Field("q", &FuzzPart::q)
        .Field("c", &FuzzPart::c)
        .Field("k", &FuzzPart::k)
        .Field("r", &FuzzPart::r)
        .Field("list", &FuzzPart::list)
        .Field("node", &FuzzPart::node)
        .Field("part", &FuzzPart::part)
        .Field("call", &FuzzPart::call)
        .Action("Go", &FuzzPart::Go)
        .Action("Set", &FuzzPart::Set);
  }
  void Go() {}
  void Set(int) {}
  bool b = false;
  int32_t i = 0;
  uint8_t u = 0;
  float f = 0;
  double d = 0;
  std::string s;
  glm::vec4 v{0};
  glm::quat q{1, 0, 0, 0};
  Color c;
  FuzzKind k = FuzzKind::A;
  FuzzRecord r;
  // Records in a list hold a node reference and a list of points themselves, so an input can nest
  // compound values.
  std::vector<FuzzRecord> list;
  Ref<Node> node;
  Ref<FuzzPart> part;
  std::vector<Callback> call;
};

namespace fs = std::filesystem;

// Kept outside WriteTemplates because the exit handler there is a plain function pointer and can
// capture nothing.
fs::path contentRoot;

// A content folder of its own, made once and removed when the fuzzer ends.
void WriteTemplates() {
  // mkdtemp overwrites the six X's in place, so the pattern must be a writable string.
  std::string pattern = (fs::temp_directory_path() / "brisvane-fuzz-XXXXXX").string();
  fs::path root = contentRoot = mkdtemp(pattern.data());
  std::atexit([] {
    // With an error code, remove_all reports a failed deletion there instead of throwing during
    // exit.
    std::error_code ignored;
    fs::remove_all(contentRoot, ignored);
  });
  fs::create_directories(root / "Templates" / "Fuzz");
  // The temporary stream closes at the end of the statement, so the text is on disk before
  // anything reads it.
  std::ofstream(root / "Templates/Fuzz/Button.xml") << R"(<Node name="Button" tag="Button">
  <Part i="1" s="button" node="Label" part="Label" call="Go"/>
  <Node name="Label"><Part f="0.5" node=".."><r score="1" node="/"/></Part></Node>
</Node>
)";
  std::ofstream(root / "Templates/Fuzz/Loop.xml") << R"(<Use template="Fuzz/Loop"/>)";
  Paths::SetContentRoot(root);
}

}  // namespace
}  // namespace brisvane

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace brisvane;
  // Runs once, on the first input: the classes and the two templates must be there before any text
  // that names them is parsed.
  static const bool ready = [] {
    Classes::Register<FuzzPart>("Part");
    Classes::Register<FuzzRecord>("Record");
    Log::SetSink([](LogChannel, std::string_view) {});
    WriteTemplates();
    return true;
  }();
  (void)ready;
  if (size == 0) return 0;
  // An odd first byte means a scene, an even one a template: 49 gives a scene, 48 a template.
  bool scene = data[0] % 2 == 1;
  std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  std::shared_ptr<const TemplateDoc> doc;
  try {
    doc = ParseDoc("Fuzz", "Templates/Fuzz.xml", std::move(text), scene);
  } catch (const TemplateError&) {
    // A refused text is a normal end. Other exceptions, and whatever the building below throws,
    // leave this function and fail the run.
    return 0;
  }
  // Each input builds into a new scene, which is destroyed on return, so no nodes pass from one
  // input to the next.
  Scene target("Fuzz");
  if (scene) {
    BuildScene(*doc, target);
  } else {
    BuildTemplate(*doc, target.CreateNode("Holder"));
  }
  return 0;
}
