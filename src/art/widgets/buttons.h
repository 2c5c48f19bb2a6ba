// Buttons. They dip when pressed and turn grey when not Interactable.
#pragma once

#include "art/widgets/basics.h"

namespace tolltown::Kit {

/// A widget that can be pressed. It also stands in for its Button in a rule's field.
struct Pressable : Widget {
    Button& Control;

    operator Ref<Button>() const { return Control; }

    /// `OnClick(shop, &Shop::Close)` or `OnClick(shop, [&shop] { ... })`.
    template <class Owner, class Handler>
    void OnClick(Owner&& owner, Handler&& handler) const {
        Control.OnClick(std::forward<Owner>(owner), std::forward<Handler>(handler));
    }
};

/// Makes any element, such as a card or a backdrop, a button.
Pressable MakePressable(Object& element);

/// The glossy surface of a button, with its darker lower edge: the child "Face".
Image& ButtonFace(Object& button, Color tint, float radius = Theme::CardRadius);

/// White text for a surface of that colour.
Text& FaceLabel(Object& parent, std::string name, const Frame& frame, std::string text, float size, Color surface);

/// The least height in pixels at which a finger hits a button, on any window.
inline constexpr float SmallestButtonPixels = 44;

/// Units that give a button SmallestButtonPixels even on a window 360 wide, where a unit is two thirds of a pixel.
inline constexpr float FingerHeight = 66;

struct ButtonStyle {
    std::string Icon;  ///< An emoji. Without a title it stands alone in the middle.
    std::string Title;
    Color Tint = Theme::Green;
};

struct ButtonView : Pressable {
    Image& Face;    ///< Its lower edge follows its colour.
    Text& Caption;  ///< The child "Caption".
    Text& Symbol;   ///< The child "Icon".
};

/// A chunky button; 200 by FingerHeight is a good size.
ButtonView PushButton(Object& parent, std::string name, const Frame& frame, const ButtonStyle& style);

/// An orange button with a play mark.
ButtonView VideoButton(Object& parent, std::string name, const Frame& frame, std::string title);

/// A round red cross, by default on its parent's top right corner.
Pressable CloseButton(Object& parent, std::string name = "Close",
                      const Frame& frame = At(Anchor::TopRight, {-18, -18}, {FingerHeight, FingerHeight}));

struct RoundButtonView : ButtonView {
    Object& Badge;  ///< Starts hidden.
    Text& BadgeText;
};

inline constexpr float SideButtonSide = FingerHeight;

/// A round icon with its title across its foot, for the sides of the screen.
RoundButtonView RoundButton(Object& parent, std::string name, const ButtonStyle& style,
                            const Frame& frame = Sized(SideButtonSide, SideButtonSide));

/// A red dot on the parent's top right corner, with a child "Count". Hide it by its Root.
struct BadgeView : Widget {
    Text& Count;
};
BadgeView Badge(Object& parent, std::string name = "Badge", std::string text = "!");

/// The sign of a video: a white screen with a play triangle.
Object& PlayMark(Object& parent, std::string name, const Frame& frame, Color tint = Theme::Orange);

}  // namespace tolltown::Kit
