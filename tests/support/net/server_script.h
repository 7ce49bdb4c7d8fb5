#pragma once
// The scripted server's steps as a text, one a line, for the driver's `server SCRIPT`:
//   expect ID              wait for the next request (heartbeats are answered by themselves)
//   answer KIND [N...]     answer it with a whole record: checkrs, account, login, require,
//                          playerstate, result, match, roomstatus, startplay, shot, gameresult,
//                          recover
//   push ID KIND [N...]    a message of that id with transaction id 0 (confirm, notice, ...)
//   raw HEX...             bytes as they are
//   drop                   hang up
//   wait SECONDS           let game time pass
// A '#' starts a comment.

#include <string_view>

#include "support/net/scripted_server.h"

namespace brisvane::testing {

// Throws std::invalid_argument naming the line that is wrong.
Script ParseServerScript(std::string_view text);

}  // namespace brisvane::testing
