/*
 * Turns a colour scheme key into a label's text and effect colours through fixed tables. The keyed
 * SetTextColor overloads share one path: Check turns away a null label, Lookup finds the key's
 * colours, and what is found goes to the label. They differ in the effect, which is recoloured
 * only, switched to a shadow, or switched off. SetButtonActive builds on this by passing one of
 * two caption schemes to the IconColorType overload.
 */
#include "game/ui/util/text_color_util.h"

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/widgets/ui_button.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_sprite.h"
#include "game/ui/button_base.h"

namespace brisvane {
namespace {

// Takes channels of 0 to 255 and gives opaque colours of 0 to 1: Rgb(255, 0, 0) becomes (1, 0, 0,
// 1).
constexpr Color Rgb(int r, int g, int b) {
  return {static_cast<float>(r) / 255, static_cast<float>(g) / 255, static_cast<float>(b) / 255, 1};
}

// Logs a null label and lets the caller return early, so a screen without that label goes on
// running.
bool Check(UILabel* label) {
  if (label == nullptr) Log::Info("labText is null !!!");
  return label != nullptr;
}

template <class K>
const Color* Lookup(const std::map<K, Color>& table, K key) {
  // A missing key gives null instead of a default colour, so the caller leaves that part of the
  // label as it was. The pointer leads into the table itself, which outlives the call.
  auto it = table.find(key);
  return it != table.end() ? &it->second : nullptr;
}

}  // namespace

using Icon = TextColorUtil::IconColorType;
using Text = TextColorUtil::TextColorType;
using Plain = TextColorUtil::TextColorNoShadowType;

// This table and the next hold the same keys; a key added to one alone would change only half of a
// label's colours.
const std::map<Icon, Color> TextColorUtil::map_ColorMain = {
    {Icon::Yellow, Rgb(36, 20, 2)}, {Icon::Yellow_Gray, Rgb(68, 68, 68)},
    {Icon::Blue, Rgb(6, 36, 51)},   {Icon::Blue_Gray, Rgb(68, 68, 68)},
    {Icon::Green, Rgb(3, 43, 31)},  {Icon::Green_Gray, Rgb(255, 255, 255)}};
const std::map<Icon, Color> TextColorUtil::map_ColorShadow = {
    {Icon::Yellow, Rgb(253, 226, 62)}, {Icon::Yellow_Gray, Rgb(231, 231, 231)},
    {Icon::Blue, Rgb(77, 210, 255)},   {Icon::Blue_Gray, Rgb(231, 231, 231)},
    {Icon::Green, Rgb(74, 236, 64)},   {Icon::Green_Gray, Rgb(255, 255, 255)}};
const std::map<Text, Color> TextColorUtil::map_ColorMain_TextColorType = {
    {Text::Green, Rgb(173, 238, 17)},
    {Text::White, Rgb(255, 255, 255)},
    {Text::Grade_1Green, Rgb(47, 71, 4)},
    {Text::Grade_2Blue, Rgb(2, 56, 68)},
    {Text::Grade_3Orange, Rgb(88, 33, 2)},
    {Text::Grade_4Yellow, Rgb(73, 49, 2)},
    {Text::Tour_White_Round, Rgb(255, 255, 255)},
    {Text::Tour_White_Timing, Rgb(255, 255, 255)}};
const std::map<Text, Color> TextColorUtil::map_ColorShadow_TextColorType = {
    {Text::Green, Rgb(27, 113, 0)},
    {Text::White, Rgb(0, 0, 0)},
    {Text::Grade_1Green, Rgb(182, 245, 81)},
    {Text::Grade_2Blue, Rgb(108, 219, 243)},
    {Text::Grade_3Orange, Rgb(254, 144, 68)},
    {Text::Grade_4Yellow, Rgb(251, 229, 93)},
    {Text::Tour_White_Round, Rgb(103, 32, 8)},
    {Text::Tour_White_Timing, Rgb(7, 29, 90)}};
const std::map<Plain, Color> TextColorUtil::map_Color_TextColorNoShadowType = {
    {Plain::WeaponProperties_White, Rgb(255, 255, 255)},
    {Plain::WeaponProperties_Black, Rgb(47, 51, 57)},
    {Plain::Our_Blue, Rgb(47, 51, 57)},
    {Plain::Enemy_Red, Rgb(255, 0, 0)},
    {Plain::Green, Rgb(0, 255, 65)},
    {Plain::Red, Rgb(255, 2, 2)},
    {Plain::White, Rgb(255, 255, 255)},
    {Plain::Score_Green, Rgb(146, 217, 30)},
    {Plain::Free_Yellow, Rgb(242, 200, 22)},
    {Plain::New_Green, Rgb(5, 255, 20)}};

void TextColorUtil::SetTextColor(UILabel* labText, IconColorType iconColorType) {
  if (!Check(labText)) return;
  if (const Color* c = Lookup(map_ColorMain, iconColorType)) labText->SetColor(*c);
  if (const Color* c = Lookup(map_ColorShadow, iconColorType)) labText->SetEffectColor(*c);
}

void TextColorUtil::SetTextColor(UILabel* labText, TextColorType textColorType) {
  if (!Check(labText)) return;
  if (const Color* c = Lookup(map_ColorMain_TextColorType, textColorType)) labText->SetColor(*c);
  if (const Color* c = Lookup(map_ColorShadow_TextColorType, textColorType))
    labText->SetEffect(UILabelEffect::Shadow, *c, {0, 1});
}

void TextColorUtil::SetTextColor(UILabel* labText, TextColorNoShadowType textColorNoShadowType) {
  if (!Check(labText)) return;
  if (const Color* c = Lookup(map_Color_TextColorNoShadowType, textColorNoShadowType))
    labText->SetColor(*c);
  // The present effect colour is handed back, so only the style changes.
  labText->SetEffect(UILabelEffect::None, labText->EffectColor());
}

void TextColorUtil::SetTextColor(UILabel* labText, Color colMain) {
  if (Check(labText)) labText->SetColor(colMain);
}

void TextColorUtil::SetTextColor(UILabel* labText, Color colMain, Color colShadow) {
  if (!Check(labText)) return;
  labText->SetColor(colMain);
  labText->SetEffectColor(colShadow);
}

// Each part is optional: a missing component or child is skipped and the rest still changes. With
// Yellow and Yellow_Gray, an active button gets a caption of (36, 20, 2) with effect colour (253,
// 226, 62), an inactive one (68, 68, 68) with (231, 231, 231).
void WidgetUtil::SetButtonActive(Node* gButton, bool isActive,
                                 TextColorUtil::IconColorType iconColorTypeUsable,
                                 TextColorUtil::IconColorType iconColorTypeDisable) {
  if (gButton == nullptr) {
    Log::Info("gButton is null !!! ");
    return;
  }
  if (auto button = gButton->GetComponent<ButtonBase>()) button->isActive(isActive);
  // A kit button takes no touches while inactive, and shows it by its template's disabled tint.
  if (auto button = gButton->GetComponent<UIButton>()) button->SetEnabled(isActive);
  if (Ref<Node> icon = gButton->Find("BtnIcon"))
    if (auto sprite = icon->GetComponent<UISprite>())
      sprite->SetColor(isActive ? Color::White() : Color::Black());
  if (Ref<Node> info = gButton->Find("BtnIcon/BtnInfo"))
    if (auto label = info->GetComponent<UILabel>())
      TextColorUtil::SetTextColor(label.Get(),
                                  isActive ? iconColorTypeUsable : iconColorTypeDisable);
}

}  // namespace brisvane
