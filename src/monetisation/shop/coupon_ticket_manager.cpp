/*
 * Keeps the coupon count in the preferences and animates icons to and from the counter. Adding and
 * removing both write the new count in the same call that launches the icons; FlyAndVanish
 * refreshes the text on arrival and returns the icon to the pool. Leaving the game in mid-flight
 * therefore loses no coupons.
 */
#include "monetisation/shop/coupon_ticket_manager.h"

#include "engine/platform/device.h"
#include "engine/platform/random.h"
#include "engine/storage/prefs.h"
#include "shell/pool_manager.h"

namespace tolltown {
namespace {

constexpr auto KeyAmount = "CouponTicketAmount";
constexpr float LegSeconds = 1;

}  // namespace

void CouponTicketManager::Start() {
    if (!CouponTicketManagerActive) return;
    CouponTicketCanvas->Show();
    SetTicketText();
}

int CouponTicketManager::GetCouponTicketAmount() const {
    return CouponTicketManagerActive ? std::max(Prefs::GetInt(KeyAmount), 0) : 0;
}

void CouponTicketManager::SetTicketText() {
    CouponTicketAmountText->Set(std::to_string(GetCouponTicketAmount()));
}

void CouponTicketManager::AddCouponTicket(int amount, Vec3 from) {
    if (!CouponTicketManagerActive) return;
    // On a screen 1080 wide the icons scatter up to about 54 pixels each way.
    const int spread = ToInt(Device::ScreenSize().x) / 20;
    for (int i = 0; i < amount; ++i) {
        Object& icon = TakeIcon(from, 0.5f);
        const Vec3 scatter{Random.Range(-spread, spread), Random.Range(-spread, spread), 0};
        Tweens::Scale(icon, 1, LegSeconds);
        // The second leg starts when the first ends, so an icon needs two seconds. The text shows
        // the stored total: going from 3 to 13, it jumps to 13 with the first arrival.
        Tweens::Move(icon, from + scatter, LegSeconds).Then([this, &icon] {
            FlyAndVanish(icon, CouponTicketImageTarget->Position());
        });
    }
    Prefs::SetInt(KeyAmount, SaturatingAdd(GetCouponTicketAmount(), amount));
}

void CouponTicketManager::RemoveCouponTicket(int amount, Vec3 flyTo) {
    if (!CouponTicketManagerActive) return;
    for (int i = 0; i < amount; ++i) FlyAndVanish(TakeIcon(CouponTicketImageTarget->Position(), 1), flyTo);
    Prefs::SetInt(KeyAmount, GetCouponTicketAmount() - amount);
}

Object& CouponTicketManager::TakeIcon(Vec3 position, float scale) {
    Object& icon = *PoolManager::Instance->GetObjectFromPool(IconPool);
    icon.SetParent(*IconLayer);
    // A pooled icon still has the place and size of its last flight, so both are set anew.
    return icon.SetPosition(position).SetLocalScale(scale);
}

void CouponTicketManager::FlyAndVanish(Object& icon, Vec3 to) {
    Tweens::Move(icon, to, LegSeconds).Then([this, &icon] {
        SetTicketText();
        PoolManager::Instance->SendObjectToPool(icon, IconPool);
    });
}

}  // namespace tolltown
