// stored, expect stored.

#include <fmt/format.h>

#include <optional>

#include "commands.h"
#include "driver.h"
#include "engine/core/convert.h"
#include "engine/core/store.h"
#include "script.h"

namespace brisvane::drive {
namespace {

// A stored value as text, whatever its type. The store gives the fallback for a key of another
// type, so a getter whose result follows its fallback has the wrong type.
std::optional<std::string> StoredText(const std::string& key) {
  if (!Store::HasKey(key)) return std::nullopt;
  std::string text = Store::GetText(key, "\x01");
  if (text == Store::GetText(key, "\x02")) return text;
  if (Store::GetInt(key, 0) == Store::GetInt(key, 1)) return std::to_string(Store::GetInt(key));
  return FloatText(Store::GetFloat(key));
}

void Stored(Driver&, Arguments arguments) {
  std::optional<std::string> value = StoredText(arguments[0]);
  fmt::print("{} = {}\n", arguments[0], value ? *value : "(not stored)");
  std::fflush(stdout);
}

void ExpectStored(Driver&, Arguments arguments) {
  const std::string& key = arguments[0];
  std::optional<std::string> value = StoredText(key);
  if (!value) throw LineFailed(fmt::format("{} is not stored", key));
  if (*value != arguments[1]) throw LineFailed(fmt::format("{} is \"{}\"", key, *value));
}

constexpr Command kCommands[] = {
    {"stored", "KEY", 1, 1, Stored},
    {"expect stored", "KEY TEXT", 2, 2, ExpectStored},
};

}  // namespace

std::span<const Command> StoreCommands() { return kCommands; }

}  // namespace brisvane::drive
