#pragma once
// The templates behind class_info.h: the field reader, the clone map, the field traits of the
// engine's own types, and the class builder.

#include <fmt/format.h>

#include <concepts>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/convert.h"
#include "engine/core/enum_names.h"
#include "engine/scene/class_info.h"

namespace brisvane {

struct FieldContext;  // where a value was written: file, node and the top of its file

// One field's value in a template: an attribute's text, or an element with items or fields of its
// own. Readers exist only while a template is being built.
class FieldReader {
 public:
  FieldReader(const FieldContext& context, const void* element, std::string_view text, int line)
      : context_(&context), element_(element), text_(text), line_(line) {}
  // Reads `field` of `owner` from its bound path (Class::Bind), where bare names are searched for.
  static FieldReader Bound(const FieldContext& context, const FieldInfo& field,
                           std::string_view owner, int line) {
    FieldReader reader(context, nullptr, field.bind, line);
    reader.field_ = field.name;
    reader.owner_ = owner;
    reader.bound_ = true;
    return reader;
  }

  // The value as text: the attribute's value or the element's text.
  std::string_view Text() const { return text_; }
  bool IsElement() const { return element_ != nullptr; }
  // An array's items: the child elements, or the comma-separated pieces of the text.
  std::vector<FieldReader> Items() const;
  // Sets the fields of a described record from the element's attributes and child elements.
  void ReadFields(const ClassInfo& info, void* record) const;

  // The node at a path: relative to the node holding the field ("A/B", "..", "."), or from the
  // top of the file ("/A/B": a root's name comes first in a scene). Fails when there is none.
  // A bound field's own path (Class::Bind) starts instead at the one node below the holder that
  // its first step names.
  Node& FindNode(std::string_view path) const;
  // The first component on the node at path that passes the test; fails naming `what`.
  Component& FindComponent(std::string_view path, bool (*test)(const Component&),
                           std::string_view what) const;
  // The first component with that action on the node at path, or without a path on the holding
  // node or the nearest ancestor that has one.
  Component& FindActionTarget(std::string_view path, std::string_view method) const;

  // Throws a TemplateError naming the file, the line and the field.
  [[noreturn]] void Fail(std::string_view what) const;
  int Line() const { return line_; }

 private:
  const FieldContext* context_;
  const void* element_;  // the XML element, or null for text
  std::string_view text_;
  int line_;
  std::string_view field_, owner_;  // the field being read, and its class
  bool bound_ = false;              // reading a bound field's own path (Class::Bind)
};

// The objects of a cloned subtree, each with its copy.
class CloneMap {
 public:
  void Add(const Object* original, Object* copy) { copies_[original] = copy; }
  // The copy of an object inside the cloned subtree, or the object itself when it is outside.
  Object* Map(Object* original) const {
    auto it = copies_.find(original);
    return it == copies_.end() ? original : it->second;
  }
  template <class T>
  Ref<T> Map(const Ref<T>& ref) const {
    T* original = ref.Get();
    if (original == nullptr) return ref;
    return Ref<T>(static_cast<T*>(Map(static_cast<Object*>(original))));
  }

 private:
  std::unordered_map<const Object*, Object*> copies_;
};

namespace detail {

// Scalars that copy as they are.
template <class V>
struct PlainCopy {
  static void Copy(V& to, const V& from, const CloneMap&) { to = from; }
};

template <class T>
struct DescribedAs;
template <class X>
struct DescribedAs<void (*)(Class<X>&)> {
  using type = X;
};

template <class T>
concept Described = requires { &T::Describe; };

template <class V>
concept NamedEnum = std::is_enum_v<V> && requires(V v) { EnumTableOf(v); };

// Floats separated by blanks; one number fills every component.
void ReadFloats(FieldReader& reader, float* out, int count);

}  // namespace detail

template <>
struct FieldTraits<bool> : detail::PlainCopy<bool> {
  static void Read(bool& value, FieldReader& reader) { value = ParseBool(reader.Text()); }
};

template <std::integral V>
  requires(!std::same_as<V, bool>)
struct FieldTraits<V> : detail::PlainCopy<V> {
  static void Read(V& value, FieldReader& reader) {
    int64_t number = ParseInt64(reader.Text());
    if (!std::in_range<V>(number)) reader.Fail("number out of range");
    value = static_cast<V>(number);
  }
};

template <>
struct FieldTraits<float> : detail::PlainCopy<float> {
  static void Read(float& value, FieldReader& reader) { value = ParseFloat(reader.Text()); }
};

template <>
struct FieldTraits<double> : detail::PlainCopy<double> {
  static void Read(double& value, FieldReader& reader) { value = ParseDouble(reader.Text()); }
};

template <>
struct FieldTraits<std::string> : detail::PlainCopy<std::string> {
  static void Read(std::string& value, FieldReader& reader) { value = reader.Text(); }
};

template <glm::length_t N>
struct FieldTraits<glm::vec<N, float, glm::defaultp>>
    : detail::PlainCopy<glm::vec<N, float, glm::defaultp>> {
  static void Read(glm::vec<N, float, glm::defaultp>& value, FieldReader& reader) {
    detail::ReadFloats(reader, &value[0], N);
  }
};

// Written as Euler angles in degrees, "x y z".
template <>
struct FieldTraits<glm::quat> : detail::PlainCopy<glm::quat> {
  static void Read(glm::quat& value, FieldReader& reader);
};

// "#rrggbb" or "#rrggbbaa".
template <>
struct FieldTraits<Color> : detail::PlainCopy<Color> {
  static void Read(Color& value, FieldReader& reader) { value = Color::FromHex(reader.Text()); }
};

template <detail::NamedEnum V>
struct FieldTraits<V> : detail::PlainCopy<V> {
  static void Read(V& value, FieldReader& reader) {
    auto parsed = TryParseEnum<V>(Trim(reader.Text()));
    if (!parsed) reader.Fail(fmt::format("no value named '{}'", reader.Text()));
    value = *parsed;
  }
};

template <class V>
struct FieldTraits<std::vector<V>> {
  static void Read(std::vector<V>& value, FieldReader& reader) {
    value.clear();
    for (FieldReader& item : reader.Items()) {
      V read{};
      FieldTraits<V>::Read(read, item);
      value.push_back(std::move(read));
    }
  }
  static void Copy(std::vector<V>& to, const std::vector<V>& from, const CloneMap& map) {
    to.clear();
    to.reserve(from.size());
    for (const V& item : from) {
      V copy{};
      FieldTraits<V>::Copy(copy, item, map);
      to.push_back(std::move(copy));
    }
  }
};

// A node by path, or a component by the path of its node: the first of that class on it.
template <class T>
  requires std::same_as<T, Node> || std::derived_from<T, Component>
struct FieldTraits<Ref<T>> {
  static void Read(Ref<T>& value, FieldReader& reader) {
    std::string_view path = Trim(reader.Text());
    if (path.empty()) {
      value = nullptr;
    } else if constexpr (std::same_as<T, Node>) {
      value = &reader.FindNode(path);
    } else {
      auto test = [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; };
      std::string_view name = ClassInfo::Of<T>().Name();
      value = &static_cast<T&>(
          reader.FindComponent(path, test, name.empty() ? "such component" : name));
    }
  }
  static void Copy(Ref<T>& to, const Ref<T>& from, const CloneMap& map) { to = map.Map(from); }
};

// "Method", "Method(argument)" or "path:Method(argument)"; see template.h.
template <>
struct FieldTraits<Callback> {
  static void Read(Callback& value, FieldReader& reader);
  static void Copy(Callback& to, const Callback& from, const CloneMap& map);
};

// A record that describes its fields and is not a component.
template <detail::Described V>
  requires(!std::derived_from<V, Component>)
struct FieldTraits<V> {
  static void Read(V& value, FieldReader& reader) { reader.ReadFields(ClassInfo::Of<V>(), &value); }
  static void Copy(V& to, const V& from, const CloneMap& map) {
    ClassInfo::Of<V>().CopyFields(&to, &from, map);
  }
};

namespace detail {

template <class A>
using Argument = std::remove_cvref_t<A>;

// An action's argument from its text, through the field traits of its type.
template <class A>
Argument<A> ParseArgument(std::string_view text);
void ThrowBadArgument(std::string_view text, std::string_view what);

template <class A>
Argument<A> ParseArgument(std::string_view text) {
  Argument<A> value{};
  if constexpr (std::same_as<Argument<A>, std::string>) {
    value = text;
  } else if constexpr (std::same_as<Argument<A>, bool>) {
    value = ParseBool(text);
  } else if constexpr (std::integral<Argument<A>>) {
    int64_t number = ParseInt64(text);
    if (!std::in_range<Argument<A>>(number)) ThrowBadArgument(text, "number out of range");
    value = static_cast<Argument<A>>(number);
  } else if constexpr (std::floating_point<Argument<A>>) {
    value = static_cast<Argument<A>>(ParseDouble(text));
  } else if constexpr (NamedEnum<Argument<A>>) {
    value = ParseEnum<Argument<A>>(Trim(text));
  } else {
    static_assert(sizeof(A) == 0, "an action takes a number, bool, text or enumeration");
  }
  return value;
}

}  // namespace detail

template <class T>
const ClassInfo& ClassInfo::Of() {
  return Mutable<T>();
}

template <class T>
ClassInfo& ClassInfo::Mutable() {
  static ClassInfo info = [] {
    ClassInfo made;
    if constexpr (std::derived_from<T, Component>) {
      made.self_ = [](Component* c) -> void* { return static_cast<T*>(c); };
      if constexpr (std::default_initializable<T> && !std::is_abstract_v<T>) {
        made.create_ = [] { return std::unique_ptr<Component>(new T()); };
      }
    }
    Class<T> builder(made);
    if constexpr (detail::Described<T>) {
      // A class without a Describe of its own takes its base's.
      using Own = typename detail::DescribedAs<decltype(&T::Describe)>::type;
      if constexpr (std::same_as<Own, T>) {
        T::Describe(builder);
      } else {
        builder.template Base<Own>();
      }
    }
    return made;
  }();
  return info;
}

template <class T>
template <class V, class Owner>
  requires std::derived_from<T, Owner>
Class<T>& Class<T>::Field(std::string_view name, V Owner::*member) {
  info_.AddField(FieldInfo{std::string(name),
                           [member](void* object, FieldReader& reader) {
                             FieldTraits<V>::Read(static_cast<T*>(object)->*member, reader);
                           },
                           [member](void* to, const void* from, const CloneMap& map) {
                             FieldTraits<V>::Copy(static_cast<T*>(to)->*member,
                                                  static_cast<const T*>(from)->*member, map);
                           }});
  return *this;
}

template <class T>
template <class V, class Owner>
  requires std::derived_from<T, Owner>
Class<T>& Class<T>::Required(std::string_view name, V Owner::*member) {
  Field(name, member);
  for (FieldInfo& field : info_.fields_) field.required |= field.name == name;
  return *this;
}

template <class T>
template <class V, class Owner>
  requires std::derived_from<T, Owner>
Class<T>& Class<T>::Bind(std::string_view name, V Owner::*member, std::string_view path) {
  Required(name, member);
  for (FieldInfo& field : info_.fields_) {
    if (field.name == name) field.bind = path.empty() ? name : path;
  }
  return *this;
}

template <class T>
template <class B>
Class<T>& Class<T>::Base() {
  static_assert(std::derived_from<T, B> && !std::same_as<T, B>);
  const ClassInfo& base = ClassInfo::Of<B>();
  for (const FieldInfo& field : base.Fields()) {
    info_.AddField(FieldInfo{field.name,
                             [read = field.read](void* object, FieldReader& reader) {
                               read(static_cast<B*>(static_cast<T*>(object)), reader);
                             },
                             [copy = field.copy](void* to, const void* from, const CloneMap& map) {
                               copy(static_cast<B*>(static_cast<T*>(to)),
                                    static_cast<const B*>(static_cast<const T*>(from)), map);
                             },
                             field.required, field.bind});
  }
  for (const ActionInfo& action : base.actions_) {
    info_.AddAction(ActionInfo{action.name,
                               [call = action.call](void* object, std::string_view argument) {
                                 call(static_cast<B*>(static_cast<T*>(object)), argument);
                               },
                               action.check});
  }
  return *this;
}

template <class T>
template <class Owner>
  requires std::derived_from<T, Owner>
Class<T>& Class<T>::Action(std::string_view name, void (Owner::*method)()) {
  info_.AddAction(ActionInfo{
      std::string(name),
      [method](void* object, std::string_view) { (static_cast<T*>(object)->*method)(); }, nullptr});
  return *this;
}

template <class T>
template <class A, class Owner>
  requires std::derived_from<T, Owner>
Class<T>& Class<T>::Action(std::string_view name, void (Owner::*method)(A)) {
  info_.AddAction(
      ActionInfo{std::string(name),
                 [method](void* object, std::string_view argument) {
                   (static_cast<T*>(object)->*method)(detail::ParseArgument<A>(argument));
                 },
                 [](std::string_view argument) { detail::ParseArgument<A>(argument); }});
  return *this;
}

namespace Classes {
template <class T>
void Register(std::string_view name) {
  Add(ClassInfo::Mutable<T>(), name);
}
}  // namespace Classes

}  // namespace brisvane
