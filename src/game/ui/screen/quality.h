#pragma once
// Rendering quality picked once per process from the device's memory, and objects shown only on
// devices good enough for them (shadows only on the best).

#include <functional>

#include "engine/core/enum_names.h"
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"
#include "game/frame/base/singleton_registry.h"

namespace brisvane {

BRISVANE_ENUM(Quality, Null = 0, Worst = 1, Low = 2, Medium = 3, High = 4, Super = 5)

class QuailtyManage {
 public:
  static Quality GetCMemoryQuality();
  static Quality GetGMemoryQuality();
  // The better of the two.
  static Quality DeviceQuality();

  // Megabytes of main and graphics memory; replaceable for tests and other platforms. Graphics
  // memory that the platform does not report reads 0.
  static RunValue<std::function<int()>> mainMemoryMB, graphicsMemoryMB;
  static RunValue<Quality> CMemoryQuality, GMemoryQuality;
};

// Applies anti-aliasing, vertical sync and the quality level for the device, once per process.
class QuailtySet : public Component {
 public:
  static void Describe(Class<QuailtySet>&) {}
  static RunValue<bool> isSetted;

 protected:
  void OnCreated() override;
};

// Its node shows only on devices of at least `lowestStandardQuality`.
class QuailtySetActice : public Component {
 public:
  static void Describe(Class<QuailtySetActice>& c);
  Quality lowestStandardQuality = Quality::Low;

 protected:
  void OnCreated() override;
};

// Its node shows only on the best devices.
class ShadowQuailtySet : public Component {
 public:
  static void Describe(Class<ShadowQuailtySet>&) {}

 protected:
  void OnStarted() override;
};

}  // namespace brisvane
