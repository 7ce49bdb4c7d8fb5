#include "engine/render/gl_fixture.h"

#include <stdlib.h>

#include <memory>

#include "engine/host/window.h"
#include "engine/render/renderer.h"

namespace brisvane::testing {

namespace {
std::unique_ptr<Window> window;
}  // namespace

void GlTest::SetUp() {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  try {
    window = std::make_unique<Window>(Window::Options{.size = {kWidth, kHeight}, .hidden = true});
  } catch (const WindowError& error) {
    GTEST_SKIP() << error.what();
  }
  // Every drawing test starts from the renderer's own light, fog and settings.
  Renderer::Env() = {};
  Renderer::Settings() = {};
  ASSERT_TRUE(Renderer::Start(kWidth, kHeight));
}

void GlTest::TearDown() {
  Renderer::Stop();
  window.reset();
}

}  // namespace brisvane::testing
