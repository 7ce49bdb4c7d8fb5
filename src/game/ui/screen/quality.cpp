/*
 * Rates the device by two memory sizes and turns the rating into render settings and node
 * visibility. Each size is classified against its own table on first use and kept in a static,
 * where Quality::Null means not yet rated. The better rating is the device's: QuailtySet applies
 * it once, and the two other components compare it with a threshold.
 */
#include "game/ui/screen/quality.h"

#include "engine/core/log.h"
#include "engine/host/device.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"

namespace brisvane {
namespace {

// The lowest sizes in megabytes of Low, Medium, High and Super.
Quality Classify(int megabytes, const int (&from)[4]) {
  // Bounds are inclusive and tested from the highest down, so the first match wins. With the main
  // memory table, 2000 gives High, 1999 gives Medium and 499 gives Worst.
  if (megabytes >= from[3]) return Quality::Super;
  if (megabytes >= from[2]) return Quality::High;
  if (megabytes >= from[1]) return Quality::Medium;
  if (megabytes >= from[0]) return Quality::Low;
  return Quality::Worst;
}

}  // namespace

RunValue<std::function<int()>> QuailtyManage::mainMemoryMB{Device::PhysicalMemoryMB};
RunValue<std::function<int()>> QuailtyManage::graphicsMemoryMB{[] { return 0; }};
RunValue<Quality> QuailtyManage::CMemoryQuality{Quality::Null};
RunValue<Quality> QuailtyManage::GMemoryQuality{Quality::Null};
RunValue<bool> QuailtySet::isSetted{false};

Quality QuailtyManage::GetCMemoryQuality() {
  static constexpr int kFrom[4] = {500, 1000, 2000, 4000};
  // Once a rating is stored, replacing mainMemoryMB changes nothing until CMemoryQuality is Null
  // again.
  if (CMemoryQuality == Quality::Null) CMemoryQuality = Classify(mainMemoryMB(), kFrom);
  return CMemoryQuality;
}

Quality QuailtyManage::GetGMemoryQuality() {
  static constexpr int kFrom[4] = {240, 600, 1000, 2000};
  if (GMemoryQuality == Quality::Null) GMemoryQuality = Classify(graphicsMemoryMB(), kFrom);
  return GMemoryQuality;
}

Quality QuailtyManage::DeviceQuality() {
  // The default graphics reading of 0 rates as Worst, the lowest result, so main memory then
  // decides alone.
  return std::max(GetCMemoryQuality(), GetGMemoryQuality());
}

void QuailtySet::OnCreated() {
  Quality quality = QuailtyManage::DeviceQuality();
  Log::Info("--- Quality --- {}", static_cast<int>(quality));
  if (isSetted) return;
  struct Choice {
    int samples, syncCount, level;
  };
  // Low and Worst share the last choice. Levels 4, 3 and 2 become 2, 1 and 0 for the renderer.
  Choice choice = quality == Quality::Super    ? Choice{8, 1, 4}
                  : quality == Quality::High   ? Choice{4, 1, 4}
                  : quality == Quality::Medium ? Choice{2, 2, 3}
                                               : Choice{0, 2, 2};
  RenderSettings& settings = Renderer::Settings();
  settings.antiAliasing = choice.samples;
  settings.vSync = choice.syncCount > 0;
  // The renderer's levels 0 to 2 are the top three of the five.
  settings.SetQualityLevel(choice.level - 2);
  isSetted = true;
}

void QuailtySetActice::Describe(Class<QuailtySetActice>& c) {
  c.Field("lowestStandardQuality", &QuailtySetActice::lowestStandardQuality);
}

void QuailtySetActice::OnCreated() {
  GetNode().SetActive(QuailtyManage::DeviceQuality() >= lowestStandardQuality);
}

void ShadowQuailtySet::OnStarted() {
  GetNode().SetActive(QuailtyManage::DeviceQuality() > Quality::High);
}

}  // namespace brisvane
