// Canvases, text, shapes and layouts: what the other widgets are made of. None of them catches the pointer.
#pragma once

#include <string>

#include "art/theme.h"
#include "engine/ui/ui.h"

namespace tolltown::Kit {

/// The parts of a widget. It stands in for its top object, as a parent or in a rule's field.
struct Widget {
    Object& Root;

    operator Object&() const { return Root; }
    operator Ref<Object>() const { return Root; }
};

Object& ScreenCanvas(Object& parent, std::string name, int order);

/// A canvas at a place in the world that faces the camera. It keeps its size on the screen, unless
/// `worldUnitsPerUnit` gives it one in the world.
Object& WorldCanvas(Object& parent, std::string name, Vec3 localPosition, Vec2 size, float worldUnitsPerUnit = 0);

struct TextStyle {
    float Size = Theme::BodyText;
    Color Tint = Theme::Ink;
    Text::Align Align = Text::Align::Center;
    bool Wraps = false;
};

/// Text on a panel.
Text& Label(Object& parent, std::string name, const Frame& frame, std::string text, const TextStyle& style = {});

/// Text with a dark outline, which can be read over anything.
Text& OutlinedLabel(Object& parent, std::string name, const Frame& frame, std::string text,
                    float size = Theme::BodyText, Color tint = Theme::White, Text::Align align = Text::Align::Center);

/// An emoji, as large as its frame.
Text& Icon(Object& parent, std::string name, const Frame& frame, std::string emoji);

inline constexpr float Round = 9999;  ///< The corner radius of a pill or a circle.

Image& Box(Object& parent, std::string name, const Frame& frame, Color tint, float radius = Theme::CardRadius);

/// A soft round light, to put behind a prize.
Image& Glow(Object& parent, std::string name, const Frame& frame, Color tint = Theme::Gold);

/// The shadow of `parent`. Add it first, and the surface as a later child.
Image& DropShadow(Object& parent, float radius, float spread = 8);

inline constexpr float Turntable = 40;  ///< A calm spin, in degrees per second. Still models cost far less to draw.

ModelView& Model(Object& parent, std::string name, const Frame& frame, MeshRef shape, float spinSpeed = 0);

/// These place their shown children, each at the size of its frame. Children that Fill() share the room that is left.
Object& Row(Object& parent, std::string name, const Frame& frame, float spacing = 12, Vec2 gather = Anchor::Center);
Object& Column(Object& parent, std::string name, const Frame& frame, float spacing = 12, Vec2 gather = Anchor::Top);
Object& Grid(Object& parent, std::string name, const Frame& frame, int columns, Vec2 cellSize, float spacing = 10);

/// The frame of something as wide as its column or list.
Frame Wide(float height);

/// The frame of an icon at the start of a row.
Frame LeftSquare(float side, float fromLeft = 0);

/// As of the last layout, or by its frame if there was none yet.
float HeightOf(const Object& element);

}  // namespace tolltown::Kit
