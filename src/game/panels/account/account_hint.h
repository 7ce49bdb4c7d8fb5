#pragma once
// The one-button hint that the account and contact pages answer bad input with: its first line
// by key, an optional second line as typed, and the dialog opened over the page unless it is open
// already (then only its lines change).

#include <string>
#include <string_view>

namespace brisvane::AccountHint {

void Show(std::string_view key, std::string second = {});
// Whether the one-button hint is open.
bool IsOpen();

}  // namespace brisvane::AccountHint
