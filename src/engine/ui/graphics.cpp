#include "engine/ui/graphics.h"

#include "engine/ui/placement.h"
#include "engine/ui/ui.h"

namespace tolltown {

void Text::Set(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    _blockSetting.reset();
}

std::string Text::Plain() const {
    return ReadsMarks ? WithoutMarks(_text) : _text;
}

Vec2 Text::PreferredSize() const {
    float width = Wraps ? Ui::RectAround(Owner()).Size().x : Infinity;
    return tolltown::Typeset(_text, SettingFor({width, Infinity})).Size;
}

const TextBlock& Text::Typeset(Vec2 room) const {
    if (Typesetting setting = SettingFor(room); setting != _blockSetting) {
        _block = tolltown::Typeset(_text, setting);
        _blockSetting = setting;
    }
    return _block;
}

Rect Text::Ink(Vec2 room) const {
    // Of a letter's size, how far its ink reaches above and below the baseline.
    constexpr float InkAscent = 0.8f;
    constexpr float InkDescent = 0.15f;

    const Rect whole{{0, -room.y}, {room.x, 0}};
    if (room.x <= 0 || room.y <= 0) return whole;
    Rect ink{Vec2(Infinity), Vec2(-Infinity)};
    for (const Letter& letter : Typeset(room).Letters) {
        if (letter.Code == U' ') continue;
        ink.Min = glm::min(ink.Min, Vec2(letter.Pen.x, letter.Pen.y - letter.Size * InkDescent) - OutlineWidth);
        ink.Max = glm::max(ink.Max,
                           Vec2(letter.Pen.x + letter.Advance, letter.Pen.y + letter.Size * InkAscent) + OutlineWidth);
    }
    return ink.Min.x > ink.Max.x ? whole : ink;
}

Typesetting Text::SettingFor(Vec2 room) const {
    float left = Alignment == Align::Left ? 0 : Alignment == Align::Center ? 0.5f : 1;
    return {room, FontSize, SmallestPixels * UnitsPerScreenPixel(), {left, AlignTop ? 0 : 0.5f}, Wraps, ReadsMarks};
}

float Text::UnitsPerScreenPixel() const {
    // The nearest canvas decides: the scale of the elements between is a pop-in or a dip, which should not make the
    // letters jump, unless an element declares the scale at which it rests.
    float resting = 1;
    for (const Object* above = &Owner(); above; above = above->Parent()) {
        if (const auto* scale = above->Get<RestingScale>()) resting *= scale->Scale;
        const auto* canvas = above->Get<Canvas>();
        if (!canvas) continue;
        if (canvas->Where == Canvas::Space::Screen || canvas->KeepsScreenSize) return 1 / (Ui::ScreenScale() * resting);

        // In the world, by how tall one unit at the canvas's middle is seen now.
        constexpr float FewestPixels = 1e-3f;
        std::optional<Mat4> toPixels = Ui::ToPixels(*above);
        if (!toPixels) return 0;
        float pixels = glm::distance(Ui::Project(*toPixels, Vec2{}), Ui::Project(*toPixels, Vec2{0, 1}));
        return pixels > FewestPixels ? 1 / (pixels * resting) : 0;
    }
    return 0;
}

}  // namespace tolltown
