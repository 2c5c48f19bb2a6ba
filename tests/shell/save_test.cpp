/*
 * Takes records from encoded bytes through locked files to the text that a scene shows. They are
 * first encoded and decoded in memory, then saved and loaded by name through DataManager, which
 * must refuse a locked target and keep the old file when a write fails. The last test follows a
 * record whose fields have grown in number.
 */
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "art/kit.h"
#include "engine/storage/prefs.h"
#include "shell/save/data_manager.h"
#include "shell/save/game_data.h"
#include "shell/save/save_demo.h"
#include "support/engine_test.h"

namespace tolltown {
namespace {

using SaveTest = EngineTest;

GameData RecordAtLevel(int level) {
    GameData record({.FreeCameraAngles = Vec3{40, -5, 0}});
    record.LevelNumber = level;
    return record;
}

TEST_F(SaveTest, ARecordComesBackWholeAndNoDamageGoesUnnoticed) {
    const std::string file = BinaryRecord::Encode(RecordAtLevel(-7));
    EXPECT_EQ(ToJson(BinaryRecord::Decode<GameData>(file)), ToJson(RecordAtLevel(-7)));
    // Both types are called GameData, yet the bytes of one must not load as the other.
    EXPECT_THROW(BinaryRecord::Decode<SaveDemo::GameData>(file), SaveError);

    // Tries each of the first 32 bytes and then every 13th. At i = 0 the shortened file is empty.
    for (std::size_t i = 0; i < file.size(); i += i < 32 ? 1 : 13) {
        std::string flipped = file;
        flipped[i] ^= 0x40;
        EXPECT_THROW(BinaryRecord::Decode<GameData>(flipped), SaveError) << i;
        EXPECT_THROW(BinaryRecord::Decode<GameData>(file.substr(0, i)), SaveError) << i;
    }

    // A count of four billion names, under a checksum that is right.
    std::string forged;
    BinaryRecord::PutNumber(forged, 1);
    BinaryRecord::PutBlock(forged, "PreviousFieldNames");
    BinaryRecord::PutBlock(forged, "\xFF\xFF\xFF\xFF");
    EXPECT_THROW(BinaryRecord::Decode<GameData>(BinaryRecord::Seal("GameData", forged)), SaveError);
}

TEST_F(SaveTest, OnlyALockOnTheTargetStopsASaveAndAFailedSaveKeepsTheOldFile) {
    EXPECT_THROW(DataManager::LoadData<GameData>("A"), SaveError);
    ASSERT_TRUE(DataManager::SaveData(RecordAtLevel(1), "A"));

    // A flock belongs to the open file description, so this one stands in the save's way although
    // both are in one process.
    int holder = open(DataManager::PathOf("A").c_str(), O_RDONLY);
    ASSERT_EQ(flock(holder, LOCK_EX), 0);
    EXPECT_FALSE(DataManager::SaveData(RecordAtLevel(2), "A"));
    EXPECT_THROW(DataManager::LoadData<GameData>("A"), SaveError);
    EXPECT_TRUE(DataManager::IsFileInUse(DataManager::PathOf("A")));
    EXPECT_TRUE(DataManager::SaveData(RecordAtLevel(2), "B"));
    close(holder);

    // Writes to /dev/full fail for want of space, and the link puts it where the save writes its
    // new file. Level 1 is read afterwards because the saves of 2 and 3 both failed.
    std::filesystem::create_symlink("/dev/full", DataManager::PathOf("A").string() + ".new");
    EXPECT_FALSE(DataManager::SaveData(RecordAtLevel(3), "A"));
    EXPECT_EQ(DataManager::LoadData<GameData>("A").LevelNumber, 1);
}

TEST_F(SaveTest, TheDemonstrationShowsWhatItLoaded) {
    Text& text = Kit::Label(Scene::Root(), "Text", Fill(), "");
    Spawn([&](Object& object) { object.Add<SaveDemo::TestLogic>().TestText = text; });
    Tap({});
    EXPECT_EQ(text.Get(), "1 === Katana25 --- 100 --- Katana25");
}

TEST_F(SaveTest, FingerOffsetRoundsHalvesToEven) {
    // Both values are exact in binary and so true halves: 12.5 hundredths go down to 12, 37.5 go
    // up to 38.
    for (auto [given, stored] : {std::pair{0.125f, 0.12f}, {0.375f, 0.38f}}) {
        GameData().SetFingerOffsetValue(given);
        EXPECT_EQ(RecordAtLevel(1).FingerOffset, stored);
    }
}

struct Inner : BaseData<Inner> {
    int Count = 3;
    std::optional<std::string> Name = "fresh";

    void Fields(auto&& field) {
        field("Count", Count);
        field("Name", Name);
    }
};

struct Outer : BaseData<Outer> {
    int Old = 1;
    int Added = 2;
    Inner Nested;

    void Fields(auto&& field) {
        field("Old", Old);
        field("Added", Added);
        field("Nested", Nested);
    }
};

TEST(BaseDataTest, FillsNewFieldsOnceAndAtFirstOnlyEmptyOnes) {
    // The list names the fields already known. Added is not among them, so its 20 gives way to the
    // default 2, while Old keeps 10. Nested has an empty list, so only its empty Name is filled
    // and Count stays 30.
    Outer record{{{"Old", "Nested"}}, 10, 20, {{}, 30, std::nullopt}};
    record.CheckNewFields();
    EXPECT_EQ(std::tie(record.Old, record.Added), std::tuple(10, 2));
    EXPECT_EQ(std::tie(record.Nested.Count, record.Nested.Name), std::tuple(30, "fresh"));

    // By now both fields are known, so a value of 20 and a name emptied on purpose must stand.
    record.Added = 20;
    record.Nested.Name.reset();
    record.CheckNewFields();
    EXPECT_EQ(record.Added, 20);
    EXPECT_FALSE(record.Nested.Name);
}

}  // namespace
}  // namespace tolltown
