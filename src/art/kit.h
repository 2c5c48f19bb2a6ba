// The widget kit, from which every screen is made. A widget is a function of a parent, a name and a frame; it returns
// the parts that a rule drives.
//
//     auto popup = Kit::Popup(scene.Popups, "Gift", {.Title = "🎁 礼物", .Size = {440, 420}});
//     Kit::Model(popup, "Car", At(Anchor::Top, {0, -150}, {240, 170}), mesh, Kit::Turntable);
//     gift.AmountText = Kit::Label(popup, "Amount", TopBand(40, 240), "", {.Size = Theme::LargeText});
//     Kit::VideoButton(popup, "Claim", At(Anchor::Bottom, {0, 64}, {240, 68}), "领取").OnClick(gift, &Gift::Claim);
//     popup.OnClose(gift, &Gift::Close);
//     gift.Panel = popup;
#pragma once

#include "art/theme.h"
#include "art/widgets/basics.h"
#include "art/widgets/buttons.h"
#include "art/widgets/inputs.h"
#include "art/widgets/motion.h"
#include "art/widgets/panels.h"
#include "art/widgets/upgrade_button.h"
