#pragma once
// Scene and template files: XML node trees under content/Scenes and content/Templates. Parsing can
// run ahead of building, so background loads read while the old scene still runs. A malformed file
// is reported with file, line and what is wrong.
//
// A scene file is a <Scene> of roots; a template file is one node, named after the file unless it
// says otherwise. Template names are paths under content/Templates without ".xml".
//
//   <Scene>
//     <Node name="Main Camera" position="0 1.6 -10" rotation="10 0 0">
//       <Camera fieldOfView="30" clearColor="#0f1720"/>
//     </Node>
//     <Use template="UIPanel/UIPause" name="Pause" active="false">
//       <UIPauseSingle PanelSubPause="Sub/Pause"/>
//       <Node at="Sub/Resume"> <Button onClick="OnResumeBtnClick"/> </Node>
//     </Use>
//   </Scene>
//
// <Node> takes name, tag, layer (0 to 31), active, position, rotation (Euler degrees) and scale
// (three numbers, or one for all). Inside it come its components, then its children (<Node> and
// <Use>), each in file order. A component is written as its registered class; its attributes and
// child elements set its fields by name, and enabled="false" disables it.
//
// Values: numbers; true/false; text; vectors and rotations "1 2 3", where one number fills all;
// colours "#rrggbb" or "#rrggbbaa"; enumerations by name. An array is "a, b, c", or one child
// element per item, whatever its name: <Rings><Ring radius="1" score="10"/><Ring .../></Rings>.
// Items with commas in them take the element form. A record is an element whose attributes and
// children set its fields: <Wind speed="3"/>. A long text may be an element too: <Info>...</Info>.
// A node is named by its path from the component's node ("Child/Leaf", "..", "../Sibling") or,
// with a leading '/', from the top of the file (a scene's root by name first; a template's root).
// A component is named by its node's path: the first component of the field's class there.
// "" is none. A callback is "Method" or "Method(argument)", on the nearest component upwards that
// has that method, or "path:Method(argument)" on the node at path. Paths never leave the tree
// being built, so every reference is checked when the file is.
//
// <Use template="NAME"> builds that template in place, and its own attributes override those of
// the template's root. Inside a <Use>, a component sets the fields of the root's component of that
// class, or adds one when the root has none; <Node at="path"> does the same for a node inside the
// template, and nests; <Node name=...> and <Use> add children. A template file may itself be a
// <Use>. Fields set again replace the included values, except that records keep what is not set.

#include <memory>
#include <stdexcept>
#include <string_view>

namespace brisvane {

class Node;
class Scene;

// A template that cannot be read or built; the message begins with "file:line: ".
class TemplateError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A parsed file, with its includes resolved; shared, immutable.
class TemplateDoc;

// Parses content/Scenes/NAME.xml; nullptr (logged) when it is missing or broken.
std::shared_ptr<const TemplateDoc> ParseScene(std::string_view name);
// Parses content/Templates/NAME.xml; cached. Safe to call from a loading thread.
std::shared_ptr<const TemplateDoc> ParseTemplate(std::string_view name);

// Builds the scene's roots in file order, sets every field, then wakes them (SceneGraph::Awaken).
// On an error (logged) the scene is left as it was and false is returned.
bool BuildScene(const TemplateDoc& doc, Scene& scene);
// Builds a template's tree under parent (a root of the current scene when null) and wakes it;
// nullptr (logged) on an error.
Node* BuildTemplate(const TemplateDoc& doc, Node* parent);

}  // namespace brisvane
