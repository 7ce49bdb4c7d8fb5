/*
 * Keeps the table of described classes by name and uses those descriptions to create components,
 * copy fields between objects and call methods by name. Classes::Add fills the table, and
 * ClassInfo::Find sees a class only after that. The readers at the end turn template text into
 * values; a Callback read there stores its target, method name and argument, and Invoke looks the
 * method up again on each call.
 */
#include "engine/scene/class_info.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/render/register.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/widgets/register_widgets.h"

namespace brisvane {
namespace {

// Element names that templates use for themselves.
constexpr std::string_view kReservedNames[] = {"Node", "Use", "Scene"};

// Holds pointers without owning them, so a ClassInfo must outlive its entry. std::less<> lets Find
// search by string_view without building a string.
std::map<std::string, const ClassInfo*, std::less<>>& Registry() {
  static std::map<std::string, const ClassInfo*, std::less<>> registry;
  return registry;
}

// A replaced entry keeps its place, so a class that redefines its base's first field still has it
// first, and CopyFields runs in that order.
template <class E>
void AddOrReplace(std::vector<E>& entries, E entry) {
  auto same = [&](const E& e) { return e.name == entry.name; };
  auto it = std::find_if(entries.begin(), entries.end(), same);
  if (it == entries.end()) {
    entries.push_back(std::move(entry));
  } else {
    *it = std::move(entry);
  }
}

}  // namespace

const FieldInfo* ClassInfo::FindField(std::string_view name) const {
  for (const FieldInfo& field : fields_) {
    if (field.name == name) return &field;
  }
  return nullptr;
}

const ActionInfo* ClassInfo::FindAction(std::string_view name) const {
  for (const ActionInfo& action : actions_) {
    if (action.name == name) return &action;
  }
  return nullptr;
}

std::unique_ptr<Component> ClassInfo::Create() const {
  if (create_ == nullptr) return nullptr;
  std::unique_ptr<Component> component = create_();
  component->class_ = this;
  return component;
}

void ClassInfo::CopyFields(void* to, const void* from, const CloneMap& map) const {
  for (const FieldInfo& field : fields_) field.copy(to, from, map);
}

const ClassInfo* ClassInfo::Find(std::string_view name) {
  auto it = Registry().find(name);
  return it == Registry().end() ? nullptr : it->second;
}

void ClassInfo::AddField(FieldInfo field) { AddOrReplace(fields_, std::move(field)); }
void ClassInfo::AddAction(ActionInfo action) { AddOrReplace(actions_, std::move(action)); }

namespace Classes {

void Add(ClassInfo& info, std::string_view name) {
  if (std::ranges::find(kReservedNames, name) != std::end(kReservedNames)) {
    throw std::logic_error(fmt::format("'{}' is a template element, not a class name", name));
  }
  // Every check comes before any change, so a refused call leaves the table and name_ as they
  // were. The same info under the same name is accepted again; under a second name it throws.
  if (const ClassInfo* known = ClassInfo::Find(name)) {
    if (known == &info) return;
    throw std::logic_error(fmt::format("two classes are registered as '{}'", name));
  }
  if (!info.name_.empty() && info.name_ != name) {
    throw std::logic_error(fmt::format("'{}' is registered again as '{}'", info.name_, name));
  }
  info.name_ = name;
  Registry().emplace(std::string(name), &info);
}

// The engine's component classes register here as each folder of the engine gains them.
void RegisterEngine() {
  RegisterDrawing();
  RegisterWidgets();
}

}  // namespace Classes

void Callback::Invoke() const {
  Component* component = target.Get();
  if (component == nullptr) {
    Log::Error("callback '{}': its target is gone", method);
    return;
  }
  const ClassInfo* info = component->GetClass();
  const ActionInfo* action = info == nullptr ? nullptr : info->FindAction(method);
  if (action == nullptr) {
    Log::Error("callback '{}': no such method on {}", method, component->GetNode().Path());
    return;
  }
  // The action takes a void pointer, which carries no type to adjust by, so ObjectOf must supply
  // the address of the described object, not of its Component base.
  action->call(info->ObjectOf(component), argument);
}

namespace detail {

void ReadFloats(FieldReader& reader, float* out, int count) {
  std::vector<std::string_view> parts;
  for (std::string_view part : Split(Trim(reader.Text()), ' ')) {
    if (!part.empty()) parts.push_back(part);
  }
  // One number fills every place: "2" read for three gives 2, 2, 2, while "1 2" or an empty text
  // fails. Repeated spaces do no harm, since empty parts were left out.
  if (parts.size() == 1) {
    std::fill(out, out + count, ParseFloat(parts[0]));
  } else if (static_cast<int>(parts.size()) == count) {
    for (int i = 0; i < count; ++i) out[i] = ParseFloat(parts[i]);
  } else {
    reader.Fail(fmt::format("'{}' needs {} numbers", reader.Text(), count));
  }
}

void ThrowBadArgument(std::string_view text, std::string_view what) {
  throw ConvertError(fmt::format("'{}': {}", text, what));
}

}  // namespace detail

void FieldTraits<glm::quat>::Read(glm::quat& value, FieldReader& reader) {
  glm::vec3 degrees;
  detail::ReadFloats(reader, &degrees[0], 3);
  value = EulerToQuat(degrees);
}

void FieldTraits<Callback>::Read(Callback& value, FieldReader& reader) {
  std::string_view text = Trim(reader.Text());
  value = Callback{};
  if (text.empty()) return;
  std::string_view path;
  if (size_t colon = text.find(':'); colon != std::string_view::npos) {
    path = Trim(text.substr(0, colon));
    text = Trim(text.substr(colon + 1));
  }
  std::string_view method = text;
  if (size_t open = text.find('('); open != std::string_view::npos) {
    if (text.back() != ')') reader.Fail(fmt::format("'{}' lacks its ')'", reader.Text()));
    method = Trim(text.substr(0, open));
    // For "Shop: Open(3)", text is now the 7 characters Open(3) with the bracket at 4, so 7 - 4 -
    // 2 = 1 character, "3", is the argument. Spaces inside the brackets are kept.
    value.argument = text.substr(open + 1, text.size() - open - 2);
  }
  if (method.empty()) reader.Fail(fmt::format("'{}' names no method", reader.Text()));
  Component& target = reader.FindActionTarget(path, method);
  const ActionInfo* action = target.GetClass()->FindAction(method);
  // Parsing the argument now makes a bad one fail while the field is read, not when the event
  // fires.
  if (action->check) {
    action->check(value.argument);
  } else if (!value.argument.empty()) {
    reader.Fail(fmt::format("{} takes no argument", method));
  }
  // Set last: if a check above throws, the value has no target and tests as false.
  value.target = &target;
  value.method = method;
}

void FieldTraits<Callback>::Copy(Callback& to, const Callback& from, const CloneMap& map) {
  to.target = map.Map(from.target);
  to.method = from.method;
  to.argument = from.argument;
}

}  // namespace brisvane
