#pragma once
// GL names of resources that died, and the context they belong to. Their owners may die with no
// context current, so they only queue the names here; the renderer deletes them at the start of its
// next frame.

#include <cstdint>
#include <vector>

namespace brisvane::GpuGarbage {

enum class Kind { Buffer, VertexArray, Texture, Framebuffer, Renderbuffer, Program };

// The context that GL names belong to: a number the renderer takes anew at each start, 0 when
// there is none. Names of an earlier context are gone with it and never deleted.
uint32_t Context();
void SetContext(uint32_t context);

void Queue(Kind kind, uint32_t name, uint32_t context);
// Hands the queued names over, grouped by kind, and empties the queue.
struct Names {
  std::vector<uint32_t> byKind[6];
};
void Take(Names& into);

}  // namespace brisvane::GpuGarbage
