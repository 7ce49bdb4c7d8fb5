/*
 * Keeps the table that tells whether a handle's object still lives. Constructing an Object claims
 * a slot and stamps the object with that slot's generation; Kill empties the slot and offers it
 * for reuse. Lookup needs both numbers to match, so a handle to an earlier tenant finds nothing.
 */
#include "engine/core/ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace brisvane {
namespace {

struct Slot {
  Object* object = nullptr;
  uint32_t generation = 0;
};

struct Table {
  std::vector<Slot> slots;
  std::vector<uint32_t> free;
  std::size_t live = 0;
};

// Never destroyed: objects in static storage may die after it would have.
Table& TheTable() {
  static Table* table = new Table;
  return *table;
}

std::string TypeName(const std::type_info& type) {
  int status = 0;
  // __cxa_demangle allocates with malloc, hence std::free as the deleter.
  std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
  return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

}  // namespace

Object::Object() {
  Table& table = TheTable();
  if (table.free.empty()) {
    slot_ = static_cast<uint32_t>(table.slots.size());
    table.slots.emplace_back();
  } else {
    slot_ = table.free.back();
    table.free.pop_back();
  }
  // Taken only after emplace_back, which may move the slots.
  Slot& slot = table.slots[slot_];
  if (++slot.generation == 0) slot.generation = 1;  // 0 marks an empty handle
  slot.object = this;
  generation_ = slot.generation;
  ++table.live;
}

Object::~Object() { Kill(); }

void Object::Kill() {
  // Without this guard the destructor would free the slot a second time after an early Kill, and
  // two later objects would share it.
  if (!alive_) return;
  alive_ = false;
  Table& table = TheTable();
  // The generation stays until reuse, so old handles still match but find null. Once slot 3 goes
  // from generation 1 to 2, a handle (3, 1) fails the comparison instead.
  table.slots[slot_].object = nullptr;
  table.free.push_back(slot_);
  --table.live;
}

Object* RefTable::Lookup(uint32_t slot, uint32_t generation) {
  const Table& table = TheTable();
  if (slot >= table.slots.size()) return nullptr;
  const Slot& entry = table.slots[slot];
  return entry.generation == generation ? entry.object : nullptr;
}

std::size_t RefTable::LiveCount() { return TheTable().live; }

void ThrowDeadRef(const std::type_info& type, bool empty) {
  throw DeadRef((empty ? "empty handle to " : "handle to a destroyed ") + TypeName(type));
}

}  // namespace brisvane
