/*
 * Checks that preferences outlast kills, damage, refused access and a full disk, and that mistakes
 * in content files are reported by their place. Most preference tests save through Prefs, stop the
 * program, harm its files, launch again and compare the values, the log and the files. The program
 * is stopped first because it holds the folder and has the values in memory. Changes reach the
 * store at the end of a frame or as the program stops, and a backup from the last good start
 * stands in when the store fails. The content test needs no running program.
 */
#include <csignal>
#include <fstream>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/text.h"
#include "engine/storage/content.h"
#include "engine/storage/database.h"
#include "engine/storage/prefs.h"
#include "engine/storage/prefs_file.h"
#include "support/engine_test.h"

namespace tolltown {
namespace {

using testing::HasSubstr;
using testing::Not;

class PrefsTest : public EngineTest {
protected:
    std::filesystem::path Store() const { return Folder.Path() / "preferences.db"; }
    std::filesystem::path Backup() const { return Folder.Path() / "preferences.backup.db"; }

    /// Runs a statement on the store while the program is not running.
    void Alter(const std::string& sql) {
        // The caller has to Launch afterwards. The database is closed again at the end of the next
        // statement, before anything else opens the store.
        Running.reset();
        Database(Store()).Run(sql.c_str());
    }

    /// The backup's rows, or -1 when it cannot be read.
    int BackupRows() const {
        // Stays when the file cannot be opened or has no such table, since both throw.
        int rows = -1;
        try {
            Database(Backup()).Run("SELECT count(*) FROM preferences", {},
                                   [&](Database::Row row) { rows = std::get<int>(*row[0]); });
        } catch (const DatabaseError&) {
        }
        return rows;
    }

    /// Keys a save of `count` values, which a second start has made the last good start.
    void PlayTwice(int count) {
        for (int key = 0; key < count; ++key) Prefs::SetString(fmt::format("key{}", key), "progress");
        // Ends the first run, which saves the keys, and starts the second. The Step lets that
        // start finish its backup before the rows are counted.
        Launch();
        Step();
        // A failure here is recorded and ends only this helper; the test that called it goes on.
        ASSERT_EQ(BackupRows(), count);
    }
};

TEST_F(PrefsTest, ValuesKeepTheirTypesAndTheWrongTypeGivesTheDefault) {
    Prefs::SetInt("int", 5);
    Prefs::SetFloat("float", 5);
    // A quote and a comment sign in the key would break any statement that had the key pasted into
    // it.
    Prefs::SetString("text'); --", "5 收费");
    Prefs::SetInt("deleted", 1);
    Step();
    // Already saved by the Step, so the deletion itself must reach the store. No frame follows;
    // the save comes from stopping the program in Launch.
    Prefs::Delete("deleted");
    Launch();
    // The comparison includes the type: the float 5 must not come back as the int 5, although they
    // are equal as numbers.
    EXPECT_EQ(Prefs::All(), (PrefsFile::Values{{"int", 5}, {"float", 5.0f}, {"text'); --", "5 收费"}}));
    EXPECT_EQ(Prefs::GetInt("float", -1), -1);
    EXPECT_EQ(Prefs::GetString("int", "none"), "none");
}

TEST_F(PrefsTest, AKilledProcessLeavesTheEndOfSomeFrame) {
    // The child process launches a copy of its own, which would be refused while this one holds
    // the folder.
    Running.reset();
    const auto dieInMidFrame = [&] {
        Launch();
        Prefs::SetInt("a", 1);
        Prefs::SetInt("b", 1);
        Step();
        // Belongs to a frame that never ends. The store must show both values of the finished
        // frame, not a mixture such as a = 2 with b = 1.
        Prefs::SetInt("a", 2);
        // Cannot be caught, so no destructor gets to save or tidy up.
        std::raise(SIGKILL);
    };
    ASSERT_EXIT(dieInMidFrame(), testing::KilledBySignal(SIGKILL), "");
    Launch();
    EXPECT_EQ(Prefs::All(), (PrefsFile::Values{{"a", 1}, {"b", 1}}));
}

TEST_F(PrefsTest, ASecondCopyIsRefused) {
    // The first copy runs in this same process, so the refusal may not rely on the second being
    // another process.
    EXPECT_THAT([&] { PrefsFile second(Folder.Path()); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
}

TEST_F(PrefsTest, ADamagedStoreIsMovedAsideAndTheLastGoodStartGoesOn) {
    for (int key = 0; key < 500; ++key) Prefs::SetString(fmt::format("key{}", key), "progress");
    Launch();
    // Each is done to the store that the round before has rebuilt, so recovery has to leave a
    // working store every time. They run from foreign bytes and lost pages to a folder or link in
    // the store's place.
    const Action damages[] = {
        [&] { std::ofstream(Store()) << "this is not a database, though it is long enough to be one"; },
        [&] { std::filesystem::resize_file(Store(), std::filesystem::file_size(Store()) / 2); },
        [&] { std::filesystem::resize_file(Store(), 0); },
        [&] {
            std::filesystem::remove(Store());
            std::filesystem::create_directory(Store());
        },
        [&] { std::filesystem::create_directory(Store().string() + "-wal"); },
        [&] {
            std::filesystem::remove(Store());
            std::filesystem::create_directory_symlink("/", Store());
        },
        [&] {
            std::filesystem::remove(Store());
            std::filesystem::create_symlink(Store().filename(), Store());  // A loop.
        }};
    int count = 0;
    for (const Action& damage : damages) {
        Running.reset();
        damage();
        Launch();
        EXPECT_EQ(Prefs::All().size(), 500);
        // Looks at the entry itself without following it. A link that was moved aside still
        // counts, where following the loop would end in an error. The number grows with each
        // round, so earlier finds are not overwritten.
        EXPECT_TRUE(std::filesystem::exists(
            std::filesystem::symlink_status(fmt::format("{}.damaged-{}", Store().string(), ++count))));
        Step();
        // Reading from the backup is not enough: the new store must accept saves as well.
        EXPECT_FALSE(Prefs::IsFailingToSave());
    }
    EXPECT_THAT(LogText(), HasSubstr("going on from the last good start"));

    // Values deleted on purpose must not come back out of the backup when the store is damaged
    // afterwards.
    Prefs::DeleteAll();
    Running.reset();
    damages[0]();
    Launch();
    EXPECT_TRUE(Prefs::All().empty());
}

TEST_F(PrefsTest, AStoreThatDoesNotHoldASaveIsDamagedAndTheBackupKeepsItsRows) {
    PlayTwice(50);
    // Each leaves a file that the database opens without complaint, so only a look at the tables,
    // columns and rows can tell. The second half is the reason the log must give.
    const std::pair<const char*, const char*> damages[] = {
        {"ALTER TABLE preferences RENAME TO settings", "it holds no preferences table"},
        {"DROP TABLE preferences; CREATE TABLE preferences(name TEXT PRIMARY KEY, value)",
         "its preferences table has the columns name, value, not key and value"},
        {"DROP TABLE preferences; CREATE TABLE preferences(key TEXT PRIMARY KEY, value, extra)",
         "its preferences table has the columns key, value, extra"},
        {"DELETE FROM preferences", "it holds no values, where the last good start had 50"}};
    int count = 0;
    for (const auto& [damage, reason] : damages) {
        Running.reset();
        Database store(Store());
        // Runs the statements one at a time.
        for (const std::string& statement : Split(damage, ';')) store.Run(statement.c_str());
        Launch();
        EXPECT_EQ(Prefs::All().size(), 50) << damage;
        EXPECT_TRUE(std::filesystem::exists(fmt::format("{}.damaged-{}", Store().string(), ++count))) << damage;
        EXPECT_THAT(LogText(), HasSubstr(fmt::format("is damaged ({}", reason)));
        Step();
        // Counted after a frame, when a new backup could have been made from the damaged store and
        // wiped out the good one.
        EXPECT_EQ(BackupRows(), 50) << damage;
        Launch();  // The store that took the place of the damaged one is sound again.
        EXPECT_EQ(Prefs::All().size(), 50) << damage;
    }

    // A kill between moving a store aside and the first save leaves only the backup.
    Running.reset();
    std::filesystem::remove(Store());
    Launch();
    EXPECT_EQ(Prefs::All().size(), 50);
    EXPECT_THAT(LogText(), HasSubstr("is missing; going on from the last good start"));
}

TEST_F(PrefsTest, TheLogSaysWhatStandsWhereTheStoreBelongs) {
    PlayTwice(5);
    // The links and the folder are made where the store was, so the loop has to clear the place
    // first; creating them over an existing entry would fail.
    const std::pair<Action, const char*> damages[] = {
        {[&] { std::filesystem::create_symlink(Folder.Path() / "gone.db", Store()); }, "it is a link to "},
        {[&] { std::filesystem::create_symlink(Store().filename(), Store()); },
         "it is a link that leads round in a loop"},
        {[&] { std::filesystem::create_directory(Store()); }, "it is a folder, not a file"},
    };
    for (const auto& [damage, words] : damages) {
        Running.reset();
        // Removes a link itself and not what it points to, and a folder with its contents.
        std::filesystem::remove_all(Store());
        damage();
        Launch();
        EXPECT_EQ(Prefs::All().size(), 5) << words;
        EXPECT_THAT(LogText(), HasSubstr(fmt::format("is damaged ({}", words)));
    }
    EXPECT_THAT(LogText(), HasSubstr("gone.db, which is not there)"));
    // The system's words for error number 0, which would appear if the reason were taken from a
    // call that had not failed.
    EXPECT_THAT(LogText(), Not(HasSubstr("(Success)")));
    EXPECT_THAT(LogText(), Not(HasSubstr("it is empty")));
}

TEST_F(PrefsTest, AValueThatDoesNotReadTakesTheLastGoodStartsAndTheBackupStaysThatStart) {
    // Refused as the program checks them, or by their type.
    const auto reads = [](std::string_view key, const Prefs::Value& value) {
        const auto* text = std::get_if<std::string>(&value);
        return key != "money" || (text && !text->empty() && text->find_first_not_of("0123456789") == std::string::npos);
    };
    // The value as written in SQL, and what must be kept of it. Bytes are kept as their SQL text,
    // and 99999999999 as text because it is beyond an int.
    const std::pair<const char*, Prefs::Value> damages[] = {
        {"'NaN'", "NaN"}, {"'-5'", "-5"},         {"''", ""},
        {"120", 120},     {"x'00ff'", "X'00FF'"}, {"99999999999", "99999999999"}};
    for (const auto& [bad, kept] : damages) {
        Running.reset();
        // Both files go, so that each round starts from nothing and finds no money_backup left by
        // the round before.
        std::filesystem::remove(Store());
        std::filesystem::remove(Backup());
        Launch();
        Prefs::SetString("money", "120");
        Prefs::SetString("plain", "kept");
        // The second start turns 120 into the last good value, and the Step completes its backup.
        Launch();
        Step();
        Alter(fmt::format("UPDATE preferences SET value = {} WHERE key = 'money'", bad));
        Launch();
        // Launch alone does not judge the values; the check is applied here.
        Prefs::Mend(reads);
        EXPECT_EQ(Prefs::GetString("money"), "120") << bad;
        EXPECT_EQ(Prefs::All().at("money_backup"), kept) << bad;
        EXPECT_EQ(Prefs::GetString("plain"), "kept");
        Step();
        // Stopping gives the program its last chance to write, so the backup is read in its final
        // state.
        Running.reset();
        std::string backedUp;
        Database(Backup()).Run("SELECT value FROM preferences WHERE key = 'money'", {},
                               [&](Database::Row row) { backedUp = std::get<std::string>(*row[0]); });
        EXPECT_EQ(backedUp, "120") << bad;
        // Only money and plain: neither the bad value nor money_backup may get into the backup.
        EXPECT_EQ(BackupRows(), 2) << bad;
        Launch();
        EXPECT_EQ(Prefs::GetString("money"), "120") << bad;  // The mended value was saved.
    }
    EXPECT_THAT(LogText(), HasSubstr("money holds a value that the game cannot have saved; it takes the value of the "
                                     "last good start, and the value found is kept under money_backup"));

    // Without a backup that reads, the key goes, so that it reads as its start value.
    Running.reset();
    std::filesystem::remove(Backup());
    Alter("UPDATE preferences SET value = 'NaN' WHERE key = 'money'");
    Launch();
    Prefs::Mend(reads);
    EXPECT_FALSE(Prefs::Has("money"));
    EXPECT_THAT(LogText(), HasSubstr("money holds a value that the game cannot have saved; it starts afresh"));
    Step();
    // A start that had to refuse a value is not taken as a good one, so no backup is made from it.
    EXPECT_EQ(BackupRows(), -1);
}

/// Runs `check` in a process of another user than the one who owns the folder and its store, which that user may not
/// read. The user may write the folder only when `folderWritable`. False when `check` is, or when it fails to run.
bool AsAnotherUser(const std::filesystem::path& folder, bool folderWritable, const std::function<bool()>& check) {
    using std::filesystem::perms;
    constexpr uid_t Nobody = 65534;
    // Without write access others may still enter and list the folder, so the child can find the
    // store but neither move it nor create files beside it.
    std::filesystem::permissions(folder, folderWritable ? perms::all
                                                        : perms::owner_all | perms::others_read | perms::others_exec |
                                                              perms::group_read | perms::group_exec);
    std::filesystem::permissions(folder / "preferences.db", perms::none);
    // The child writes to the log, and the test reads its words from there.
    std::filesystem::permissions(folder / "log.txt", perms::all);
    // Output still waiting in a buffer would be copied into the child and could be printed twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        bool passed = false;
        try {
            // The group comes first, because a process that has given up the superuser may no
            // longer change it.
            passed = setgid(Nobody) == 0 && setuid(Nobody) == 0 && check();
        } catch (const std::exception& failure) {
            std::fprintf(stderr, "%s\n", failure.what());
        }
        // Leaves without destructors or exit handlers, so the child does not tear down the test
        // and the folder that belong to the parent.
        std::_Exit(passed ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    std::filesystem::permissions(folder, perms::owner_all);
    // A child ended by a signal has no exit code of its own and counts as failed.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST_F(PrefsTest, AStoreThatMayNotBeReadIsMovedAsideOrElseTheFolderIsReportedUnusable) {
    if (geteuid() != 0) GTEST_SKIP() << "only the superuser can act as another user";
    for (int key = 0; key < 50; ++key) Prefs::SetString(fmt::format("key{}", key), "progress");
    Launch();
    Running.reset();
    // Runs in the child, whose failed expectations the parent would not see, so everything is
    // joined into one bool. The 51 values are the 50 from the backup and the one set here.
    // WhyFailingToSave gives NoRoom even when saving works, so it tells something only together
    // with IsFailingToSave.
    const auto fromTheBackup = [&](bool movedAside, Prefs::Trouble trouble) {
        Launch();
        Prefs::SetInt("more", 1);
        Step();
        return Prefs::All().size() == 51 && std::filesystem::exists(Store().string() + ".damaged-1") == movedAside &&
               Prefs::IsFailingToSave() == !movedAside && Prefs::WhyFailingToSave() == trouble &&
               LogText().find(movedAside ? "(it may not be read); going on from the last good start"
                                         : "nor moved aside; going on from the last good start") != std::string::npos;
    };
    // The locked folder comes first, since the second run moves the store aside and its .damaged-1
    // would spoil this check.
    EXPECT_TRUE(AsAnotherUser(Folder.Path(), false, [&] { return fromTheBackup(false, Prefs::Trouble::NoAccess); }));
    EXPECT_TRUE(AsAnotherUser(Folder.Path(), true, [&] { return fromTheBackup(true, Prefs::Trouble::NoRoom); }));
}

TEST_F(PrefsTest, OnAFullDiskTheGamePlaysOnAndSavesWhenItCan) {
    Prefs::SetInt("before", 1);
    Running.reset();
    SetDiskFull(true);
    // Starting and reading must work without any room to write.
    Launch();
    const int before = Prefs::GetInt("before");
    Prefs::SetInt("during", 2);
    // Gives the saves several seconds to fail while the game runs on.
    Run(5);
    SetDiskFull(false);
    EXPECT_EQ(before, 1);

    // Nothing is set again, so the waiting value must be saved by a new attempt made within two
    // seconds.
    Run(2);
    int stored = 0;
    // Reads the file itself, as Prefs would answer from memory even if nothing had been saved.
    Database(Store()).Run("SELECT value FROM preferences WHERE key = 'during'", {},
                          [&](Database::Row row) { stored = std::get<int>(*row[0]); });
    EXPECT_EQ(stored, 2);
}

TEST(ContentFiles, AMistakeNamesItsFileAndField) {
    const Content city = Content::FromText(R"({"roads": [{"lanes": 2}, {"lanes": 9, "kind": "canal"}]})", "city.json");
    // Keeps its path from the root, so that mistakes found through it name roads[1].
    const Content road = city["roads"].Items()[1];
    // Each reading must throw, and the message must contain the text beside it. 1e39 exceeds the
    // largest float, about 3.4e38, whereas 1e30 fits and fails only the limit of 100. A limit left
    // open, or set to the lowest int, is worded as "or more" or "at most".
    const std::pair<Action, const char*> mistakes[] = {
        {[&] { road["lanes"].Int(1, 3); }, "city.json: roads[1].lanes: expected a whole number from 1 to 3"},
        {[&] {
             road["kind"].OneOf<int>({"street", "ramp"});
         },
         "roads[1].kind: expected one of street, ramp"},
        {[&] { road["height"]; }, "roads[1]: expected an object with the member \"height\""},
        {[] { Content::FromText("{\"at\": [1, 1e39]}", "far.json")["at"].Point2(); },
         "far.json: at[1]: expected a number that a float can hold"},
        {[] { Content::FromText("{\"at\": [1e30, 1, 0]}", "far.json")["at"].Point3(100); },
         "far.json: at[0]: expected a number from -100 to 100"},
        {[] { Content::FromText("{\"x\": -1e300}", "far.json")["x"].Float(); }, "x: expected a number that a float"},
        {[] { Content::FromText("{", "cut.json"); }, "cut.json"},
        {[] { Content::FromText("t\xA6\x1B[2J", "bytes.json"); }, "last read: 't\\xA6'"},
        {[] { Content::FromText(R"({"a": 1, "b": [0, {"c": 1, "c": 2}]})", "twice.json"); },
         "twice.json: b[1].c: this member stands twice in one object"},
        {[] { Content::FromText(R"({"a": 1, "a": 1})", "twice.json"); }, "twice.json: a: this member stands twice"},
        {[&] { road["lanes"].Int(10); }, "roads[1].lanes: expected a whole number 10 or more"},
        {[&] { road["lanes"].Float(10); }, "roads[1].lanes: expected a number 10 or more"},
        {[&] { road["lanes"].Int(std::numeric_limits<int>::min(), 3); },
         "roads[1].lanes: expected a whole number at most 3"},
        {[] { Content::Load("absent.json"); }, "absent.json"}};
    for (const auto& [read, message] : mistakes)
        EXPECT_THAT(read, testing::ThrowsMessage<ContentError>(HasSubstr(message)));

    // What comes from a file reaches a terminal as text: no byte of it can move the cursor or break a character.
    try {
        // The member's name holds an escape character, which would clear the screen if printed
        // raw. The flag is then read as a number to bring that name into a message.
        Content::FromText(R"({"\u001B[2J": true})", "name.json").Members()[0].second.Int();
        ADD_FAILURE() << "a flag was read as a number";
    } catch (const ContentError& error) {
        // In a raw string \x1B is four visible characters, the form in which the message must show
        // the single byte.
        EXPECT_THAT(error.what(), HasSubstr(R"(name.json: \x1B[2J: expected a whole number)"));
    }
}

}  // namespace
}  // namespace tolltown
