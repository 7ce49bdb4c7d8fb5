/*
 * Raises a std::runtime_error as soon as the component is started.
 */
#include "showroom/thrower.h"

#include <stdexcept>

namespace brisvane::showroom {

void Thrower::OnStarted() { throw std::runtime_error("thrown on purpose"); }

}  // namespace brisvane::showroom
