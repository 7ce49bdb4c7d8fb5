#pragma once
// Scene and template files: XML node trees under content/Scenes and content/Templates. Parsing can
// run ahead of building, so background loads read while the old scene still runs. A malformed file
// is reported with file, line and what is wrong.

#include <memory>
#include <string_view>

namespace brisvane {

class Node;
class Scene;

// A parsed file, with its includes resolved; shared, immutable.
class TemplateDoc;

// Parses content/Scenes/NAME.xml; nullptr (logged) when it is missing or broken.
std::shared_ptr<const TemplateDoc> ParseScene(std::string_view name);
// Parses content/Templates/NAME.xml; cached.
std::shared_ptr<const TemplateDoc> ParseTemplate(std::string_view name);

// Builds the scene's roots in file order, sets every field, then wakes them (SceneGraph::Awaken).
void BuildScene(const TemplateDoc& doc, Scene& scene);
// Builds a template's tree under parent (a root of the current scene when null) and wakes it.
Node* BuildTemplate(const TemplateDoc& doc, Node* parent);

}  // namespace brisvane
