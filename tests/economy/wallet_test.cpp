/*
 * Checks money as text and as a wallet for each state. The text tests call ShortMoney and
 * ParseAmount without a game; the wallet tests start one and compare its managers with the
 * preferences. The amount held and the amount saved may differ for a while, since coins still in
 * flight are saved before they join the amount held.
 */
#include "economy/city/upgrade_manager.h"
#include "economy/wallet/gain_per_sec_manager.h"
#include "economy/wallet/money_manager.h"
#include "support/game_test.h"

namespace tolltown {
namespace {

using Wallet = GameTest;

TEST(MoneyText, IsShortAndKeepsItsSign) {
    // From 1000 on the digits are cut, so 1999 is 1.9K; below that they are rounded, and 999.5
    // becomes 1000 without a suffix.
    const std::pair<const char*, const char*> cases[] = {{"950.4", "950"},     {"999.5", "1000"},     {"1999", "1.9K"},
                                                         {"999999", "999.9K"}, {"12345678", "12.3M"}, {"-123", "-123"},
                                                         {"-1234", "-1.2K"},   {"-123456", "-123.4K"}};
    for (auto [amount, text] : cases) EXPECT_EQ(ShortMoney(Decimal::Parse(amount).value()), text);
    EXPECT_EQ(ShortMoney(Decimal(950.44), true), "950.4");
    EXPECT_EQ(ShortMoney(Decimal(12999), false, false), "12K");
    EXPECT_EQ(ShortMoney(Decimal::Max()), "79.2R");
    // Floating-point amounts are rounded where a Decimal is cut: 2.0K here against 1.9K above.
    EXPECT_EQ(ShortMoney(1999.0), "2.0K");
    EXPECT_EQ(ShortMoney(999.0f), "999");
    EXPECT_EQ(ShortMoney(2.5e12), "2.5T");
}

TEST(MoneyText, IsReadTolerantly) {
    const std::string largest = Decimal::Max().ToString();
    const std::pair<std::string, std::string> cases[] = {{"10.50", "10.50"},           {"2.5E+03", "2500.0"},
                                                         {"2.5E-01", "0.25"},          {"1e2", "100"},
                                                         {"1E+999999999999", largest}, {std::string(40, '9'), largest}};
    for (const auto& [text, amount] : cases) EXPECT_EQ(ParseAmount(text).value().ToString(), amount) << text;
    for (const char* text : {"", "lots", "1E", "E5", "1,5", "NaN"}) EXPECT_FALSE(ParseAmount(text)) << text;
}

TEST_F(Wallet, EachStateHasItsOwnAndTakesOverAnOldOne) {
    Prefs::SetFloat("Money", 1234.5f);
    Prefs::SetString("1Money", "77.25");
    Prefs::SetString("2MoneyString", "2.5E+03");
    Prefs::SetString("3CBigMapMoneyString", "garbage");
    StartGame();
    const char* amounts[] = {"1234.5", "77.25", "2500.0", "10", "10"};
    // State 3 has an unreadable amount and state 4 none; both begin with 10.
    for (int state = 0; state < std::ssize(amounts); ++state) {
        UpgradeManager::Instance->ChangeCity(state);
        EXPECT_EQ(MoneyManager::Instance->GetMoneyAmount().ToString(), amounts[state]);
    }
    EXPECT_EQ(Prefs::GetString("BigMapMoneyString"), "1234.5");
    EXPECT_EQ(Prefs::GetString("2CBigMapMoneyString"), "2500.0");
}

TEST_F(Wallet, FlyingCoinsPayOnceAndIntoTheWalletTheyWereMeantFor) {
    StartGame();  // No car drives before the first road is drawn.
    MoneyManager::Instance->AddMoneyWithAnimation(100, {200, 200, 0});
    MoneyManager::Instance->AddMoneyWithAnimation(1000, {200, 200, 0});
    Run(1.8f);
    // The coins are still in flight here; the save already counts them, 10 + 100 + 1000.
    EXPECT_EQ(MoneyManager::Instance->GetMoneyAmount().ToString(), "10");
    EXPECT_EQ(Prefs::GetString("BigMapMoneyString"), "1110") << "what flies is saved already";
    // The coins land in this half second and must not be saved a second time.
    Run(0.5f);
    EXPECT_EQ(Prefs::GetString("BigMapMoneyString"), "1110");

    MoneyManager::Instance->AddMoneyWithAnimation(1, {200, 200, 0});
    // Changing state in mid-flight leaves the coin to the wallet it set out for, 1110 + 1.
    UpgradeManager::Instance->ChangeCity(1);
    Run(2.5f);
    EXPECT_EQ(Prefs::GetString("BigMapMoneyString"), "1111");
    EXPECT_EQ(Prefs::GetString("1CBigMapMoneyString"), "10");

    MoneyManager::Instance->AddMoneyWithAnimation(5, {200, 200, 0});
    // A new launch cuts the flight short, yet the 5 is kept.
    Launch();
    EXPECT_EQ(Prefs::GetString("1CBigMapMoneyString"), "15");
}

TEST_F(Wallet, TheIncomeRecordOnlyGrowsAndBelongsToItsState) {
    Prefs::SetFloat("1CBigMapCityGainPerSecMax", 2.5e8f);
    StartGame();
    GainPerSecManager& gain = *GainPerSecManager::Instance;
    // The record keeps the largest report, 5000, while the text follows the last, 1500.
    for (int report : {10, 5000, 1500}) gain.SetFromTrafficFlow(report);
    EXPECT_EQ(gain.GetCityGainPerSecMax(), 5000);
    EXPECT_EQ(gain.GainPerSecText->Get(), "$1.5K/秒");
    UpgradeManager::Instance->ChangeCity(1);
    EXPECT_EQ(gain.GetCityGainPerSecMax(), 250000000);
}

}  // namespace
}  // namespace tolltown
