#pragma once

#include <QColor>
#include <QRect>

// Where the controls lie over the background picture, in its pixels.
namespace Layout {

inline constexpr QSize WindowSize{366, 202};
// The window's icon, also drawn at twice the size for high-density screens.
inline constexpr QSize IconSize{48, 48};

inline constexpr QRect LT{61, 40, 158, 24};
inline constexpr QRect CT{63, 90, 158, 24};
inline constexpr QRect FL{60, 142, 164, 25};
inline constexpr QRect OT{350, 14, 13, 10};
inline constexpr QRect Close{350, 1, 16, 12};
inline constexpr QRect Compute{229, 19, 123, 154};

// Font sizes in pixels at 96 dots per inch: 14.25 pt, 18 pt and 6 pt.
inline constexpr int FieldFontPixels = 19;
inline constexpr int ResultFontPixels = 24;
inline constexpr int IndicatorFontPixels = 8;

inline constexpr QColor FieldBackground{0x40, 0x40, 0x40};
inline constexpr QColor FieldText{0xFF, 0xFF, 0xC0};
inline constexpr QColor ResultText{0x00, 0xFF, 0x00};
inline constexpr QColor IndicatorText{0xC0, 0xC0, 0xC0};

} // namespace Layout
