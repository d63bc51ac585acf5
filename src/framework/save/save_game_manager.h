#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/save/save_data.h"
#include "framework/singleton.h"

namespace Kestrum {

/// Keeps two registries of saveable parts, each in a file of the data folder with one backup. The files are
/// scrambled with the device's identifier, which hides them from a glance and is no encryption. What returns
/// a bool or a text logs a failure and gives false or an empty text. Main thread only.
class SaveGameManager : public Singleton<SaveGameManager> {
public:
    static constexpr char MANDATORY_SAVE_NAME[] = "hvfdhiomcahmssvyzjndrevnung";
    static constexpr char OPTIONAL_SAVE_NAME[] = "feriyedrtgsnqkldagibnsdqj";

    /// Each replaces a part of the same name.
    void RegisterMandatoryData(const std::string& name, std::shared_ptr<ISaveData> data);
    void RegisterOptionalData(const std::string& name, std::shared_ptr<ISaveData> data);

    /// Writes the whole of each chosen registry in which a part has changed.
    void Save(bool mandatory = true, bool optional = true, bool hasBackup = true);
    /// Hands every part of the chosen registries its text.
    void Load(bool mandatory = true, bool optional = true);

    /// Scrambles the bytes in place and writes them. With `hasBackup`, the old file becomes the backup.
    bool SaveToFile(const std::string& fileName, std::string& data, bool hasBackup = true);
    /// Reads and unscrambles the file, or its backup when it is missing. `hasBackup` has no effect.
    bool LoadFromFile(const std::string& fileName, std::string& data, bool hasBackup = false);

    std::string StringToEncryptBase64(std::string data);
    std::string EncryptBase64ToString(const std::string& data);

    /// Deletes a file and its backup.
    bool DeleteSave(const std::string& fileName);
    /// Deletes both registries' files, and forgets their parts.
    void DeleteAll();

private:
    /// In the order of registering.
    using SaveGameDictionary = std::vector<std::pair<std::string, std::shared_ptr<ISaveData>>>;
    struct LoadGameDictionary;

    static void Register(SaveGameDictionary& registry, const std::string& name,
                         std::shared_ptr<ISaveData> data);
    /// These two take a copy, because a part may register another when it is called.
    void SaveRegistry(SaveGameDictionary registry, const std::string& fileName, bool hasBackup);
    void LoadRegistry(SaveGameDictionary registry, const std::string& fileName, bool logsDamage);
    /// Scrambles, and unscrambles.
    static void SimpleEncrypt(std::string& data);

    SaveGameDictionary mMandatory;
    SaveGameDictionary mOptional;
};

}  // namespace Kestrum
