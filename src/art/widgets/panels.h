// Surfaces, pop-ups, lists and read-outs.
#pragma once

#include <vector>

#include "art/widgets/buttons.h"

namespace tolltown::Kit {

/// A cream surface with a shadow. It catches the pointer.
Object& Panel(Object& parent, std::string name, const Frame& frame, Color tint = Theme::Cream);

/// A bordered tile on a panel. Its Image is on the object itself.
Object& Card(Object& parent, std::string name, const Frame& frame, Color tint = Theme::White);

/// Dims the whole window and catches the pointer, whatever the size of its parent.
Image& Backdrop(Object& parent, Color tint = Theme::Backdrop);

/// A coloured band with a heading, which is its child "Title".
Text& Ribbon(Object& parent, const Frame& frame, std::string title, Color tint = Theme::Blue);

struct PopupStyle {
    std::string Title;
    Vec2 Size{440, 480};       ///< At most 500 by 840. The ribbon takes the top 44.
    Color Tint = Theme::Blue;  ///< Of the ribbon.
    bool Closable = true;
    bool Dims = true;  ///< Off for one that moves or shrinks, whose backdrop must stay behind.
};

/// Root is the panel itself: put the contents into it, and show and hide it.
struct PopupView : Widget {
    Text& Title;
    Pressable Close;

    template <class Owner, class Handler>
    void OnClose(Owner&& owner, Handler&& handler) const {
        Close.OnClick(std::forward<Owner>(owner), std::forward<Handler>(handler));
    }
    void HideOnClose() const;  ///< For a pop-up that no rule needs to hear of.
};

/// A modal panel over a backdrop. It starts hidden, and pops in whenever it is shown.
PopupView Popup(Object& parent, std::string name, const PopupStyle& style);

struct BarView : Widget {
    Image& Filler;  ///< Set its FillAmount, which starts at 0.
    Text& Caption;
};
BarView ProgressBar(Object& parent, std::string name, const Frame& frame, Color tint = Theme::Green);

struct PillView : Widget {
    Text& Value;  ///< The child "Value".
    Text& Symbol;
};

/// An icon and a short text on dark glass: a wallet, a timer. 150 by 40 is a good size; the icon may be empty.
PillView Pill(Object& parent, std::string name, const Frame& frame, std::string icon, std::string text = {},
              Color tint = Theme::Glass);

struct RewardStyle {
    std::string Icon;
    MeshRef Shape;  ///< Shown in place of the icon.
    std::string Amount;
    Color Tint = Theme::Gold;
};

struct RewardView : Widget {
    Text& Amount;
    Text& Symbol;
    ModelView& Preview;
};

/// A picture of a prize with its amount below; from 70 by 80 up.
RewardView RewardCard(Object& parent, std::string name, const Frame& frame, const RewardStyle& style);

/// Root is the window that clips; the rows or cells go into Items.
struct ListView : Widget {
    Object& Items;
    ScrollView& Scroller;
};

/// Give the rows Wide() frames.
ListView ScrollList(Object& parent, std::string name, const Frame& frame, float spacing = 10);
ListView ScrollGrid(Object& parent, std::string name, const Frame& frame, int columns, Vec2 cellSize,
                    float spacing = 10);

/// Lights one of a row of tabs, and shows its page if it has one. A press on a tab selects it.
class TabBar : public Component {
public:
    std::vector<ButtonView> Tabs;    ///< The children "Tab1", "Tab2" and so on.
    std::vector<Ref<Object>> Pages;  ///< Optional. Call Select() after filling it.
    Event<int> Selected;             ///< By a press.

    void Select(int index);
};
TabBar& Tabs(Object& parent, std::string name, const Frame& frame, const std::vector<std::string>& titles);

}  // namespace tolltown::Kit
