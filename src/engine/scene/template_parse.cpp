// Reading scene and template files into TemplateDocs, with their includes.

#include <algorithm>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>

#include "engine/core/content_cache.h"
#include "engine/core/convert.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/scene/class_info.h"
#include "engine/scene/template_doc.h"

namespace brisvane {
namespace {

// Deeper trees are refused rather than risk the stack.
constexpr int kMaxDepth = 64;

// The templates being parsed on this thread, outermost first, to refuse an include cycle.
thread_local std::vector<std::string> includeStack;

// The templates read, by path; a scene change lets go of those that nothing built still holds.
class TemplateCache final : public ContentCaches {
 public:
  // Hands out a shared copy, so a doc stays alive for its holder even if Forget drops the entry.
  std::shared_ptr<const TemplateDoc> Find(const std::string& key) {
    std::lock_guard lock(mutex_);
    auto it = docs_.find(key);
    return it != docs_.end() ? it->second : nullptr;
  }
  std::shared_ptr<const TemplateDoc> Add(const std::string& key,
                                         std::shared_ptr<const TemplateDoc> doc) {
    std::lock_guard lock(mutex_);
    // emplace keeps an entry that is already there. If two threads parsed the same file at once,
    // the later one drops its own doc and both go on with the first.
    return docs_.emplace(key, std::move(doc)).first->second;
  }

 private:
  void Forget() override {
    std::lock_guard lock(mutex_);
    std::erase_if(docs_, [](const auto& entry) { return Unheld(entry.second); });
  }

  // Guards docs_ for loading threads. It is not held while a file is parsed, as parsing an include
  // comes back to Find and Add.
  std::mutex mutex_;
  std::map<std::string, std::shared_ptr<const TemplateDoc>, std::less<>> docs_;
};

TemplateCache& Cache() {
  static TemplateCache cache;
  return cache;
}

// Declared ahead because the calls go round: LoadTemplate, ParseDoc, Parser::ParseNode, Include,
// and LoadTemplate again for the included file.
std::shared_ptr<const TemplateDoc> LoadTemplate(std::string_view name);

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  // Binary, so that the bytes are not translated on the way in. Only a file that cannot be opened
  // gives nullopt; an empty one gives empty text.
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return std::move(text).str();
}

// "UIPanel/UIPause" gives "UIPause"; a name without a slash is returned whole.
std::string_view LastSegment(std::string_view name) {
  size_t slash = name.rfind('/');
  return slash == std::string_view::npos ? name : name.substr(slash + 1);
}

// Turns the elements of one file into DocNodes. Each included file gets a Parser of its own, with
// its own source for messages.
class Parser {
 public:
  explicit Parser(const DocSource& source) : source_(source) {}

  // A <Node> or <Use>; `overriding` is true inside a <Use>, where <Node at> opens a node.
  DocNode ParseNode(pugi::xml_node element, bool overriding, int depth) {
    DocNode doc;
    doc.line = source_.LineOf(element);
    // Depth starts at 1 in every file, so 64 levels pass and the 65th fails; an included template
    // counts afresh.
    if (depth > kMaxDepth) source_.Fail(doc.line, "nodes nested too deep");
    std::string_view kind = element.name();
    bool isUse = kind == "Use";
    for (pugi::xml_attribute attribute : element.attributes()) {
      std::string_view name = attribute.name();
      std::string_view value = attribute.value();
      try {
        if (name == "name") {
          doc.name = std::string(value);
        } else if (name == "tag") {
          doc.tag = std::string(value);
        } else if (name == "layer") {
          doc.layer = ParseInt(value);
          // Thrown as a ConvertError so that the catch below adds the attribute's name and line. 0
          // and 31 pass, 32 does not.
          if (*doc.layer < 0 || *doc.layer > 31) throw ConvertError("a layer is 0 to 31");
        } else if (name == "active") {
          doc.active = ParseBool(value);
        } else if (name == "position") {
          doc.position = ParseVector(value);
        } else if (name == "rotation") {
          doc.rotation = ParseVector(value);
        } else if (name == "scale") {
          doc.scale = ParseVector(value);
        } else if (name == "template" && isUse) {
          // Loads the included file at once, so a finished doc already holds its whole chain of
          // includes.
          doc.use = Include(value, doc.line);
        } else if (name == "at" && overriding && !isUse) {
          doc.at = value;
          if (Trim(value).empty()) throw ConvertError("an empty path");
        } else {
          source_.Fail(source_.LineOf(attribute, doc.line),
                       fmt::format("unknown attribute '{}' of <{}>", name, kind));
        }
      } catch (const ConvertError& error) {
        source_.Fail(source_.LineOf(attribute, doc.line),
                     fmt::format("attribute '{}': {}", name, error.what()));
      }
    }
    if (isUse && !doc.use) source_.Fail(doc.line, "<Use> names no template");
    // A plain new <Node> inside a <Use> turns this off again for its own children: there is
    // nothing included in it to open.
    bool inside = isUse || !doc.at.empty();  // children may open nodes with `at`
    for (pugi::xml_node child : element.children()) {
      if (child.type() != pugi::node_element) {
        // parse_default drops blank text between elements, so indentation does not end up here.
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
          source_.Fail(source_.LineOf(element), fmt::format("text inside <{}>", kind));
        }
        continue;
      }
      std::string_view childKind = child.name();
      // Every other element is taken for a component. The two kinds go to separate lists, so Fill
      // makes a node's components before its children even where the file mixes them.
      if (childKind == "Node" || childKind == "Use") {
        doc.children.push_back(ParseNode(child, inside, depth + 1));
      } else {
        doc.components.push_back(ParseComponent(child));
      }
    }
    return doc;
  }

  // Checks the class and `enabled` only; field names and values are checked when a tree is built.
  // The stored element is a handle into the source's XML, which the TemplateDoc keeps alive.
  DocComponent ParseComponent(pugi::xml_node element) {
    int line = source_.LineOf(element);
    const ClassInfo* info = ClassInfo::Find(element.name());
    if (info == nullptr) source_.Fail(line, fmt::format("unknown component '{}'", element.name()));
    if (!info->IsComponent())
      source_.Fail(line, fmt::format("'{}' is not a component", info->Name()));
    DocComponent doc{info, element, line, std::nullopt};
    // Without the attribute `enabled` stays unset, so an override that does not mention it leaves
    // the component's state alone.
    if (pugi::xml_attribute enabled = element.attribute("enabled")) {
      auto value = TryParseBool(enabled.value());
      if (!value)
        source_.Fail(line, fmt::format("enabled: '{}' is not true or false", enabled.value()));
      doc.enabled = *value;
    }
    return doc;
  }

 private:
  // "2" gives (2, 2, 2) and "1 2 3" gives each in turn; "1 2" throws. Repeated spaces make empty
  // parts, which are skipped.
  static glm::vec3 ParseVector(std::string_view text) {
    std::vector<float> numbers;
    for (std::string_view part : Split(Trim(text), ' ')) {
      if (!part.empty()) numbers.push_back(ParseFloat(part));
    }
    if (numbers.size() == 1) return glm::vec3(numbers[0]);
    if (numbers.size() != 3) throw ConvertError(fmt::format("'{}' needs 3 numbers", text));
    return {numbers[0], numbers[1], numbers[2]};
  }

  std::shared_ptr<const TemplateDoc> Include(std::string_view name, int line) {
    // Must come before LoadTemplate: a template still being parsed is not in the cache yet, so a
    // cycle would recurse without end. If A includes B and B includes A, the stack holds A and B,
    // and the message reads "A > B > A".
    if (std::ranges::find(includeStack, name) != includeStack.end()) {
      std::string chain;
      for (const std::string& outer : includeStack) chain += outer + " > ";
      source_.Fail(line, fmt::format("templates include each other: {}{}", chain, name));
    }
    std::shared_ptr<const TemplateDoc> doc = LoadTemplate(name);
    // Null means only that there is no file. A broken include has already thrown, with its own
    // file and line.
    if (!doc) source_.Fail(line, fmt::format("no template '{}'", name));
    return doc;
  }

  const DocSource& source_;
};

// A template from the cache or its file; nullptr when there is no file. Throws TemplateError.
std::shared_ptr<const TemplateDoc> LoadTemplate(std::string_view name) {
  std::string file = fmt::format("Templates/{}.xml", name);
  // Keyed by the whole path, so that a template of another content folder is not taken for it.
  const std::string key = Paths::Content(file).string();
  if (std::shared_ptr<const TemplateDoc> cached = Cache().Find(key)) return cached;
  // An empty name counts as a missing template, without looking for a file called ".xml".
  std::optional<std::string> text = name.empty() ? std::nullopt : ReadFile(Paths::Content(file));
  if (!text) return nullptr;
  includeStack.emplace_back(name);
  std::shared_ptr<const TemplateDoc> doc;
  try {
    doc = ParseDoc(name, std::move(file), std::move(*text), false);
  } catch (...) {
    // The stack lives as long as the thread. A name left on it after an error would make a later
    // include of that template look like a cycle.
    includeStack.pop_back();
    throw;
  }
  includeStack.pop_back();
  // Returns the cached doc, which may be another thread's.
  return Cache().Add(key, std::move(doc));
}

}  // namespace

void ReportBroken(std::string_view kind, std::string_view name, const TemplateError& error) {
  Log::Error(error.what());
  Log::Missing(kind, name);
}

int DocSource::LineAt(ptrdiff_t offset) const {
  auto after = std::upper_bound(lineStarts.begin(), lineStarts.end(), static_cast<size_t>(offset));
  return static_cast<int>(after - lineStarts.begin());
}

int DocSource::LineOf(pugi::xml_attribute attribute, int fallback) const {
  const char* value = attribute.value();
  // A value that does not point into the text, such as pugixml's shared empty string, has no
  // offset to look up.
  if (value < text.data() || value > text.data() + text.size()) return fallback;
  return LineAt(value - text.data());
}

int DocSource::LineOf(pugi::xml_node element) const {
  ptrdiff_t offset = element.offset_debug();
  return offset < 0 ? 0 : LineAt(offset);
}

void DocSource::Fail(int line, std::string_view what) const {
  throw TemplateError(fmt::format("{}:{}: {}", file, line, what));
}

std::shared_ptr<const TemplateDoc> ParseDoc(std::string_view name, std::string file,
                                            std::string text, bool scene) {
  // On the heap from the start, because the XML nodes and attribute values point into it and must
  // stay valid once the doc takes it over.
  auto source = std::make_shared<DocSource>();
  source->file = std::move(file);
  source->text = std::move(text);
  // Gathered before parsing, which rewrites the text in place as it decodes entities and line
  // ends.
  source->lineStarts.push_back(0);
  for (size_t i = 0; i < source->text.size(); ++i) {
    if (source->text[i] == '\n') source->lineStarts.push_back(i + 1);
  }
  // In place, so that attribute values point into the text and know their line.
  pugi::xml_parse_result result = source->xml.load_buffer_inplace(
      source->text.data(), source->text.size(), pugi::parse_default, pugi::encoding_utf8);
  if (!result) source->Fail(source->LineAt(result.offset), result.description());

  auto doc = std::make_shared<TemplateDoc>();
  doc->name = name;
  doc->scene = scene;
  Parser parser(*source);
  pugi::xml_node top = source->xml.document_element();
  std::string_view kind = top.name();
  int line = source->LineOf(top);
  if (scene) {
    if (kind != "Scene") source->Fail(line, fmt::format("a scene is a <Scene>, not <{}>", kind));
    if (top.first_attribute()) source->Fail(line, "<Scene> takes no attributes");
    for (pugi::xml_node child : top.children()) {
      if (child.type() != pugi::node_element) continue;
      std::string_view childKind = child.name();
      if (childKind != "Node" && childKind != "Use") {
        source->Fail(source->LineOf(child),
                     fmt::format("a scene holds <Node> and <Use>, not <{}>", childKind));
      }
      // Not overriding: a root has no included tree around it, so `at` is refused here.
      doc->roots.push_back(parser.ParseNode(child, false, 1));
    }
  } else {
    if (kind != "Node" && kind != "Use") {
      source->Fail(line, fmt::format("a template is one <Node> or <Use>, not <{}>", kind));
    }
    doc->roots.push_back(parser.ParseNode(top, false, 1));
    // Since a template's root always ends up with a name, a <Use> without one gives its node the
    // included root's name.
    if (!doc->roots[0].name) doc->roots[0].name = std::string(LastSegment(name));
  }
  doc->source = std::move(source);
  return doc;
}

std::shared_ptr<const TemplateDoc> ParseScene(std::string_view name) {
  std::string file = fmt::format("Scenes/{}.xml", name);
  // Scenes are read and parsed anew on every call; only the templates they include come from the
  // cache.
  std::optional<std::string> text = ReadFile(Paths::Content(file));
  if (!text) {
    Log::Missing("scene", name);
    return nullptr;
  }
  try {
    return ParseDoc(name, std::move(file), std::move(*text), true);
  } catch (const TemplateError& error) {
    ReportBroken("scene", name, error);
    return nullptr;
  }
}

// Turns errors into a log entry and nullptr for outside callers. Include calls LoadTemplate
// instead, so that a broken template also fails the file that includes it.
std::shared_ptr<const TemplateDoc> ParseTemplate(std::string_view name) {
  try {
    std::shared_ptr<const TemplateDoc> doc = LoadTemplate(name);
    if (!doc) Log::Missing("template", name);
    return doc;
  } catch (const TemplateError& error) {
    ReportBroken("template", name, error);
    return nullptr;
  }
}

}  // namespace brisvane
