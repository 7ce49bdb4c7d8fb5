#pragma once
// GL names of resources that died. Their owners may die with no context current, so they only
// queue the names here; the renderer deletes them at the start of its next frame.

#include <cstdint>
#include <vector>

namespace brisvane::GpuGarbage {

enum class Kind { Buffer, VertexArray, Texture, Framebuffer, Renderbuffer, Program };

void Queue(Kind kind, uint32_t name);
// Hands the queued names over, grouped by kind, and empties the queue.
struct Names {
  std::vector<uint32_t> byKind[6];
};
void Take(Names& into);

}  // namespace brisvane::GpuGarbage
