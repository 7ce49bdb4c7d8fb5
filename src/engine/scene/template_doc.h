#pragma once
// The parsed form of a scene or template file, shared by the reader, the builder and the fuzzer.
// Only template*.cpp include it: it brings in pugixml.

#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/template.h"

namespace brisvane {

class ClassInfo;

// One file's text and XML tree.
struct DocSource {
  std::string file;  // as messages name it: "Templates/UIPanel/UIPause.xml"
  std::string text;
  pugi::xml_document xml;
  std::vector<size_t> lineStarts;  // the offset of every line in text

  int LineOf(pugi::xml_node element) const;
  // The line of an attribute's value; `fallback` (its element's) when that is unknown.
  int LineOf(pugi::xml_attribute attribute, int fallback) const;
  int LineAt(ptrdiff_t offset) const;
  [[noreturn]] void Fail(int line, std::string_view what) const;
};

struct DocComponent {
  const ClassInfo* info;
  pugi::xml_node element;  // its attributes and child elements set fields
  int line;
  std::optional<bool> enabled;
};

// A <Node>, a <Use>, or inside a <Use> a <Node at="path"> that opens an existing node.
struct DocNode {
  int line = 0;
  std::string at;
  std::shared_ptr<const TemplateDoc> use;
  std::optional<std::string> name, tag;
  std::optional<int> layer;
  std::optional<bool> active;
  std::optional<glm::vec3> position, rotation, scale;
  std::vector<DocComponent> components;
  std::vector<DocNode> children;
};

class TemplateDoc {
 public:
  std::string name;  // the template's or scene's
  std::shared_ptr<const DocSource> source;
  std::vector<DocNode> roots;  // a scene's roots in file order, or a template's one root
  bool scene = false;
};

// Logs what is wrong, then counts the template or scene as missing, which the driver fails on.
void ReportBroken(std::string_view kind, std::string_view name, const TemplateError& error);

// Parses a file's text; throws TemplateError. `name` is the template's name (its root's default
// name), or the scene's; `file` is what messages call the file.
std::shared_ptr<const TemplateDoc> ParseDoc(std::string_view name, std::string file,
                                            std::string text, bool scene);

}  // namespace brisvane
