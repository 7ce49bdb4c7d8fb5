/*
 * Gives the singleton templates a short type name and their duplicate warning.
 */
#include "game/frame/base/singleton.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace brisvane {

std::string ShortTypeName(const std::type_info& type) {
  int status = 0;
  // __cxa_demangle allocates with malloc, hence free as the deleter.
  std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
  std::string name = status == 0 && demangled ? demangled.get() : type.name();
  // Searching back from the first '<' ignores scopes inside template arguments: a::Box<b::C> gives
  // Box<b::C>.
  std::size_t scope = name.rfind("::", name.find('<'));
  return scope == std::string::npos ? name : name.substr(scope + 2);
}

void WarnDuplicateSingleton(const Node& registered) {
  Log::Warning("one instance already created :{} destroy this new one!", registered.Name());
}

}  // namespace brisvane
