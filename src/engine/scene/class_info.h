#pragma once
// Describing classes for templates, cloning and widget events. A class lists its fields and actions
// by name in a static Describe; registration is explicit, one line a class, so the linker keeps
// all.
//
//   static void Describe(Class<UIPauseSingle>& c) {
//     c.Base<PanelBase>()
//         .Bind("BtnResume", &UIPauseSingle::BtnResume)            // the one node so named
//         .Bind("Title", &UIPauseSingle::Title, "Sub/Title Anchor")  // or a path of its own
//         .Field("PanelSubPause", &UIPauseSingle::PanelSubPause)
//         .Action("OnResumeBtnClick", &UIPauseSingle::OnResumeBtnClick);
//   }
//   Classes::Register<UIPauseSingle>("UIPauseSingle");
//
// Fields may be numbers, bools, text, vectors, colours, enumerations, curves, arrays, handles to
// nodes and components, nested described records, callbacks and resources: each type has a
// FieldTraits specialisation, which other layers may add to. Cloning copies described fields and
// remaps handles that point inside the cloned subtree; other members start fresh.

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace brisvane {

class Node;
class ClassInfo;
class FieldReader;  // reads a field's value from a template element
class CloneMap;     // maps originals inside a cloned subtree to their copies

namespace Classes {
void Add(ClassInfo& info, std::string_view name);
template <class T>
void Register(std::string_view name);
}  // namespace Classes

// How a field type is read from a template and copied in a clone.
//   static void Read(V& value, FieldReader& reader);
//   static void Copy(V& to, const V& from, const CloneMap& map);
template <class V, class Enable = void>
struct FieldTraits;

struct FieldInfo {
  std::string name;
  std::function<void(void* object, FieldReader& reader)> read;
  std::function<void(void* to, const void* from, const CloneMap& map)> copy;
  // The component cannot work without it: a template that leaves it unset fails to build.
  bool required = false;
  // A bound field's own path, read when no template sets the field; empty for other fields.
  std::string bind;
};

struct ActionInfo {
  std::string name;
  // Calls the method; `argument` is parsed to its parameter's type (ignored without one).
  std::function<void(void* object, std::string_view argument)> call;
  // Throws ConvertError when the argument does not parse; null for a method without one.
  std::function<void(std::string_view argument)> check;
};

class ClassInfo {
 public:
  const std::string& Name() const { return name_; }
  const std::vector<FieldInfo>& Fields() const { return fields_; }
  const FieldInfo* FindField(std::string_view name) const;
  const ActionInfo* FindAction(std::string_view name) const;
  bool IsComponent() const { return self_ != nullptr; }
  // A new component of this class, or nullptr for a record or an abstract class.
  std::unique_ptr<Component> Create() const;
  // The object that a component of this class is, as the fields and actions take it.
  void* ObjectOf(Component* component) const { return self_(component); }
  // Copies every described field, remapping handles.
  void CopyFields(void* to, const void* from, const CloneMap& map) const;

  // The registered class of that name, or nullptr.
  static const ClassInfo* Find(std::string_view name);
  // T's description, registered or not.
  template <class T>
  static const ClassInfo& Of();

 private:
  template <class T>
  friend class Class;
  friend void Classes::Add(ClassInfo& info, std::string_view name);
  template <class T>
  friend void Classes::Register(std::string_view name);
  template <class T>
  static ClassInfo& Mutable();
  // A later entry of the same name replaces an earlier one, so a class may redefine a base's.
  void AddField(FieldInfo field);
  void AddAction(ActionInfo action);
  std::string name_;
  std::vector<FieldInfo> fields_;
  std::vector<ActionInfo> actions_;
  void* (*self_)(Component*) = nullptr;
  std::unique_ptr<Component> (*create_)() = nullptr;
};

template <class T>
class Class {
 public:
  explicit Class(ClassInfo& info) : info_(info) {}
  // Members and methods may be inherited: Owner is T or one of its bases.
  template <class V, class Owner>
    requires std::derived_from<T, Owner>
  Class& Field(std::string_view name, V Owner::*member);
  // A field that every template must set, anywhere in its includes and overrides: the component
  // cannot work without it, so its code does not test it again. A template that leaves it out
  // fails to build, naming the file and line of the component.
  template <class V, class Owner>
    requires std::derived_from<T, Owner>
  Class& Required(std::string_view name, V Owner::*member);
  // A node or component that the class finds by itself, so that its template need not name it.
  // `path` (the field's name when left out) begins with the one node below the component's that
  // its first step names, and walks down from there: "Title", "SaleBtn/Icon". A template sets the
  // field only to point elsewhere. Bound fields are required: a tree where the first step names
  // no node or two, or the rest leads nowhere, fails to build, naming the file and line of the
  // component.
  template <class V, class Owner>
    requires std::derived_from<T, Owner>
  Class& Bind(std::string_view name, V Owner::*member, std::string_view path = {});
  // Adds every field and action that B describes.
  template <class B>
  Class& Base();
  template <class Owner>
    requires std::derived_from<T, Owner>
  Class& Action(std::string_view name, void (Owner::*method)());
  template <class A, class Owner>
    requires std::derived_from<T, Owner>
  Class& Action(std::string_view name, void (Owner::*method)(A));

 private:
  ClassInfo& info_;
};

namespace Classes {
// Makes T known by name to templates.
template <class T>
void Register(std::string_view name);
// Registers the engine's own components; the game registers its own beside it.
void RegisterEngine();
}  // namespace Classes

// A widget event bound in a template: a method of a component, by name, with an optional argument.
// Clones copy it, pointing at the copy of a target inside the cloned subtree.
struct Callback {
  Ref<Component> target;
  std::string method;
  std::string argument;
  explicit operator bool() const { return static_cast<bool>(target) && !method.empty(); }
  // Calls the method; a missing target or method is logged.
  void Invoke() const;
};

}  // namespace brisvane

#include "engine/scene/class_info_inl.h"
