#include "engine/render/gl_fixture.h"

#include <SDL.h>
#include <stdlib.h>

#include "engine/render/renderer.h"

namespace brisvane::testing {

namespace {
SDL_Window* window = nullptr;
SDL_GLContext context = nullptr;
}  // namespace

void GlTest::SetUp() {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  if (SDL_Init(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << SDL_GetError();
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  window = SDL_CreateWindow("test", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL);
  if (window == nullptr) GTEST_SKIP() << SDL_GetError();
  context = SDL_GL_CreateContext(window);
  if (context == nullptr) GTEST_SKIP() << SDL_GetError();
  ASSERT_TRUE(Renderer::Start(kWidth, kHeight));
}

void GlTest::TearDown() {
  Renderer::Stop();
  if (context != nullptr) SDL_GL_DeleteContext(context);
  if (window != nullptr) SDL_DestroyWindow(window);
  context = nullptr;
  window = nullptr;
  SDL_Quit();
}

}  // namespace brisvane::testing
