// The paints that the models share.
#pragma once

#include "engine/core/color.h"

namespace tolltown::Models::Paint {

// The .cpp files for the models pull these names in with `using namespace Paint`, so a new paint
// must not take a name that Models already uses, or plain uses of it become ambiguous. They have
// to stay constexpr, since constant arrays such as the bar's lights are made from them.
inline constexpr Color White = Color::Hex(0xFAFAF7);
inline constexpr Color Cream = Color::Hex(0xFFF0D4);
inline constexpr Color Silver = Color::Hex(0xD5DCE4);
inline constexpr Color Steel = Color::Hex(0x8E99AB);
inline constexpr Color Slate = Color::Hex(0x5D6678);
inline constexpr Color Charcoal = Color::Hex(0x2A2D3A);

inline constexpr Color Red = Color::Hex(0xF0453F);
inline constexpr Color Coral = Color::Hex(0xFF7F66);
inline constexpr Color Orange = Color::Hex(0xFF9326);
inline constexpr Color Gold = Color::Hex(0xFFC72E);
inline constexpr Color Yellow = Color::Hex(0xFFDE45);
inline constexpr Color Lime = Color::Hex(0xA5E23C);
inline constexpr Color Green = Color::Hex(0x35B85C);
inline constexpr Color Teal = Color::Hex(0x1FC7BC);
inline constexpr Color Sky = Color::Hex(0x6CCBFF);
inline constexpr Color Blue = Color::Hex(0x3A86FF);
inline constexpr Color Navy = Color::Hex(0x2B4590);
inline constexpr Color Purple = Color::Hex(0xA259F0);
inline constexpr Color Pink = Color::Hex(0xFF7EB6);

// The factory uses this darker glass for its windows.
inline constexpr Color Windscreen = Color::Hex(0x27496D);
// Wing::Draw falls back on this when no glass is given, so a change shows on many buildings at
// once.
inline constexpr Color Glass = Color::Hex(0x6DB8E8);
// Serves both as lit windows in the apartments and as the stadium's lamps.
inline constexpr Color Lamplight = Color::Hex(0xFFF7C2);
inline constexpr Color Brick = Color::Hex(0xD9694A);
inline constexpr Color Wood = Color::Hex(0xD39B5E);
inline constexpr Color Bark = Color::Hex(0x8A5A3B);
inline constexpr Color Stone = Color::Hex(0xB4B3B5);
inline constexpr Color Paving = Color::Hex(0xE9E3D6);
inline constexpr Color Tarmac = Color::Hex(0x7B8496);
inline constexpr Color Lawn = Color::Hex(0x7CC95C);
inline constexpr Color Leaves = Color::Hex(0x4FAE4E);
inline constexpr Color Sand = Color::Hex(0xF3E2B0);
inline constexpr Color Water = Color::Hex(0x5BC0EB);

}  // namespace tolltown::Models::Paint
