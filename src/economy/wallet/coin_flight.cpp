/*
 * Shows money arriving, with pooled coins that fly in two legs and a pulse of the wallet; paying
 * is left to the caller, through `arrived`.
 */
#include "economy/wallet/coin_flight.h"

#include "economy/wallet/money_manager.h"
#include "engine/platform/device.h"
#include "engine/platform/random.h"
#include "shell/pool_manager.h"

namespace tolltown {

void FlyCoins(Vec3 from, Object& layer, Ref<Object> target, const Action& arrived) {
    constexpr int Coins = 10;
    constexpr float StartScale = 0.5f;
    constexpr int SpreadsPerScreen = 20;

    // A screen 1080 pixels wide scatters the coins up to 54 pixels along each axis.
    const int spread = static_cast<int>(Device::ScreenSize().x) / SpreadsPerScreen;
    for (int i = 0; i < Coins; ++i) {
        Ref<Object> coin = PoolManager::Instance->GetObjectFromPool(MoneyManager::CoinPool);
        coin->SetParent(layer, false);
        // A reused coin still has the full size its last flight ended with, so it is shrunk anew.
        coin->SetPosition(from).SetLocalScale(StartScale);

        Vec3 scatter{Random.Range(-spread, spread), Random.Range(-spread, spread), 0};
        auto arrive = [coin, arrived] {
            arrived();
            PoolManager::Instance->SendObjectToPool(*coin, MoneyManager::CoinPool);
        };
        Tweens::Scale(coin, 1, CoinLegSeconds);
        // The target's position is read when the second leg begins, so a target that moved during
        // the burst is still met.
        Tweens::Move(coin, from + scatter, CoinLegSeconds).Then([coin, target, arrive] {
            Tweens::Move(coin, target->Position(), CoinLegSeconds).Then(arrive);
        });
    }
}

void PulseWallet(Ref<Object> panel) {
    constexpr float PulseScale = 1.25f;
    constexpr float PulseSeconds = 0.25f;
    // Gains within the half second of a running pulse share it, instead of starting rival tweens
    // on one scale.
    if (Tweens::IsTweening(panel)) return;
    Tweens::Scale(panel, PulseScale, PulseSeconds).Then([=] { Tweens::Scale(panel, 1, PulseSeconds); });
}

}  // namespace tolltown
