#include "game/frame/base/singleton_registry.h"

#include <vector>

namespace brisvane {

namespace {
std::vector<SingletonRegistry::Drop>& Drops() {
  static std::vector<SingletonRegistry::Drop> drops;
  return drops;
}
std::vector<SingletonRegistry::Drop>& Resets() {
  static std::vector<SingletonRegistry::Drop> resets;
  return resets;
}
}  // namespace

void SingletonRegistry::Made(Drop drop) { Drops().push_back(std::move(drop)); }

void SingletonRegistry::OnEveryDrop(Drop reset) { Resets().push_back(std::move(reset)); }

void SingletonRegistry::DropAll() {
  // A drop may make or register another object (a destructor asking a manager): those go too.
  while (!Drops().empty()) {
    std::vector<Drop> drops = std::exchange(Drops(), {});
    for (auto it = drops.rbegin(); it != drops.rend(); ++it) (*it)();
  }
  for (const Drop& reset : Resets()) reset();
}

}  // namespace brisvane
