#pragma once

#include "engine/ui/graphics.h"

namespace tolltown {

/// Coupons, each of which pays for an upgrade in place of a video. The count changes at once; the counter follows as
/// the icons arrive. While the feature is off the count reads 0 and nothing changes it.
class CouponTicketManager : public Manager<CouponTicketManager> {
public:
    static constexpr auto IconPool = "CouponTicket";

    bool CouponTicketManagerActive = true;
    Ref<Object> CouponTicketCanvas;
    Ref<Object> CouponTicketImageTarget;  ///< The counter's icon.
    Ref<Text> CouponTicketAmountText;
    Ref<Object> IconLayer;  ///< The parent of flying icons, above the pop-ups.

    int GetCouponTicketAmount() const;
    void AddCouponTicket(int amount, Vec3 from);
    void RemoveCouponTicket(int amount, Vec3 flyTo);
    void SetTicketText();

    void Start() override;

private:
    Object& TakeIcon(Vec3 position, float scale);
    void FlyAndVanish(Object& icon, Vec3 to);
};

}  // namespace tolltown
