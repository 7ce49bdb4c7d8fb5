#include "game/frame/dev/dev_test_components.h"

#include "engine/core/convert.h"
#include "engine/core/log.h"
#include "engine/scene/input.h"

namespace brisvane {
namespace {

struct ICopy {
  virtual ~ICopy() = default;
  virtual void CopyThrough() = 0;
};
struct A : ICopy {
  void Copy() { Log::Info("Copy A"); }
  void CopyThrough() override { Copy(); }
};
// Declares a Copy of its own, which neither call reaches: both go through A.
struct B : A {
  void Copy() { Log::Info("Copy B"); }
};

}  // namespace

void Test::OnClick() { Log::Info("--------------------------- Test OnClick"); }

void Test::OnPress(bool) { Log::Info("--------------------------- Test OnPress"); }

void Test::OnFrame() {
  if (!Input::GetKeyDown(Key::A)) return;
  B b;
  static_cast<ICopy&>(b).CopyThrough();
  static_cast<A&>(b).Copy();
}

void TestBundle::OnStarted() { Log::Info("{}", Split("123#456", '#')[0]); }

}  // namespace brisvane
