#pragma once

#include "engine/scene/object.h"
#include "engine/storage/prefs.h"

namespace tolltown {

/// Coupons, each of which stands in for one video.
class CouponTicketManager : public Manager<CouponTicketManager> {
public:
    int GetCouponTicketAmount() const { return Prefs::GetInt("CouponTicketAmount"); }
    void RemoveCouponTicket(int amount, Vec3 /*flyTo*/) { Prefs::AddInt("CouponTicketAmount", -amount); }
};

}  // namespace tolltown
