/*
 * Checks which stored values the game accepts as its own, and how a start replaces one that it
 * rejects. The first test puts a table of keys and values straight to SavedValues::Reads. The
 * second makes one good start, which fills preferences.backup.db, then stops the game, spoils
 * values in preferences.db with SQL and launches again on the same folder. The good start has to
 * come first, because the later ones take their replacements from what it left.
 */
#include "economy/saved_values.h"

#include "economy/upgrades/income_upgrade.h"
#include "economy/wallet/money_manager.h"
#include "engine/storage/database.h"
#include "support/game_test.h"

namespace tolltown {
namespace {

using testing::HasSubstr;

constexpr auto MoneyKey = "BigMapMoneyString";
constexpr auto CarsKey = "BigMapCarMergeUpgradeMergedCars";
constexpr auto IncomeKey = "BigMapIncomeUpgradeLevel";

class SavedValuesTest : public GameTest {
protected:
    std::filesystem::path Store() const { return Folder.Path() / "preferences.db"; }

    /// Starts the game without letting a frame pass, so that the values are as the start left them.
    void LaunchGame() { Launch(BuildGameScene); }

    /// Sets a value on disk while the game is not running; `value` is SQL.
    void Damage(const char* key, const std::string& value) {
        // With the game gone, nothing running can write over the edit, and the next launch has to
        // read it from disk.
        Running.reset();
        // The value is pasted in as SQL instead of bound, so the caller also picks the stored
        // type: '-5' in quotes is text, 99999 an integer and x'00ff' a blob. An UPDATE touches
        // only an existing row, so the key must have been saved before.
        Database(Store()).Run(fmt::format("UPDATE preferences SET value = {} WHERE key = ?", value).c_str(), {key});
    }

    std::optional<Prefs::Value> BackedUp(const char* key) const {
        std::optional<Prefs::Value> value;
        Database(Folder.Path() / "preferences.backup.db")
            .Run("SELECT value FROM preferences WHERE key = ?", {key}, [&](Database::Row row) { value = row[0]; });
        return value;
    }
};

TEST_F(SavedValuesTest, OnlyWhatTheGameWritesAndCanReachReads) {
    StartGame();
    const int highestIncome = TieredUpgrade::HighestLevel(IncomeUpgrade::Description, true);
    // These bounds keep the table consistent: 46 has to lie within reach and 99999 beyond it,
    // whatever the tuning of the income tiers.
    EXPECT_GT(highestIncome, 100);
    EXPECT_LT(highestIncome, 99999);
    // The type counts as well as the content: the number 5 fails for money, which is text, and the
    // text 46 fails for a level, which is a number. The highest level itself still reads and one
    // more does not.
    const std::tuple<const char*, Prefs::Value, bool> cases[] = {{MoneyKey, "500000", true},
                                                                 {MoneyKey, "2.5E+03", true},
                                                                 {MoneyKey, "0", true},
                                                                 {"2CBigMapMoneyString", "12.5", true},
                                                                 {MoneyKey, "NaN", false},
                                                                 {MoneyKey, "abc", false},
                                                                 {MoneyKey, "-5", false},
                                                                 {MoneyKey, "", false},
                                                                 {MoneyKey, "Infinity", false},
                                                                 {MoneyKey, "0x10", false},
                                                                 {"1CBigMapMoneyString", 5, false},
                                                                 {"PrinterMoney", "-1", false},
                                                                 {CarsKey, "24/10/6/3/2", true},
                                                                 {"1CarMergeUpgradeMergedTrucks", "0/0", true},
                                                                 {CarsKey, "-5/x/99999999999/0/0", false},
                                                                 {"BigMapCarMergeUpgradeMergedBuses", "2//1", false},
                                                                 {IncomeKey, 46, true},
                                                                 {IncomeKey, highestIncome, true},
                                                                 {IncomeKey, highestIncome + 1, false},
                                                                 {IncomeKey, 99999, false},
                                                                 {IncomeKey, 0, false},
                                                                 {IncomeKey, "46", false},
                                                                 {"1CarSpawnUpgradeLevel", 99999, false},
                                                                 {"BigMapIncomeUpgradeLevelSetted", 1, true},
                                                                 {"SomethingElse", "NaN", true}};
    for (const auto& [key, value, reads] : cases)
        EXPECT_EQ(SavedValues::Reads(key, value), reads) << key << " " << testing::PrintToString(value);
}

TEST_F(SavedValuesTest, AValueThatDoesNotReadIsTakenFromTheLastGoodStartAndNeverBackedUp) {
    PrepareVeteran();
    Prefs::SetString(MoneyKey, "123456");
    Prefs::SetString(CarsKey, "9/3/0/0/0");
    Prefs::SetInt(IncomeKey, 5);
    StartGame();  // A start that reads whole: it is the last good one.
    // Asserted, since without this copy the checks below would fail for another reason.
    ASSERT_EQ(BackedUp(MoneyKey), Prefs::Value("123456"));

    // Left is the text expected under the _backup key, right the SQL that spoils the value. For
    // the blob the text kept is its SQL notation in capitals.
    const std::pair<const char*, std::string> money[] = {
        {"NaN", "'NaN'"},           {"abc", "'abc'"},   {"-5", "'-5'"},        {"", "''"},
        {"Infinity", "'Infinity'"}, {"0x10", "'0x10'"}, {"X'00FF'", "x'00ff'"}};
    for (const auto& [kept, bad] : money) {
        Damage(MoneyKey, bad);
        LaunchGame();
        // No frame has passed yet, so the replacement is the work of the start itself; the
        // rejected value is set aside, not lost.
        EXPECT_EQ(Prefs::GetString(MoneyKey), "123456") << bad;
        EXPECT_EQ(Prefs::GetString(fmt::format("{}_backup", MoneyKey)), kept);
        Run(1);
        EXPECT_EQ(MoneyManager::Instance->GetMoneyAmount().ToString(), "123456") << bad;
        EXPECT_EQ(BackedUp(MoneyKey), Prefs::Value("123456")) << bad;
    }
    EXPECT_THAT(LogText(), HasSubstr("BigMapMoneyString holds a value that the game cannot have saved; it takes the "
                                     "value of the last good start"));

    // The vehicles, and an income level out of reach beside money that does not read.
    Damage(CarsKey, "'-5/x/99999999999/0/0'");
    Damage(IncomeKey, "99999");
    Damage(MoneyKey, "'NaN'");
    LaunchGame();
    EXPECT_EQ(Prefs::GetString(CarsKey), "9/3/0/0/0");
    EXPECT_EQ(Prefs::GetInt(IncomeKey), 5);
    EXPECT_EQ(Prefs::GetInt(fmt::format("{}_backup", IncomeKey)), 99999);
    Run(6);
    EXPECT_EQ(Prefs::GetInt(IncomeKey), 5);
    // A limit instead of an exact amount, because play may add income in these seconds.
    EXPECT_LT(MoneyManager::Instance->GetMoneyAmount(), Decimal(1e9));
    EXPECT_EQ(BackedUp(IncomeKey), Prefs::Value(5));
    EXPECT_EQ(BackedUp(CarsKey), Prefs::Value("9/3/0/0/0"));
    EXPECT_THAT(LogText(), HasSubstr("BigMapCarMergeUpgradeMergedCars holds a value"));
    EXPECT_THAT(LogText(), HasSubstr("BigMapIncomeUpgradeLevel holds a value"));
}

}  // namespace
}  // namespace tolltown
