#pragma once
// Records as JSON objects, from their member lists (record_members.h). Writing gives the members
// in list order; reading fills a record made by its parameterless constructor: a member missing
// from the text keeps its value, a name that is no member is skipped, a read-only or class-wide
// member is not assigned, and a property with a setter is assigned through it. Text that is not a
// record of the class's shape throws RecordError, whose message names members and never values.
// Only the .cpp files of record classes include this header: it brings in the JSON library.

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "game/frame/records/record_members.h"

namespace brisvane {

class RecordError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

namespace record_json {

using Json = nlohmann::ordered_json;

template <class T>
struct IsVector : std::false_type {};
template <class E>
struct IsVector<std::vector<E>> : std::true_type {};
template <class T>
struct IsPointer : std::false_type {};
template <class E>
struct IsPointer<std::unique_ptr<E>> : std::true_type {};
template <class E>
struct IsPointer<std::shared_ptr<E>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class E>
struct IsOptional<std::optional<E>> : std::true_type {};

[[noreturn]] inline void Fail(std::string_view member, std::string_view what) {
  throw RecordError(std::string(member) + " " + std::string(what));
}

// A list element before it is read: made by RecordTraits<T>::Make(position) where given.
template <class T>
T MakeElement(size_t position) {
  if constexpr (requires { RecordTraits<T>::Make(position); }) {
    return RecordTraits<T>::Make(position);
  } else {
    (void)position;
    return T{};
  }
}

template <class T>
Json ToJson(const T& value);
template <class T>
void FromJson(const Json& json, T& value, std::string_view member);

template <class T>
class Writer {
 public:
  Writer(const T& object, Json& out) : object_(object), out_(out) {}
  template <class M>
  void Field(const char* name, M T::*member) {
    out_[name] = ToJson(object_.*member);
  }
  template <class R>
  void Property(const char* name, R (T::*get)() const) {
    out_[name] = ToJson((object_.*get)());
  }
  template <class R, class S>
  void Property(const char* name, R (T::*get)() const, void (T::*)(S)) {
    Property(name, get);
  }
  template <class V>
  void Static(const char* name, const V& value) {
    out_[name] = ToJson(value);
  }

 private:
  const T& object_;
  Json& out_;
};

template <class T>
class Reader {
 public:
  Reader(T& object, const Json& in) : object_(object), in_(in) {}
  template <class M>
  void Field(const char* name, M T::*member) {
    if (const Json* json = Find(name)) FromJson(*json, object_.*member, name);
  }
  // Read-only properties and class-wide members are written, never read back.
  template <class R>
  void Property(const char*, R (T::*)() const) {}
  template <class R, class S>
  void Property(const char* name, R (T::*)() const, void (T::*set)(S)) {
    if (const Json* json = Find(name)) {
      std::decay_t<S> value{};
      FromJson(*json, value, name);
      (object_.*set)(std::move(value));
    }
  }
  template <class V>
  void Static(const char*, const V&) {}

 private:
  const Json* Find(const char* name) const {
    auto it = in_.find(name);
    return it == in_.end() ? nullptr : &*it;
  }
  T& object_;
  const Json& in_;
};

template <class T>
Json ToJson(const T& value) {
  if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string>) {
    return Json(value);
  } else if constexpr (std::is_enum_v<T>) {
    return Json(static_cast<std::underlying_type_t<T>>(value));
  } else if constexpr (std::is_arithmetic_v<T>) {
    return Json(value);
  } else if constexpr (IsVector<T>::value) {
    Json array = Json::array();
    for (const auto& element : value) array.push_back(ToJson(element));
    return array;
  } else if constexpr (IsPointer<T>::value || IsOptional<T>::value) {
    return value ? ToJson(*value) : Json(nullptr);
  } else if constexpr (TraitRecord<T>) {
    Json object = Json::object();
    Writer<T> writer(value, object);
    RecordTraits<T>::Members(writer);
    return object;
  } else {
    static_assert(Record<T>, "a stored member must be a value, a list or a record");
    Json object = Json::object();
    Writer<T> writer(value, object);
    T::Members(writer);
    return object;
  }
}

template <class T>
void FromJson(const Json& json, T& value, std::string_view member) {
  if constexpr (std::is_same_v<T, bool>) {
    if (!json.is_boolean()) Fail(member, "is not true or false");
    value = json.get<bool>();
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (json.is_null()) {
      value.clear();
    } else {
      if (!json.is_string()) Fail(member, "is not a text");
      value = json.get<std::string>();
    }
  } else if constexpr (std::is_enum_v<T>) {
    std::underlying_type_t<T> number{};
    FromJson(json, number, member);
    value = static_cast<T>(number);
  } else if constexpr (std::is_integral_v<T>) {
    using Limits = std::numeric_limits<T>;
    if (json.is_number_unsigned()) {
      auto number = json.get<uint64_t>();
      if (number > static_cast<uint64_t>(Limits::max())) Fail(member, "is out of range");
      value = static_cast<T>(number);
    } else if (json.is_number_integer()) {
      auto number = json.get<int64_t>();
      if (number < static_cast<int64_t>(Limits::min()) ||
          (number > 0 && static_cast<uint64_t>(number) > static_cast<uint64_t>(Limits::max())))
        Fail(member, "is out of range");
      value = static_cast<T>(number);
    } else {
      Fail(member, "is not a whole number");
    }
  } else if constexpr (std::is_floating_point_v<T>) {
    if (!json.is_number()) Fail(member, "is not a number");
    double number = json.get<double>();
    if (!std::isfinite(static_cast<T>(number))) Fail(member, "is out of range");
    value = static_cast<T>(number);
  } else if constexpr (IsVector<T>::value) {
    value.clear();
    if (json.is_null()) return;
    if (!json.is_array()) Fail(member, "is not a list");
    value.reserve(json.size());
    for (const Json& element : json) {
      auto item = MakeElement<typename T::value_type>(value.size());
      FromJson(element, item, member);
      value.push_back(std::move(item));
    }
  } else if constexpr (IsPointer<T>::value) {
    using E = typename T::element_type;
    if (json.is_null()) {
      value.reset();
    } else {
      auto made = std::make_unique<E>();
      FromJson(json, *made, member);
      value = std::move(made);
    }
  } else if constexpr (IsOptional<T>::value) {
    if (json.is_null()) {
      value.reset();
    } else {
      typename T::value_type made{};
      FromJson(json, made, member);
      value = std::move(made);
    }
  } else {
    static_assert(Record<T> || TraitRecord<T>,
                  "a stored member must be a value, a list or a record");
    if (json.is_null()) {
      if constexpr (std::is_default_constructible_v<T>) value = T{};
      return;
    }
    if (!json.is_object()) Fail(member, "is not a record");
    Reader<T> reader(value, json);
    if constexpr (TraitRecord<T>) {
      RecordTraits<T>::Members(reader);
    } else {
      T::Members(reader);
    }
  }
}

// The record's text. Texts come from the server too, which may send bytes that are not UTF-8:
// each such byte is written as U+FFFD, so that one bad name cannot stop every later save.
template <class T>
std::string Write(const T& record) {
  return ToJson(record).dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Fills the record from its text; throws RecordError for text that is not such a record.
template <class T>
void Read(std::string_view text, T& record) {
  Json json = Json::parse(text, nullptr, false);
  if (json.is_discarded()) throw RecordError("the text is not JSON");
  if (!json.is_object()) throw RecordError("the text is not a record");
  FromJson(json, record, "the record");
}

}  // namespace record_json
}  // namespace brisvane
