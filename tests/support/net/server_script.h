#pragma once
// The scripted server's steps as a text, one a line, for the driver's `server SCRIPT`:
//   expect ID              wait for the next request (heartbeats are answered by themselves)
//   answer KIND [N...]     answer it with a whole record: checkrs, account, login, require,
//                          playerstate, result, match, roomstatus, startplay, shot, gameresult,
//                          recover; boughtsight SIGHT COINS GEMS (a purchase that brought five
//                          cards of a sight); timebox OP SLOT CRATE STATE OT COINS GEMS (a crate
//                          slot unlocked, OP 0, or opened, OP 1 or 2)
//   push ID KIND [N...]    a message of that id with transaction id 0 (confirm, notice, chat
//                          TYPE ID for the opponent's quick chat, ...)
//   raw HEX...             bytes as they are
//   drop                   hang up
//   wait SECONDS           let game time pass
//   always ID KIND [N...]  answer every request of that id at once, never waiting on it
// A whole match: `pvp round|timing robot|person [ARENA]` starts the server's tally, and then
// these kinds are made from it as they are sent:
//   found                  the match found (answers 206), with its room and start data
//   start                  the start of play (answers 506)
//   room                   the room status (answers 507)
//   turn                   the change of turn (answers 504, or pushed as 1504)
//   shot RING              the local player's verified shot (answers 501)
//   oppshot RING           the opponent's verified shot (pushed as 1501)
//   aim X Y Z              the opponent's aim for its next shot, in thousandths (pushed as 502)
//   final STATE [COINS CRATE WINS QUALITY]
//                          the game result (answers 508), state 0 the local player won; with
//                          its reward: COINS coins, the match crate CRATE (none when -1), and
//                          WINS more wins to the next crate, of quality QUALITY
// A '#' starts a comment.

#include <memory>
#include <string_view>

#include "support/net/scripted_server.h"

namespace brisvane::testing {

class MatchServer;

// Throws std::invalid_argument naming the line that is wrong. A script with a match hands its
// match server to `match` when asked, for the reader of the match's course.
Script ParseServerScript(std::string_view text, std::shared_ptr<MatchServer>* match = nullptr);

}  // namespace brisvane::testing
