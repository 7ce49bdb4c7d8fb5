#pragma once
// A server script named on a driver line, found beside the driver script and parsed; a wrong
// line fails the driver's line, naming the file.

#include <memory>
#include <string>

#include "support/net/server_script.h"

namespace brisvane::drive {

class Driver;

testing::Script LoadServerScript(Driver& driver, const std::string& argument,
                                 std::shared_ptr<testing::MatchServer>* match = nullptr);

// Hands the match of a "server" line's script to the match lines (turn, until match over, match
// totals), so that a match entered through the screens is played on as one entered by "match".
void PlayMatchOf(std::shared_ptr<testing::MatchServer> match);

}  // namespace brisvane::drive
