/*
 * Checks how preferences reach their database file and survive restarts, failures and damage.
 * Prefs are changed through the running host, while Outside opens a second connection to the same
 * file and so sees only what has been committed. Frames, a pause or the end of the host trigger
 * the commits. Tests that replace the file end the host first and bring it back with Restart.
 */
#include <fstream>
#include <sstream>

#include <SQLiteCpp/SQLiteCpp.h>

#include "engine/core/device.h"
#include "engine/core/failure.h"
#include "engine/core/scenes.h"
#include "engine/storage/prefs.h"
#include "support/engine_test.h"

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

std::string Contents(const fs::path& file) {
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return bytes.str();
}

class Storage : public EngineTest {
protected:
    /// The file as another program sees it.
    SQLite::Database Outside() const { return SQLite::Database(file.string(), SQLite::OPEN_READWRITE); }
    int StoredRows() const { return Outside().execAndGet("SELECT count(*) FROM prefs"); }

    const fs::path file = folder.Path() / "prefs.db";
};

TEST_F(Storage, ValuesKeepTheirTypeAcrossARestart) {
    // The length is explicit because the text holds a zero byte. It also has a quote that would
    // end an SQL string and a byte that is not valid UTF-8.
    const std::string awkward("12\0'); DROP TABLE prefs;\xff", 25);
    Prefs::SetInt("number", INT_MIN);
    Prefs::SetText("digits", "007");
    Prefs::SetText("empty", "");
    Prefs::SetText(awkward, awkward);
    Prefs::SetInt("gone", 1);
    Frames(1);
    // Deleted after its row was committed and with no frame before the restart, so the restart
    // itself must carry the deletion to the file.
    Prefs::Delete("gone");
    Outside().exec("INSERT INTO prefs VALUES ('huge', 4294967297), ('real', 1.5)");
    Restart();

    EXPECT_EQ(Prefs::GetInt("number"), INT_MIN);
    EXPECT_EQ(Prefs::GetText("digits"), "007");
    EXPECT_EQ(Prefs::GetText("empty", "fallback"), "");
    EXPECT_EQ(Prefs::GetText(awkward), awkward);
    EXPECT_FALSE(Prefs::Has("gone"));
    EXPECT_EQ(Prefs::GetText("number", "fallback"), "fallback");
    // 4294967297 is 2^32 + 1 and would turn into 1 if cut to 32 bits. Text, oversized and
    // fractional values give the fallback instead.
    for (const char* key : {"digits", "huge", "real"}) EXPECT_EQ(Prefs::GetInt(key, -1), -1) << key;
}

TEST_F(Storage, CommitsAfterAFrameAfterThePauseStepAndAfterTheLastDestruction) {
    class Saver : public Component {
        void OnAppPause(bool) override { Prefs::SetInt("paused", 1); }
        void OnDestroy() override { Prefs::SetInt("destroyed", 1); }
    };
    Object::Create().Add<Saver>();
    Prefs::SetInt("coins", 5);
    EXPECT_EQ(StoredRows(), 0);
    Frames(1);
    EXPECT_EQ(StoredRows(), 1);
    host->SetPaused(true);
    // No frame passes after the pause, so the value written in OnAppPause is committed by the
    // pause itself.
    EXPECT_EQ(StoredRows(), 2);
    host.reset();
    EXPECT_EQ(StoredRows(), 3);
}

TEST_F(Storage, AFailedCommitStoresNothingIsLoggedOnceAndIsTriedAgain) {
    // FAIL stops the statement but keeps earlier changes of the transaction. Finding no rows below
    // therefore shows that the whole commit was rolled back, "coins" included.
    Outside().exec(
        "CREATE TRIGGER refuse BEFORE INSERT ON prefs WHEN new.key = 'granted' "
        "BEGIN SELECT raise(FAIL, 'disk full'); END");
    Prefs::SetInt("coins", 100);
    Prefs::SetInt("granted", 1);
    Frames(3);
    EXPECT_EQ(StoredRows(), 0);
    // The value stays readable in memory while its commit keeps failing.
    EXPECT_EQ(Prefs::GetInt("coins"), 100);
    EXPECT_THAT(errors, ElementsAre(HasSubstr("disk full")));

    Outside().exec("DROP TRIGGER refuse");
    Frames(1);
    EXPECT_EQ(StoredRows(), 2);
}

TEST_F(Storage, EachDamagedFileIsKeptUnchangedUnderANameOfItsOwn) {
    // The long value spreads the database over several pages, so that half of the file is a broken
    // database.
    Prefs::SetText("long", std::string(20'000, 'x'));
    host.reset();
    const std::string sound = Contents(file);
    Outside().exec("DROP TABLE prefs; CREATE TABLE prefs (other)");
    // The contents are read after the table was replaced, so the third case is a readable database
    // with the wrong columns.
    const std::string damaged[] = {std::string(200, '?'), sound.substr(0, sound.size() / 2), Contents(file)};

    for (const std::string& bytes : damaged) {
        // The previous round's host must be gone before the file is overwritten, or it would still
        // be using it.
        host.reset();
        errors.clear();
        std::ofstream(file, std::ios::binary) << bytes;
        Restart();
        EXPECT_THAT(errors, ElementsAre(HasSubstr("damaged")));
        EXPECT_FALSE(Prefs::Has("long"));
        Prefs::SetInt("coins", 1);
        Frames(1);
        EXPECT_EQ(StoredRows(), 1);
    }
    for (std::size_t i = 0; i < std::size(damaged); ++i) {
        // Names count up from 1, and the earlier files must still hold their bytes after the later
        // rounds.
        EXPECT_TRUE(Contents(fmt::format("{}.damaged-{}", file.string(), i + 1)) == damaged[i]) << i;
    }
}

TEST_F(Storage, RefusesAFolderThatIsTakenOrCannotBeMade) {
    EXPECT_THAT([&] { DataFolder second(folder.Path()); },
                ThrowsMessage<FatalError>(HasSubstr("another copy")));
    // The path runs through the database file, which cannot act as a folder.
    EXPECT_THAT([&] { DataFolder below(file / "data"); },
                ThrowsMessage<FatalError>(HasSubstr("cannot write")));
}

TEST_F(Storage, TheDeviceIdBelongsToTheFolderAndNotToTheSeed) {
    const std::string id = Device::Id();
    Restart();
    EXPECT_EQ(Device::Id(), id);

    // Opening the file for writing empties it, and an empty id must be replaced by a new one of
    // the same length.
    std::ofstream(folder.Path() / "device-id") << "";
    Restart();
    EXPECT_NE(Device::Id(), id);
    EXPECT_EQ(Device::Id().size(), id.size());
}

}  // namespace
