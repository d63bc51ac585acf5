#pragma once

#include <filesystem>

/// The claim on the folder of the player's files. While it lasts, no other copy of the app can use the
/// folder.
class DataFolder {
public:
    /// Makes the folder if need be. Throws FatalError when it cannot be written or is already claimed.
    explicit DataFolder(const std::filesystem::path& folder);
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    ~DataFolder();

private:
    int _lockFile = -1;
};
