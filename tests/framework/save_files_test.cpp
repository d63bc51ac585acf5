/*
 * Drives the save manager against real files in the test's folder and checks what reaches the disk
 * and what comes back. The fixture registers one mandatory and one optional counter; Save sets the
 * number and marks the part as changed, while Load returns the text last handed to the part. The
 * two directions stay apart, because SetData fills loaded and leaves count alone.
 */
#include <csignal>

#include <sys/resource.h>

#include "engine/core/device.h"
#include "engine/storage/whole_file.h"
#include "framework/reflection/object_json.h"
#include "framework/save/save_game_manager.h"
#include "support/engine_test.h"

namespace fs = std::filesystem;

namespace Kestrum {
namespace {

struct Count {
    int n = 0;

    static constexpr auto Describe() { return std::tuple{Field{"n", &Count::n}}; }
};

struct Counter final : ISaveData {
    nlohmann::ordered_json GetData() override { return count; }
    void SetData(const std::string& data) override { loaded = data; }
    void RegisterSaveData() override {}

    Count count;
    // A marker that tells a part whose SetData was not called from one that was given an empty
    // text.
    std::string loaded = "never";
};

/// While it lives, no file can grow beyond a few bytes, as on a disk that fills up.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &_before);
        // Only the soft limit drops to 8 bytes; the hard limit stays, so that the destructor can
        // raise the soft one again.
        const rlimit tight{8, _before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tight);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &_before);
        std::signal(SIGXFSZ, _handler);
    }

private:
    rlimit _before{};
    // Going past the limit raises SIGXFSZ, which ends the process by default. Ignoring it turns
    // the write into an ordinary failure, and as a member initialiser this runs before the
    // constructor body sets the limit.
    sighandler_t _handler = std::signal(SIGXFSZ, SIG_IGN);
};

class SaveFilesTest : public EngineTest {
protected:
    SaveFilesTest() { Register(); }

    static SaveGameManager& Saves() { return SaveGameManager::I(); }

    void Register() {
        Saves().RegisterMandatoryData("B", part);
        Saves().RegisterOptionalData("extra", extra);
    }
    void Save(int n, bool hasBackup = true) {
        part->count.n = n;
        part->DataChanged = true;
        Saves().Save(true, true, hasBackup);
    }
    std::string Load() {
        Saves().Load();
        return part->loaded;
    }

    std::shared_ptr<Counter> part = std::make_shared<Counter>(), extra = std::make_shared<Counter>();
    fs::path file = folder.Path() / "hvfdhiomcahmssvyzjndrevnung";
    fs::path backup = folder.Path() / "_hvfdhiomcahmssvyzjndrevnung";
    fs::path optionalFile = folder.Path() / "feriyedrtgsnqkldagibnsdqj";
};

TEST_F(SaveFilesTest, AChangeWritesItsWholeRegistryScrambledAndOutlivesTheRun) {
    Saves().RegisterMandatoryData("A", std::make_shared<Counter>());
    Saves().Save();
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(Load(), "");

    Save(1);
    EXPECT_FALSE(part->DataChanged || fs::exists(optionalFile));
    std::string bytes = WholeFile::Read(file);
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] ^= Device::Id()[i % Device::Id().size()];
    EXPECT_EQ(bytes, R"({"_keys":["B","A"],"_values":["{\"n\":1}","{\"n\":0}"]})");

    Restart();
    Register();
    EXPECT_EQ(Load(), R"({"n":1})");
    EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(SaveFilesTest, TheOneBackupStandsInForAMissingOrUnreadableFile) {
    for (const int n : {1, 2, 3}) Save(n);
    // After 1, 2 and 3 the file holds 3 and the backup 2. This save skips the backup, so 2 is
    // still what loads once the file is gone.
    Save(4, false);
    fs::remove(file);
    EXPECT_EQ(Load(), R"({"n":2})");
    fs::create_directory(file);
    EXPECT_EQ(Load(), R"({"n":2})");
    EXPECT_EQ(errors.size(), 1u);

    Saves().DeleteAll();
    Save(5);
    EXPECT_FALSE(fs::exists(file) || fs::exists(backup));
}

TEST_F(SaveFilesTest, WritesThatAreCutShortLoseNothing) {
    Save(1);
    {
        const FullDisk full;
        Save(2);
        Save(3);
    }
    EXPECT_THAT(errors, testing::Contains(testing::HasSubstr("cannot write")).Times(2));
    EXPECT_EQ(Load(), R"({"n":1})");
    // Both failed saves left DataChanged set, and loading 1 did not touch count, so a plain Save
    // now writes the pending 3.
    Saves().Save();
    EXPECT_EQ(Load(), R"({"n":3})");
}

TEST_F(SaveFilesTest, AnotherDevicesFilesReadAsNothingAndOnlyTheOptionalOneIsLogged) {
    extra->DataChanged = true;
    Save(1);
    fs::remove(folder.Path() / "device-id");
    Restart();
    Register();
    Saves().Load(true, false);
    EXPECT_EQ(part->loaded + "," + extra->loaded, ",never");
    EXPECT_EQ(errors.size(), 0u);
    Saves().Load(false, true);
    EXPECT_EQ(extra->loaded, "");
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(SaveFilesTest, AnEmptyIdentifierIsALoggedFailure) {
    const_cast<std::string&>(Device::Id()).clear();
    Save(1);
    EXPECT_TRUE(part->DataChanged);
    EXPECT_EQ(Saves().StringToEncryptBase64("text"), "");
    EXPECT_EQ(errors.size(), 2u);
}

TEST_F(SaveFilesTest, TextsGoThroughBase64) {
    // Text equal to the start of the key XORs to four zero bytes, which Base64 writes as six
    // letters and two padding signs.
    EXPECT_EQ(Saves().StringToEncryptBase64(Device::Id().substr(0, 4)), "AAAAAA==");
    for (const std::string text : {"", "é", "a text that is longer than the device's identifier"})
        EXPECT_EQ(Saves().EncryptBase64ToString(Saves().StringToEncryptBase64(text)), text);
    EXPECT_EQ(Saves().EncryptBase64ToString("not*base64"), "");
    EXPECT_EQ(errors.size(), 1u);
}

}  // namespace
}  // namespace Kestrum
