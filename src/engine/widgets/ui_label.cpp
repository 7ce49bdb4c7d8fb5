/*
 * Keeps a label's text and settings, lays the text out when it is needed, and turns the layout
 * into textured quads. Changes that affect the layout clear layoutValid_ and mark the widget
 * changed; Layout then rebuilds on the next request, and OnFill draws from it. Keyed text is just
 * as lazy: a global generation number goes up on Relabel, and each label compares it with its own
 * before its text is read, laid out or drawn. OnBeforeDraw catches what no setter reports, a new
 * scale on the screen or a new glyph sheet.
 */
#include "engine/widgets/ui_label.h"

#include <cmath>

#include "engine/render/assets/texture.h"
#include "engine/scene/component_as.h"
#include "engine/scene/node.h"
#include "engine/widgets/ui_font.h"
#include "engine/widgets/ui_root.h"

namespace brisvane {

void UILabel::Describe(Class<UILabel>& c) {
  c.Base<UIWidget>()
      .Field("text", &UILabel::text)
      .Field("key", &UILabel::key)
      .Field("keyArgs", &UILabel::keyArgs)
      .Field("fontSize", &UILabel::fontSize)
      .Field("overflow", &UILabel::overflow)
      .Field("alignment", &UILabel::alignment)
      .Field("effectStyle", &UILabel::effectStyle)
      .Field("effectColor", &UILabel::effectColor)
      .Field("effectDistance", &UILabel::effectDistance)
      .Field("supportEncoding", &UILabel::supportEncoding)
      .Field("textCase", &UILabel::textCase)
      .Field("maxLineCount", &UILabel::maxLineCount)
      .Field("spacingX", &UILabel::spacingX)
      .Field("spacingY", &UILabel::spacingY);
}

namespace {
// Tells whether the value was new, so a setter called with the same value costs no new layout.
template <class T>
bool Change(T& field, const T& value) {
  if (field == value) return false;
  field = value;
  return true;
}
}  // namespace

namespace {
UILabel::TextSource gTextSource = nullptr;
// Starts at 1 while a label's resolved_ starts at 0, so a new label with a key is looked up the
// first time it is used.
uint64_t gLanguageGeneration = 1;

// The text with "{0}", "{1}", ... replaced by the arguments; other braces stay as they are.
std::string Fill(std::string_view text, const std::vector<std::string>& args) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '{' && i + 2 < text.size() && text[i + 2] == '}' && text[i + 1] >= '0' &&
        text[i + 1] <= '9') {
      auto n = static_cast<std::size_t>(text[i + 1] - '0');
      // An index without an argument stays as written. With the arguments a and b, "x{1}" becomes
      // "xb" while "{3}" is left alone, as is "{10}", since only one digit is read. Inserted text
      // is not scanned again, so braces inside an argument stay.
      if (n < args.size()) {
        out += args[n];
        i += 2;
        continue;
      }
    }
    out += text[i];
  }
  return out;
}
}  // namespace

void UILabel::SetTextSource(TextSource source) {
  gTextSource = source;
  // Labels that have already looked up their text would otherwise keep what the former source gave
  // them.
  Relabel();
}

void UILabel::Relabel() { ++gLanguageGeneration; }

// Const because Text() is, though it may replace the text and then has to drop the layout as well.
// Without a source the key itself is filled in and shown, and a label without a key keeps its
// text.
void UILabel::Resolve() const {
  if (key.empty() || resolved_ == gLanguageGeneration) return;
  resolved_ = gLanguageGeneration;
  std::string value = Fill(gTextSource != nullptr ? gTextSource(key) : key, keyArgs);
  if (value == text) return;
  text = std::move(value);
  auto& self = const_cast<UILabel&>(*this);
  self.layoutValid_ = false;
  self.MarkChanged();
}

const std::string& UILabel::Text() const {
  Resolve();
  return text;
}

void UILabel::SetText(std::string_view value) {
  // The key goes even when the text is the same; otherwise the next Relabel would overwrite a text
  // that was set by hand.
  key.clear();
  keyArgs.clear();
  if (text == value) return;
  text = std::string(value);
  layoutValid_ = false;
  MarkChanged();
}

void UILabel::SetPlainText(std::string_view value) {
  // Colour codes stay off afterwards, also for later calls of SetText.
  SetSupportEncoding(false);
  SetText(value);
}

void UILabel::SetKey(std::string_view value, std::vector<std::string> args) {
  if (key == value && keyArgs == args && resolved_ == gLanguageGeneration) return;
  key = std::string(value);
  keyArgs = std::move(args);
  // The generation starts at 1 and counts up, so 0 never matches it and Resolve has to look the
  // key up.
  resolved_ = 0;
  Resolve();
}

// Generates setters that drop the layout and mark the widget only when the value differs.
#define BRISVANE_LABEL_SETTER(Name, field, Type) \
  void UILabel::Name(Type value) {               \
    if (Change(field, value)) {                  \
      layoutValid_ = false;                      \
      MarkChanged();                             \
    }                                            \
  }
BRISVANE_LABEL_SETTER(SetFontSize, fontSize, int)
BRISVANE_LABEL_SETTER(SetOverflow, overflow, UILabelOverflow)
BRISVANE_LABEL_SETTER(SetAlignment, alignment, UITextAlignment)
BRISVANE_LABEL_SETTER(SetEffectColor, effectColor, Color)
BRISVANE_LABEL_SETTER(SetSupportEncoding, supportEncoding, bool)
BRISVANE_LABEL_SETTER(SetTextCase, textCase, UILabelCase)
BRISVANE_LABEL_SETTER(SetMaxLineCount, maxLineCount, int)
#undef BRISVANE_LABEL_SETTER

void UILabel::SetEffect(UILabelEffect style, Color color, glm::vec2 distance) {
  effectStyle = style;
  effectColor = color;
  effectDistance = distance;
  // The layout stays valid because the effect's offsets and colour are applied only in OnFill.
  MarkChanged();
}

void UILabel::SetSpacing(float x, float y) {
  spacingX = x;
  spacingY = y;
  layoutValid_ = false;
  MarkChanged();
}

float UILabel::PixelScale() const {
  const UIRoot* root = ComponentInParent<UIRoot>(GetNode());
  float ppu = root ? root->PixelsPerUnit() : 1.0f;
  // A label scaled up by its nodes is drawn larger on the screen: rasterise for that.
  glm::vec3 scale = GetNode().LossyScale();
  // The root's own scale is divided out, leaving the scale of the nodes below it. With 2 pixels
  // per unit and a label scaled by 1.5, the result is 3.
  if (root) scale /= root->GetNode().LossyScale();
  float s = std::max(std::abs(scale.x), std::abs(scale.y));
  // A scale near zero, as at the start of a growing animation, counts as 1, since OnFill divides
  // by this number.
  return ppu * (s > 0.01f ? s : 1.0f);
}

void UILabel::OnBeforeDraw() {
  Resolve();
  float scale = PixelScale();
  uint64_t generation = UIFont::Default().Generation();
  // A moving scale is compared with a small tolerance so that rounding noise does not lay the text
  // out each frame. A new sheet generation needs new quads, because they hold coordinates in the
  // sheet.
  if (std::abs(scale - scale_) > 1e-4f || generation != generation_) {
    layoutValid_ = false;
    MarkChanged();
  }
}

TextLayoutOptions UILabel::Options() const {
  TextLayoutOptions o;
  o.fontSize = fontSize;
  o.pixelScale = scale_;
  o.overflow = overflow;
  // ResizeFreely gets no width limit, since its width follows the text. The height limits only the
  // overflows that shrink or cut, so ResizeHeight can grow.
  if (overflow != UILabelOverflow::ResizeFreely) o.maxWidth = static_cast<float>(width);
  if (overflow == UILabelOverflow::ShrinkContent || overflow == UILabelOverflow::ClampContent)
    o.maxHeight = static_cast<float>(height);
  o.maxLines = maxLineCount;
  o.spacingX = spacingX;
  o.spacingY = spacingY;
  o.encoding = supportEncoding;
  o.upperCase = textCase == UILabelCase::Upper;
  o.color = color;
  return o;
}

const TextLayout& UILabel::Layout() {
  Resolve();
  // The colour is laid into the glyphs, so a new colour lays the text out again.
  if (!layoutValid_ || !(layoutColor_ == color)) {
    layoutColor_ = color;
    // Must be set before Options() is called, which reads scale_.
    scale_ = PixelScale();
    generation_ = UIFont::Default().Generation();
    layout_ = LayoutText(UIFont::Default(), text, Options());
    layoutValid_ = true;
    // Resizing overflows follow the text.
    if (overflow == UILabelOverflow::ResizeFreely)
      SetDimensions(static_cast<int>(std::ceil(layout_.size.x)),
                    static_cast<int>(std::ceil(layout_.size.y)));
    else if (overflow == UILabelOverflow::ResizeHeight)
      SetDimensions(width, static_cast<int>(std::ceil(layout_.size.y)));
  }
  return layout_;
}

void UILabel::MakePixelPerfect() {
  Resolve();
  // The next Layout must use the new dimensions. The scale is asked for afresh below because
  // scale_ may still be that of an older layout.
  layoutValid_ = false;
  TextLayoutOptions o = Options();
  o.maxWidth = 0;
  o.maxHeight = 0;
  o.pixelScale = PixelScale();
  TextLayout l = LayoutText(UIFont::Default(), text, o);
  SetDimensions(static_cast<int>(std::ceil(l.size.x)), static_cast<int>(std::ceil(l.size.y)));
}

std::shared_ptr<Texture> UILabel::DrawTexture() const { return UIFont::Default().Sheet(); }

void UILabel::OnFill(UIGeometry& geometry) {
  const TextLayout& l = Layout();
  UIFont& font = UIFont::Default();
  UIRectangle r = LocalRect();
  // The pivot places the block vertically, and horizontally when the alignment is Automatic. For a
  // rectangle 40 high with its top at 20, a block 30 high and pivot.y 0.5, the top is 20 - 10 *
  // 0.5 = 15.
  glm::vec2 pivot = PivotOffset();
  float alignX = pivot.x;
  if (alignment == UITextAlignment::Left) alignX = 0;
  if (alignment == UITextAlignment::Center) alignX = 0.5f;
  if (alignment == UITextAlignment::Right) alignX = 1;
  // The block's top: at the rectangle's top, middle or bottom as the pivot says.
  float top = r.max.y - (r.Size().y - l.size.y) * (1 - pivot.y);
  float s = scale_;
  // Rounds to whole screen pixels but answers in layout units: at scale 2, 10.3 becomes 20.6, then
  // 21, then 10.5.
  auto snap = [s](float v) { return std::round(v * s) / s; };

  // Effects first, under the text: (offset in layout pixels, colour) for each copy.
  std::vector<glm::vec2> offsets;
  glm::vec2 d = effectDistance;
  switch (effectStyle) {
    case UILabelEffect::None: break;
    // The y is negated because y points up here, so a positive distance drops the shadow below the
    // text.
    case UILabelEffect::Shadow: offsets = {{d.x, -d.y}}; break;
    case UILabelEffect::Outline:
      offsets = {{d.x, d.y}, {-d.x, d.y}, {d.x, -d.y}, {-d.x, -d.y}};
      break;
    case UILabelEffect::Outline8:
      offsets = {{d.x, d.y}, {-d.x, d.y}, {d.x, -d.y}, {-d.x, -d.y},
                 {d.x, 0},   {-d.x, 0},   {0, d.y},    {0, -d.y}};
      break;
  }
  auto emit = [&](glm::vec2 shift, bool effect) {
    for (const TextLayout::Glyph& g : l.glyphs) {
      // The line starts on a whole pixel; each pen keeps its fraction of a pixel, drawn by a
      // glyph rasterised at that phase, so gaps stay even however small the text.
      float lineX =
          snap(r.min.x + (r.Size().x - l.lineWidths[static_cast<std::size_t>(g.line)]) * alignX);
      float x = (lineX + g.pen.x) * s, whole = std::floor(x);
      const int phases = UIFont::PhasesAt(l.pixelSize);
      int phase = static_cast<int>(std::lround((x - whole) * static_cast<float>(phases)));
      // A fraction that rounds up to a full pixel belongs to the next one. If there were 4 phases,
      // x = 12.9 would give 3.6, rounded to 4, and so pixel 13 at phase 0.
      if (phase == phases) whole += 1, phase = 0;
      const UIFont::Glyph& glyph = font.GetGlyph(g.c, l.pixelSize, phase);
      // Glyphs without width, such as a space, have nothing to draw; the pens already hold the
      // gap.
      if (glyph.size.x <= 0) continue;
      glm::vec2 pen(whole / s, snap(top + g.pen.y));
      glm::vec2 min = pen + glyph.offset / s + shift;
      glm::vec2 max = min + glyph.size / s;
      // An effect copy takes the glyph's alpha into its own, so a shadow or outline fades along
      // with its text.
      glm::vec4 c =
          effect ? glm::vec4(effectColor.r, effectColor.g, effectColor.b, effectColor.a * g.color.a)
                 : glm::vec4(g.color.r, g.color.g, g.color.b, g.color.a);
      geometry.AddQuad(min, max, glyph.uvMin, glyph.uvMax, c);
      // Bold is the same glyph drawn again one screen pixel to the right, in effect copies too.
      if (g.bold)
        geometry.AddQuad(min + glm::vec2(1 / s, 0), max + glm::vec2(1 / s, 0), glyph.uvMin,
                         glyph.uvMax, c);
    }
  };
  for (glm::vec2 offset : offsets) emit(offset, true);
  emit({0, 0}, false);
}

}  // namespace brisvane
