#include "engine/storage/data_folder.h"

#include <cerrno>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/core/failure.h"

namespace fs = std::filesystem;

namespace {

[[noreturn]] void ThrowUnwritable(const fs::path& folder, std::error_code why) {
    throw FatalError(fmt::format("cannot write to the data folder {}: {}", folder.string(), why.message()));
}

}  // namespace

DataFolder::DataFolder(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) ThrowUnwritable(folder, error);
    if (access(folder.c_str(), W_OK) == 0) {
        _lockFile = open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    }
    if (_lockFile < 0) ThrowUnwritable(folder, {errno, std::generic_category()});

    // The system drops this lock with the process, so a crash leaves nothing stale behind. A file system
    // that has no locks fails in another way, and is no reason not to play.
    if (flock(_lockFile, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(_lockFile);
        throw FatalError("another copy of the game is already running on the data folder " + folder.string());
    }
}

DataFolder::~DataFolder() {
    close(_lockFile);
}
