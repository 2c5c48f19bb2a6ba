#pragma once

#include "engine/scene/object.h"

namespace tolltown {

/// A building that earns money, through three levels.
class Shops : public Component {
public:
    int RequiredRoadLevel = 0;
    int FreeUpgradeLevel = 0;  ///< Levels that tickets have paid for and that are not raised yet.
    bool StopCheckingPriceForIAPBuilds = false;
    Ref<Object> Ticket;
    Ref<Object> TicketOnGround;
    Ref<Object> CouponTicketOnGround;

    int ShopLevel() const { return _shopLevel; }
    void BuyShopWithTicket() { _shopLevel += 1, FreeUpgradeLevel -= 1; }
    void CloseAllButtons() {}
    void CheckButtonsAfterIAPBuilds() {}

private:
    int _shopLevel = 0;
};

}  // namespace tolltown
