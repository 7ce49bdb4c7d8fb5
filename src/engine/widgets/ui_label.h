#pragma once
// A text widget. It rasterises its glyphs at the size they take on the screen, breaks lines to its
// width, and by its overflow shrinks the text to fit, cuts it to its height, or resizes itself.
// Lines align left, centre or right (by default as the pivot says), and the block sits at the top,
// middle or bottom as the pivot says. A shadow or outline is drawn in the effect colour. Colour
// codes apply unless `supportEncoding` is off, as it should be for text that players typed.
//
// A caption names its text by key (`<UILabel key="BT_Retry"/>`, or `SetKey` from code, with
// arguments for "{0}", "{1}", ...): the text then comes from the text source that the game
// installs, and `Relabel` after a change of language has every such label look its text up again
// before it is next read or drawn. Setting a plain text drops the key. `textCase="Upper"` shows
// the text in capitals, so that one role keeps one case in every language.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/widgets/text_layout.h"
#include "engine/widgets/ui_widget.h"

namespace brisvane {

BRISVANE_ENUM(UITextAlignment, Automatic = 0, Left = 1, Center = 2, Right = 3)
BRISVANE_ENUM(UILabelEffect, None = 0, Shadow = 1, Outline = 2, Outline8 = 3)
// The case a label shows its text in: as written, or in capitals (titles and buttons, whatever
// the case of the text that fills them).
BRISVANE_ENUM(UILabelCase, AsWritten = 0, Upper = 1)

class UILabel : public UIWidget {
 public:
  static void Describe(Class<UILabel>& c);

  const std::string& Text() const;
  void SetText(std::string_view value);
  // The text as it stands, never read for colour codes: for what players or a server wrote, such
  // as a name, a mail's subject or a typed message.
  void SetPlainText(std::string_view value);
  const std::string& Key() const { return key; }
  void SetKey(std::string_view value, std::vector<std::string> args = {});

  // Where keyed texts come from (a key it does not know should come back as itself), and the
  // call that makes every keyed label fetch its text again.
  using TextSource = std::string (*)(std::string_view key);
  static void SetTextSource(TextSource source);
  static void Relabel();
  int FontSize() const { return fontSize; }
  void SetFontSize(int value);
  UILabelOverflow Overflow() const { return overflow; }
  void SetOverflow(UILabelOverflow value);
  UITextAlignment Alignment() const { return alignment; }
  void SetAlignment(UITextAlignment value);
  void SetEffect(UILabelEffect style, Color effectColor, glm::vec2 distance = {1, 1});
  UILabelEffect Effect() const { return effectStyle; }
  Color EffectColor() const { return effectColor; }
  void SetEffectColor(Color value);
  void SetSupportEncoding(bool value);
  UILabelCase TextCase() const { return textCase; }
  void SetTextCase(UILabelCase value);
  void SetMaxLineCount(int value);
  void SetSpacing(float x, float y);

  // The layout as last drawn: lines, final font size, printed size.
  const TextLayout& Layout();
  glm::vec2 PrintedSize() { return Layout().size; }

  std::shared_ptr<Texture> DrawTexture() const override;
  void OnBeforeDraw() override;
  void MakePixelPerfect() override;

 protected:
  void OnFill(UIGeometry& geometry) override;

 private:
  TextLayoutOptions Options() const;
  float PixelScale() const;

  void Resolve() const;

  // With a key, `text` holds the looked-up text of the language generation `resolved_`.
  mutable std::string text;
  std::string key;
  std::vector<std::string> keyArgs;
  mutable uint64_t resolved_ = 0;
  int fontSize = 22;
  UILabelOverflow overflow = UILabelOverflow::ShrinkContent;
  UITextAlignment alignment = UITextAlignment::Automatic;
  UILabelEffect effectStyle = UILabelEffect::None;
  Color effectColor = Color::Black();
  glm::vec2 effectDistance{1, 1};
  bool supportEncoding = true;
  UILabelCase textCase = UILabelCase::AsWritten;
  int maxLineCount = 0;
  float spacingX = 0, spacingY = 0;

  TextLayout layout_;
  bool layoutValid_ = false;
  float scale_ = 0;          // the pixel scale the layout was made at
  Color layoutColor_;        // the colour the layout was made in
  uint64_t generation_ = 0;  // of the glyph sheet
};

}  // namespace brisvane
