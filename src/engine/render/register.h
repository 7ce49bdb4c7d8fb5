#pragma once
// Makes the components of drawing, motion, rays and sound known to templates, and puts the
// drawing step into the frame loop. The engine's class registration calls it.

namespace brisvane {

void RegisterDrawing();

}  // namespace brisvane
