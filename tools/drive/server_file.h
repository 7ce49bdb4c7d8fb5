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

}  // namespace brisvane::drive
