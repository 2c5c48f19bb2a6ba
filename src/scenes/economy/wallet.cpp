/*
 * Builds the money display in the top bar, a balance pill with a smaller income pill below it, and
 * gives each pill's text to the manager that holds it; the pool manager must already exist, since
 * the coin's builder is registered with it last.
 */
#include "art/kit.h"
#include "economy/wallet/gain_per_sec_manager.h"
#include "economy/wallet/money_manager.h"
#include "scenes/economy/economy.h"
#include "shell/pool_manager.h"

namespace tolltown {
namespace {

// Adds its own UiRect first, because the disc and the sign are laid out to fill that 38-unit
// square.
void BuildCoin(Object& coin) {
    coin.Add<UiRect>().SetFrame(Sized(38, 38));
    Image& disc = Kit::Box(coin, "Disc", Fill(), Theme::Gold, Kit::Round);
    disc.BorderWidth = 4;
    disc.BorderColor = Theme::Orange;
    Kit::Label(coin, "Sign", Fill(0, 2, 0, 0), "$", {.Size = 22, .Tint = Theme::Orange.Darker(0.25f)})
        .Owner()
        .Add<Ornament>();  // The face of a flying coin.
}

}  // namespace

void BuildWallet(GameScene& scene) {
    // Offsets run to the pill's middle: this one spans 58 to 84 below the top and the wallet 9 to
    // 51, which leaves a gap of 7.
    Kit::PillView income = Kit::Pill(scene.TopBar, "Income", At(Anchor::Top, {0, -71}, {140, 26}), "", "");
    income.Value.Paint = Theme::Green.Lighter(0.5f);
    scene.AddManager<GainPerSecManager>("GainPerSecManager").GainPerSecText = income.Value;

    Kit::PillView pill = Kit::Pill(scene.TopBar, "Wallet", At(Anchor::Top, {0, -30}, {176, 42}), "💰", "$0");
    auto& wallet = scene.AddManager<MoneyManager>("MoneyManager");
    wallet.MoneyText = pill.Value;
    wallet.MoneyIcon = pill.Symbol.Owner();
    wallet.CoinLayer = AddElement(scene.Hints, "FlyingCoins");
    PoolManager::Instance->AddPool(MoneyManager::CoinPool, BuildCoin);
}

}  // namespace tolltown
