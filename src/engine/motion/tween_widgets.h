#pragma once
// Tween library shortcuts for widgets, on game time like the rest of the library: a widget's
// alpha or colour, a panel's alpha, a label's number or typed text.
//   Tweens::Fade(*sprite, 0, 0.3f).OnComplete(this, [this] { Hide(); });

#include <cstdint>
#include <string>

#include "engine/core/color.h"
#include "engine/motion/tween.h"

namespace brisvane {

class UIWidget;
class UIPanel;
class UILabel;

namespace Tweens {

Tween& Fade(UIWidget& widget, float alpha, float duration);
Tween& Fade(UIPanel& panel, float alpha, float duration);
Tween& Tint(UIWidget& widget, Color color, float duration);
// The label shows each whole number on the way as plain digits.
Tween& Number(UILabel& label, int64_t from, int64_t to, float duration);
// The label's text appears character by character.
Tween& Typing(UILabel& label, std::string text, float duration);

}  // namespace Tweens
}  // namespace brisvane
