#pragma once
// The gallery's named sets of records. Each seed hands the game records as the server would,
// through the same NetData updates that the response dispatch calls, so a panel opened after it
// shows them as it would online. A new set is a row in the table of seeds.cpp.

#include <span>
#include <string_view>

namespace brisvane {
class NetData;
}

namespace brisvane::drive {

struct Seed {
  std::string_view name;
  std::string_view shows;  // what the set gives, for the usage message
  void (*apply)(NetData& net);
};

std::span<const Seed> Seeds();

}  // namespace brisvane::drive
