#pragma once
// Pop-ins, pop-outs and tints that the front end's screens share. Each takes a node that may be
// missing, so that a screen whose scene leaves a widget out still works.

#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/motion/tween_ease.h"

namespace brisvane {

class Node;
class Object;
class Tween;
class UILabel;
class UIScrollView;
class UIWidget;

// The node's scale tweened to an even scale, or one per axis; nullptr without a node.
Tween* ScaleTo(Node* node, float scale, float seconds, Ease ease);
Tween* ScaleTo(Node* node, glm::vec3 scale, float seconds, Ease ease);
// Activates the node at `from` (nothing by default; {0, 1, 1} grows it sideways) and scales it
// to `to` (its full size by default; {1.3, 1.2, 1} swells it wider than tall).
Tween* PopIn(Node* node, float seconds, Ease ease, glm::vec3 from = glm::vec3(0),
             glm::vec3 to = glm::vec3(1));
// Scales the node to `to` (nothing by default; {0, 1, 1} squashes it sideways) and deactivates it
// when that ends; `owner` owns the completion.
Tween* PopOut(Object* owner, Node* node, float seconds, Ease ease, glm::vec3 to = glm::vec3(0));
// The widget's colour tweened; nullptr without a widget.
Tween* TintTo(UIWidget* widget, Color color, float seconds, Ease ease);
// Springs a scroll view's content by `shift` layout pixels, stopping at the content's ends.
void SpringContentBy(UIScrollView& scroll, glm::vec2 shift);
// Types the text of a key (with "{0}", ... filled in) into the label over some seconds, then
// leaves the label keyed, so that a later change of language relabels it.
Tween& TypeKey(UILabel& label, std::string_view key, std::vector<std::string> args, float seconds);
// Shows or hides a node that may be missing.
void SetShown(Node* node, bool shown);

}  // namespace brisvane
