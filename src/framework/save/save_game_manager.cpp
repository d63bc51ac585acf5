/*
 * Keeps registered parts of the game's state in two files, one mandatory and one optional. On
 * saving, each part's JSON text goes into a LoadGameDictionary, which is serialised, passed
 * through SimpleEncrypt and written, with the former file kept as a backup on request. Loading
 * runs the same way back and hands each part its text by name. Parts therefore have to be
 * registered before Load, and under the same names as when they were saved.
 */
#include "framework/save/save_game_manager.h"

#include <algorithm>
#include <filesystem>

#include <sodium.h>

#include "engine/core/log.h"
#include "engine/storage/whole_file.h"
#include "framework/reflection/object_json.h"
#include "framework/utility/utility.h"

namespace fs = std::filesystem;

namespace Kestrum {
namespace {

// Encoding and decoding have to use the same variant.
constexpr int kBase64 = sodium_base64_VARIANT_ORIGINAL;

std::string BackupName(const std::string& fileName) {
    return "_" + fileName;
}

fs::path PathOf(const std::string& fileName) {
    // Joined as plain text: no separator is put in between.
    return Utility::GetSavePath() + fileName;
}

/// Logs the failure that ends the work, and returns whether there was none.
bool Attempt(const auto& work) {
    try {
        work();
        return true;
    } catch (const std::exception& failure) {
        Log::Error("{}", failure.what());
        return false;
    }
}

}  // namespace

/// The form of a file: the parts' names, and their JSON texts in the same order.
struct SaveGameManager::LoadGameDictionary {
    std::vector<std::string> _keys;
    // Kept as general JSON so that a value that is not a string costs only its own part; a list of
    // strings would make the whole read throw.
    std::vector<nlohmann::ordered_json> _values;

    // These names are the keys in the file. After a rename, older files would read as if they held
    // no parts.
    static constexpr auto Describe() {
        return std::tuple{Field{"_keys", &LoadGameDictionary::_keys},
                          Field{"_values", &LoadGameDictionary::_values}};
    }

    std::string TextOf(const std::string& name) const {
        // Stops at the shorter list, so a key without a value is not looked up.
        for (std::size_t i = 0; i < std::min(_keys.size(), _values.size()); ++i) {
            if (_keys[i] == name && _values[i].is_string()) return _values[i];
        }
        return {};
    }
};

void SaveGameManager::RegisterMandatoryData(const std::string& name, std::shared_ptr<ISaveData> data) {
    Register(mMandatory, name, std::move(data));
}

void SaveGameManager::RegisterOptionalData(const std::string& name, std::shared_ptr<ISaveData> data) {
    Register(mOptional, name, std::move(data));
}

void SaveGameManager::Save(bool mandatory, bool optional, bool hasBackup) {
    if (mandatory) SaveRegistry(mMandatory, MANDATORY_SAVE_NAME, hasBackup);
    if (optional) SaveRegistry(mOptional, OPTIONAL_SAVE_NAME, hasBackup);
}

void SaveGameManager::Load(bool mandatory, bool optional) {
    if (mandatory) LoadRegistry(mMandatory, MANDATORY_SAVE_NAME, false);
    if (optional) LoadRegistry(mOptional, OPTIONAL_SAVE_NAME, true);
}

bool SaveGameManager::SaveToFile(const std::string& fileName, std::string& data, bool hasBackup) {
    return Attempt([&] {
        // Changes the caller's string in place. It comes before any file is touched, so a failure
        // here leaves the existing save and its backup where they were.
        SimpleEncrypt(data);
        // Without a main file the backup is the only copy, so it stays.
        const fs::path file = PathOf(fileName);
        // The rename replaces an older backup. If the write then fails, the previous state is
        // still there under the backup name.
        if (hasBackup && fs::exists(file)) fs::rename(file, PathOf(BackupName(fileName)));
        WholeFile::Write(file, data);
    });
}

// Uses the backup when there is no main file. Having neither is no error: nothing is logged and
// the result is false. `data` is replaced only after reading and decoding have succeeded.
bool SaveGameManager::LoadFromFile(const std::string& fileName, std::string& data, bool /*hasBackup*/) {
    bool isLoaded = false;
    Attempt([&] {
        const fs::path file = PathOf(fs::exists(PathOf(fileName)) ? fileName : BackupName(fileName));
        if (!fs::exists(file)) return;
        std::string bytes = WholeFile::Read(file);
        SimpleEncrypt(bytes);
        data = std::move(bytes);
        isLoaded = true;
    });
    return isLoaded;
}

std::string SaveGameManager::StringToEncryptBase64(std::string data) {
    if (!Attempt([&] { SimpleEncrypt(data); })) return {};
    // The length counts a terminator: 4 bytes need 8 characters and report 9.
    std::string text(sodium_base64_encoded_len(data.size(), kBase64), '\0');
    sodium_bin2base64(text.data(), text.size(), reinterpret_cast<const unsigned char*>(data.data()),
                      data.size(), kBase64);
    text.pop_back();  // The terminator.
    return text;
}

std::string SaveGameManager::EncryptBase64ToString(const std::string& data) {
    // Decoded bytes are fewer than the Base64 characters, so the text's size is room enough; the
    // real length is set afterwards.
    std::string bytes(data.size(), '\0');
    const bool isRead = Attempt([&] {
        std::size_t length = 0;
        if (sodium_base642bin(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size(), data.data(),
                              data.size(), " \t\r\n", &length, nullptr, kBase64) != 0) {
            throw std::invalid_argument("The text is not valid Base64.");
        }
        bytes.resize(length);
        SimpleEncrypt(bytes);
    });
    return isRead ? bytes : "";
}

bool SaveGameManager::DeleteSave(const std::string& fileName) {
    // Removing a file that does not exist is not a failure, so this also returns true when there
    // was no save.
    return Attempt([&] {
        fs::remove(PathOf(fileName));
        fs::remove(PathOf(BackupName(fileName)));
    });
}

void SaveGameManager::DeleteAll() {
    DeleteSave(MANDATORY_SAVE_NAME);
    DeleteSave(OPTIONAL_SAVE_NAME);
    // The parts are forgotten along with the files, and have to register again before they can be
    // saved or loaded.
    mMandatory.clear();
    mOptional.clear();
}

void SaveGameManager::Register(SaveGameDictionary& registry, const std::string& name,
                               std::shared_ptr<ISaveData> data) {
    // A name that is already known gets the new part in its old place, so names stay unique within
    // a registry.
    const auto found = std::ranges::find(registry, name, &SaveGameDictionary::value_type::first);
    if (found == registry.end()) {
        registry.emplace_back(name, std::move(data));
    } else {
        found->second = std::move(data);
    }
}

// The registry comes by value: a part that registers something from within GetData does not
// disturb the loop, and the parts stay alive until it ends.
void SaveGameManager::SaveRegistry(SaveGameDictionary registry, const std::string& fileName, bool hasBackup) {
    // One changed part is enough to write them all, since the file is replaced as a whole. An
    // empty registry writes nothing.
    if (std::ranges::none_of(registry, [](const auto& entry) { return entry.second->DataChanged; })) return;
    std::string bytes;
    try {
        LoadGameDictionary texts;
        for (const auto& [name, part] : registry) {
            texts._keys.push_back(name);
            // The part's JSON is stored as a string within the outer JSON, which is the form that
            // TextOf looks for.
            texts._values.emplace_back(part->GetData().dump());
        }
        bytes = ObjectJson::Write(texts);
    } catch (const std::exception&) {
        return;  // The parts stay marked, so the next save tries again.
    }
    if (!SaveToFile(fileName, bytes, hasBackup)) return;
    for (const auto& [name, part] : registry) part->DataChanged = false;
}

void SaveGameManager::LoadRegistry(SaveGameDictionary registry, const std::string& fileName,
                                   bool logsDamage) {
    std::string text;
    // Reached when the main file exists but could not be read, or when there is no file at all.
    if (!LoadFromFile(fileName, text)) LoadFromFile(BackupName(fileName), text);
    LoadGameDictionary texts;
    try {
        if (!text.empty()) texts = ObjectJson::Read<LoadGameDictionary>(text);
    } catch (const std::exception& failure) {
        if (logsDamage) Log::Error("{}", failure.what());
    }
    // Runs after a failure too: `texts` is then empty, and each part receives an empty string.
    for (const auto& [name, part] : registry) part->SetData(texts.TextOf(name));
}

void SaveGameManager::SimpleEncrypt(std::string& data) {
    const std::string& key = Utility::GetUDID();
    // An empty key would make the remainder below a division by zero.
    if (key.empty()) throw std::runtime_error("The device identifier is empty.");
    // XOR is its own inverse, so the same call encodes and decodes: 65 with key byte 53 gives 116,
    // and 116 with 53 gives 65 again. The key repeats, so with four characters byte 5 meets
    // character 1. A file can be read back only with the key it was written with.
    for (std::size_t i = 0; i < data.size(); ++i) data[i] ^= key[i % key.size()];
}

}  // namespace Kestrum
