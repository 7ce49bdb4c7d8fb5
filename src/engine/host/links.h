#pragma once
// Opening a link outside the game: the platform hands it to whatever it opens such links with (a
// browser, a store application). The game never sees what became of it.

#include <string_view>

namespace brisvane::Host {

// Whether the platform took the link.
bool OpenLink(std::string_view url);

}  // namespace brisvane::Host
