#pragma once
// The widget toolkit's steps of the frame: touches are dispatched in the input step and every
// root draws in the draw step. Registered once, when the first root wakes.

namespace brisvane::UISystems {

void Ensure();

}  // namespace brisvane::UISystems
