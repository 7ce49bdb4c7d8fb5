#pragma once
// The box that the enabled widgets of a subtree cover, in another node's space. With no widget it
// is an empty box at the origin.

#include "engine/widgets/ui_widget.h"

namespace brisvane {

UIRectangle RelativeWidgetBounds(const Node& relativeTo, const Node& content,
                                 bool includeInactive = true);

}  // namespace brisvane
