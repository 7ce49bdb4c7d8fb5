#pragma once
// The fixed colour schemes of labels, so that one kind of text looks the same on every screen:
// captions on coloured buttons (with a grey partner for the disabled look), grade and title texts
// with a drop shadow, and plain texts. WidgetUtil shows a button as usable or greyed with them.

#include <map>

#include "engine/core/color.h"
#include "engine/core/enum_names.h"

namespace brisvane {

class Node;
class UILabel;

class TextColorUtil {
 public:
  BRISVANE_MEMBER_ENUM(IconColorType, Yellow = 0, Yellow_Gray = 1, Blue = 2, Blue_Gray = 3,
                       Green = 4, Green_Gray = 5)
  BRISVANE_MEMBER_ENUM(TextColorType, Green = 0, White = 1, Grade_1Green = 2, Grade_2Blue = 3,
                       Grade_3Orange = 4, Grade_4Yellow = 5, Tour_White_Round = 6,
                       Tour_White_Timing = 7)
  BRISVANE_MEMBER_ENUM(TextColorNoShadowType, WeaponProperties_White = 0,
                       WeaponProperties_Black = 1, Our_Blue = 2, Enemy_Red = 3, Green = 4, Red = 5,
                       White = 6, Score_Green = 7, Free_Yellow = 8, New_Green = 9)

  // Colour and effect colour; the effect style stays.
  static void SetTextColor(UILabel* labText, IconColorType iconColorType);
  // Colour, and a shadow one unit down.
  static void SetTextColor(UILabel* labText, TextColorType textColorType);
  // Colour, and no effect.
  static void SetTextColor(UILabel* labText, TextColorNoShadowType textColorNoShadowType);
  static void SetTextColor(UILabel* labText, Color colMain);
  static void SetTextColor(UILabel* labText, Color colMain, Color colShadow);

  static const std::map<IconColorType, Color> map_ColorMain, map_ColorShadow;
  static const std::map<TextColorType, Color> map_ColorMain_TextColorType,
      map_ColorShadow_TextColorType;
  static const std::map<TextColorNoShadowType, Color> map_Color_TextColorNoShadowType;
};

class WidgetUtil {
 public:
  // The button's activity (a kit button's state too), its "BtnIcon" tint (white or black) and its
  // "BtnIcon/BtnInfo" caption.
  static void SetButtonActive(Node* gButton, bool isActive,
                              TextColorUtil::IconColorType iconColorTypeUsable,
                              TextColorUtil::IconColorType iconColorTypeDisable);
};

}  // namespace brisvane
