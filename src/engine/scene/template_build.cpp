// Building scenes and templates from TemplateDocs: the tree first, in file order, then every
// field, so that references find any node of the file; then the tree wakes.

#include <map>
#include <set>

#include "engine/core/log.h"
#include "engine/scene/class_info.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/template_doc.h"

namespace brisvane {

// The top of the file that a value was written in: a template's root, or a scene's roots.
struct FileTop {
  // Where a leading '/' starts in a template's tree; null when `roots` is used instead.
  Node* root = nullptr;
  // BuildScene's own vector, still growing while the trees are filled. A '/' path finds every root
  // only after the last Fill, so field reading waits until then.
  const std::vector<std::unique_ptr<Node>>* roots = nullptr;
};

struct FieldContext {
  const DocSource* source;
  Node* node;  // the node whose component holds the field
  FileTop top;
};

namespace {

// Looks at direct children only. Where siblings share a name, the first in child order wins.
Node* ChildNamed(const Node& node, std::string_view name) {
  for (const auto& child : node.Children()) {
    if (child->Name() == name) return child.get();
  }
  return nullptr;
}

// The node at a path from `from` (see template.h), or nullptr.
Node* Resolve(Node* from, std::string_view path, const FileTop& top) {
  // With no steps to take, the start is the answer: an empty path gives `from` itself.
  Node* at = from;
  path = Trim(path);
  if (path.starts_with('/')) {
    path.remove_prefix(1);
    at = top.root;
    // In a scene the first step names a root: "/Panel/Leaf" takes "Panel" here and leaves "/Leaf",
    // whose empty first step the loop below skips. A template has one root, so its '/' already
    // stands for that root and its name is not written.
    if (top.roots != nullptr) {
      std::string_view first = path.substr(0, path.find('/'));
      path.remove_prefix(first.size());
      at = nullptr;
      for (const auto& root : *top.roots) {
        if (root->Name() == first) {
          at = root.get();
          break;
        }
      }
    }
  }
  for (std::string_view step : Split(path, '/')) {
    if (at == nullptr) break;
    if (step.empty() || step == ".") continue;
    // The tree is attached to a parent or scene only after its fields are set, so ".." above its
    // root yields null and the path fails.
    at = step == ".." ? at->Parent() : ChildNamed(*at, step);
  }
  return at;
}

// Every node named `name` below `node`, in tree order.
void CollectNamed(const Node& node, std::string_view name, std::vector<Node*>& named) {
  // `node` itself is not tested, so a component's own node never counts as a match.
  for (const auto& child : node.Children()) {
    if (child->Name() == name) named.push_back(child.get());
    CollectNamed(*child, name, named);
  }
}

std::string_view TextOf(pugi::xml_node element) { return Trim(element.child_value()); }

class Builder {
 public:
  // Builds doc into node, which is new, or an existing one when `overriding`.
  void Fill(Node& node, const DocNode& doc, const DocSource& source, const FileTop& top,
            bool overriding) {
    // The included root is built into this same node first, with its own source for messages and
    // this node as its top, so '/' in the included file means the included root. The attributes
    // and components below then go over the result.
    if (doc.use) {
      const TemplateDoc& included = *doc.use;
      Fill(node, included.roots[0], *included.source, FileTop{&node, nullptr}, false);
      overriding = true;
    }
    if (doc.name) node.SetName(*doc.name);
    if (doc.tag) node.SetTag(*doc.tag);
    if (doc.layer) node.SetLayer(*doc.layer);
    if (doc.position) node.SetLocalPosition(*doc.position);
    if (doc.rotation) node.SetLocalEulerAngles(*doc.rotation);
    if (doc.scale) node.SetLocalScale(*doc.scale);
    if (doc.active) node.SetActive(*doc.active);

    for (const DocComponent& component : doc.components) {
      Component* target = nullptr;
      // While overriding, an element reaches the first component of its exact class, so two
      // elements of one class both set that one. In a new plain node each element makes its own
      // component.
      if (overriding) {
        for (const auto& existing : node.Components()) {
          if (existing->GetClass() == component.info) {
            target = existing.get();
            break;
          }
        }
      }
      if (target == nullptr) {
        std::unique_ptr<Component> made = component.info->Create();
        if (!made) {
          source.Fail(component.line,
                      fmt::format("'{}' cannot be made on its own", component.info->Name()));
        }
        target = &SceneGraph::Attach(node, std::move(made));
      }
      if (component.enabled) target->SetEnabled(*component.enabled);
      // Only noted here, since a field may name a node that comes later in the file. An include's
      // entries are pushed before those of the <Use> around it, so the outer values are written
      // last and win. The entry points into the doc, which must stay alive until SetFields is
      // done.
      assignments_.push_back({target, &component, &source, &node, top});
    }

    for (const DocNode& child : doc.children) {
      if (!child.at.empty()) {
        // `at` is looked up from the node that holds the element, and a '/' in it means that node
        // too. The fields inside still use the outer `top`. Nodes made by earlier children can be
        // found, later ones cannot.
        Node* found = Resolve(&node, child.at, FileTop{&node, nullptr});
        if (found == nullptr) {
          source.Fail(child.line, fmt::format("no node '{}' in {}", child.at, node.Name()));
        }
        Fill(*found, child, source, top, true);
      } else {
        auto made = std::make_unique<Node>();
        Node& added = *made;
        // Attached before it is filled, so paths and parents work within the growing tree. Moving
        // the unique_ptr does not move the node, so `added` stays valid.
        SceneGraph::AddChild(node, std::move(made));
        Fill(added, child, source, top, false);
      }
    }
  }

  // Sets every field, in the order the components were met; then a bound field that no template
  // set reads its own path; then fails on a component that was left without a required field by
  // its template and every include and override of it.
  void SetFields() {
    // The names written for each component, gathered over the template that made it and every
    // override.
    std::map<const Component*, std::set<std::string, std::less<>>> set;
    for (const Assignment& a : assignments_) {
      FieldContext context{a.source, a.node, a.top};
      FieldReader reader(context, a.doc->element.internal_object(), "", a.doc->line);
      reader.ReadFields(*a.doc->info, a.doc->info->ObjectOf(a.component));
      std::set<std::string, std::less<>>& names = set[a.component];
      for (pugi::xml_attribute attribute : a.doc->element.attributes())
        names.emplace(attribute.name());
      for (pugi::xml_node child : a.doc->element.children()) {
        if (child.type() == pugi::node_element) names.emplace(child.name());
      }
    }
    // A second pass, because the names must be complete first: a field that only an outer <Use>
    // sets must neither be bound nor be reported as unset by the template inside.
    for (const Assignment& a : assignments_) {
      auto names = set.find(a.component);
      // Its entry is erased after the first visit, so the later assignments of an overridden
      // component are passed over.
      if (names == set.end()) continue;
      FieldContext context{a.source, a.node, a.top};
      for (const FieldInfo& field : a.doc->info->Fields()) {
        if (field.bind.empty() || names->second.contains(field.name)) continue;
        FieldReader reader = FieldReader::Bound(context, field, a.doc->info->Name(), a.doc->line);
        try {
          field.read(a.doc->info->ObjectOf(a.component), reader);
        } catch (const ConvertError& error) {
          reader.Fail(error.what());
        }
        // A bound field that was read counts as set, which lets it pass the required check below.
        names->second.emplace(field.name);
      }
      for (const FieldInfo& field : a.doc->info->Fields()) {
        if (field.required && !names->second.contains(field.name)) {
          a.source->Fail(a.doc->line, fmt::format("{} needs its field '{}', which is not set",
                                                  a.doc->info->Name(), field.name));
        }
      }
      set.erase(names);  // each component once, at the line that made it
    }
  }

 private:
  // One component element waiting for its fields to be set. A component made by a template and
  // overridden by two nested <Use> elements has three of these, each with the source and top of
  // the file it was written in.
  struct Assignment {
    Component* component;
    const DocComponent* doc;
    const DocSource* source;
    Node* node;
    FileTop top;
  };
  std::vector<Assignment> assignments_;
};

}  // namespace

// Splits a value into one reader per array item. Any child element selects the element form;
// otherwise the text is cut at commas, so "a, b" gives readers for "a" and "b".
std::vector<FieldReader> FieldReader::Items() const {
  std::vector<FieldReader> items;
  if (element_ != nullptr) {
    pugi::xml_node element(static_cast<pugi::xml_node_struct*>(const_cast<void*>(element_)));
    if (element.find_child([](pugi::xml_node n) { return n.type() == pugi::node_element; })) {
      for (pugi::xml_node item : element.children()) {
        if (item.type() != pugi::node_element) continue;
        items.emplace_back(*context_, item.internal_object(), TextOf(item),
                           context_->source->LineOf(item));
        // Items keep the field and owner for their messages, and the bound flag so that FindNode
        // treats each item's path as it would the whole value's.
        items.back().field_ = field_;
        items.back().owner_ = owner_;
        items.back().bound_ = bound_;
      }
      return items;
    }
  }
  // Blank text is an empty array, not an array of one empty item.
  if (Trim(text_).empty()) return items;
  for (std::string_view piece : Split(text_, ',')) {
    items.emplace_back(*context_, nullptr, Trim(piece), line_);
    items.back().field_ = field_;
    items.back().owner_ = owner_;
    items.back().bound_ = bound_;
  }
  return items;
}

// Sets the fields of a component or record from one element: attributes first, then child
// elements, so a name given both ways is read last from the child. A blank value without an
// element leaves the record as it is.
void FieldReader::ReadFields(const ClassInfo& info, void* record) const {
  if (element_ == nullptr) {
    if (!Trim(text_).empty()) Fail(fmt::format("'{}' is written as an element", info.Name()));
    return;
  }
  pugi::xml_node element(static_cast<pugi::xml_node_struct*>(const_cast<void*>(element_)));
  std::string_view owner = info.Name().empty() ? std::string_view("the record") : info.Name();
  auto read = [&](std::string_view name, const FieldReader& value) {
    const FieldInfo* field = info.FindField(name);
    if (field == nullptr) value.Fail(fmt::format("unknown field '{}' of {}", name, owner));
    FieldReader reader = value;
    reader.field_ = name;
    reader.owner_ = owner;
    try {
      field->read(record, reader);
    } catch (const ConvertError& error) {
      reader.Fail(error.what());
    }
  };
  for (pugi::xml_attribute attribute : element.attributes()) {
    std::string_view name = attribute.name();
    // ParseComponent has already taken this one; it is not a field of the class.
    if (info.IsComponent() && name == "enabled") continue;
    read(name, FieldReader(*context_, nullptr, attribute.value(),
                           context_->source->LineOf(attribute, line_)));
  }
  for (pugi::xml_node child : element.children()) {
    if (child.type() != pugi::node_element) continue;
    read(child.name(), FieldReader(*context_, child.internal_object(), TextOf(child),
                                   context_->source->LineOf(child)));
  }
}

// Never returns a missing node: a path that leads nowhere throws through Fail.
Node& FieldReader::FindNode(std::string_view path) const {
  path = Trim(path);
  if (bound_ && !path.empty() && !path.starts_with('/') && !path.starts_with('.')) {
    // A bound path starts at the one node below the component that its first step names.
    size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    std::vector<Node*> named;
    // For "Panel/Icon" this looks for "Panel" at any depth; the rest, "Icon", is then followed
    // step by step from there. Several matches are an error, unlike in ChildNamed, which takes the
    // first.
    CollectNamed(*context_->node, first, named);
    if (named.empty()) Fail(fmt::format("no node '{}' below {}", first, context_->node->Name()));
    if (named.size() > 1) {
      Fail(fmt::format("{} nodes named '{}' below {}: give a path", named.size(), first,
                       context_->node->Name()));
    }
    if (slash == std::string_view::npos) return *named.front();
    Node* node = Resolve(named.front(), path.substr(slash + 1), context_->top);
    if (node == nullptr) Fail(fmt::format("no node '{}'", path));
    return *node;
  }
  Node* node = Resolve(context_->node, path, context_->top);
  if (node == nullptr) Fail(fmt::format("no node '{}'", path));
  return *node;
}

// The first component on the node that passes `test` wins. Fail throws, so the end of the function
// is not reached.
Component& FieldReader::FindComponent(std::string_view path, bool (*test)(const Component&),
                                      std::string_view what) const {
  Node& node = FindNode(path);
  for (const auto& component : node.Components()) {
    if (test(*component)) return *component;
  }
  Fail(fmt::format("no {} on '{}'", what, path));
}

Component& FieldReader::FindActionTarget(std::string_view path, std::string_view method) const {
  Node* node = path.empty() ? context_->node : &FindNode(path);
  // Without a path the search climbs parent by parent, and can pass from an included template into
  // the nodes of the file around it, since the whole tree stands by now. With a path only the
  // named node is tried.
  for (Node* at = node; at != nullptr; at = path.empty() ? at->Parent() : nullptr) {
    for (const auto& component : at->Components()) {
      const ClassInfo* info = component->GetClass();
      if (info != nullptr && info->FindAction(method) != nullptr) return *component;
    }
  }
  if (path.empty()) Fail(fmt::format("no method '{}' here or above", method));
  Fail(fmt::format("no method '{}' on '{}'", method, path));
}

void FieldReader::Fail(std::string_view what) const {
  // DocSource::Fail throws, so the line below runs only when a field is known.
  if (field_.empty()) context_->source->Fail(line_, what);
  context_->source->Fail(line_, fmt::format("field '{}' of {}: {}", field_, owner_, what));
}

bool BuildScene(const TemplateDoc& doc, Scene& scene) {
  std::vector<std::unique_ptr<Node>> roots;
  try {
    Builder builder;
    for (const DocNode& root : doc.roots) {
      // The vector may reallocate as roots are added, but the nodes stay where they are, so
      // pointers to them hold.
      roots.push_back(std::make_unique<Node>());
      builder.Fill(*roots.back(), root, *doc.source, FileTop{nullptr, &roots}, false);
    }
    builder.SetFields();
  } catch (const TemplateError& error) {
    ReportBroken("scene", doc.name, error);
    // The roots still belong to the local vector and are freed with it; the scene has not been
    // touched.
    return false;
  }
  std::vector<Node*> built;
  for (auto& root : roots) {
    built.push_back(root.get());
    SceneGraph::AddRoot(scene, std::move(root));
  }
  // Woken in a loop of its own, so that hooks of the first root already find the last one in the
  // scene.
  for (Node* root : built) SceneGraph::Awaken(*root);
  return true;
}

// The tree is built detached, so an error frees it without a trace in the parent, and ".." cannot
// reach the parent while fields are read.
Node* BuildTemplate(const TemplateDoc& doc, Node* parent) {
  auto root = std::make_unique<Node>();
  try {
    Builder builder;
    builder.Fill(*root, doc.roots.at(0), *doc.source, FileTop{root.get(), nullptr}, false);
    builder.SetFields();
  } catch (const TemplateError& error) {
    ReportBroken("template", doc.name, error);
    return nullptr;
  }
  // Taken before the move below empties `root`.
  Node* built = root.get();
  if (parent != nullptr) {
    SceneGraph::AddChild(*parent, std::move(root));
  } else {
    SceneGraph::AddRoot(Scenes::Current(), std::move(root));
  }
  // After attaching, so that hooks see the real parent and scene.
  SceneGraph::Awaken(*built);
  return built;
}

}  // namespace brisvane
