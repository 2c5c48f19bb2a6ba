// The colours and measures that every screen shares. Lengths are canvas units, on a screen of 540 by 960.
#pragma once

#include "engine/core/color.h"

namespace tolltown::Theme {

inline constexpr Color Cream = Color::Hex(0xFFF8EC);  ///< Panels.
inline constexpr Color Sand = Color::Hex(0xF1E3C8);   ///< Wells and tracks, sunk into a panel.
inline constexpr Color White = Colors::White;         ///< Cards, and text over the world.
inline constexpr Color Ink = Color::Hex(0x2B2D42);
inline constexpr Color Muted = Color::Hex(0x7C7F96);  ///< Text of lesser weight.
inline constexpr Color Glass = Ink.WithAlpha(0.72f);  ///< Pills over the world.
inline constexpr Color Backdrop = Color::Hex(0x14162B, 0.62f);
inline constexpr Color Shadow = Color::Hex(0x14162B, 0.28f);

inline constexpr Color Green = Color::Hex(0x4CC35B);   ///< Buy, claim, confirm.
inline constexpr Color Orange = Color::Hex(0xFF9F1C);  ///< Watch a video.
inline constexpr Color Blue = Color::Hex(0x3A86FF);    ///< Go somewhere.
inline constexpr Color Red = Color::Hex(0xF2545B);     ///< Close, give up, look here.
inline constexpr Color Purple = Color::Hex(0x9B5DE5);  ///< Something rare.
inline constexpr Color Teal = Color::Hex(0x1FBFB8);
inline constexpr Color Gold = Color::Hex(0xFFCB3D);  ///< Money and stars.
inline constexpr Color Grey = Color::Hex(0x9AA1B2);  ///< The lesser choice.

inline constexpr float SmallText = 15;
inline constexpr float BodyText = 20;
inline constexpr float LargeText = 26;
inline constexpr float TitleText = 30;

inline constexpr float PanelRadius = 28;
inline constexpr float CardRadius = 16;
inline constexpr float ButtonEdge = 6;  ///< The darker lower edge.

}  // namespace tolltown::Theme
