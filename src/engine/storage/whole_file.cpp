/*
 * Reads a file into a string, and replaces one by filling a draft beside it and renaming that over
 * the target. Failures become system errors that name the path.
 */
#include "engine/storage/whole_file.h"

#include <cstdio>
#include <memory>
#include <system_error>

#include <unistd.h>

namespace {

using File = std::unique_ptr<FILE, int (*)(FILE*)>;

std::system_error Failure(const std::string& verb, const std::filesystem::path& path, int error) {
    return {error, std::generic_category(), "cannot " + verb + " " + path.string()};
}

}  // namespace

std::string WholeFile::Read(const std::filesystem::path& path) {
    const File file(std::fopen(path.c_str(), "rbe"), std::fclose);
    if (!file) throw Failure("read", path, errno);
    // The size is taken once, so a file that shrinks before the read ends fails with EIO. An empty
    // file gives an empty string.
    std::string bytes(std::filesystem::file_size(path), '\0');
    if (std::fread(bytes.data(), 1, bytes.size(), file.get()) != bytes.size())
        throw Failure("read", path, EIO);
    return bytes;
}

void WholeFile::Write(const std::filesystem::path& path, std::string_view bytes) {
    // mkstemp makes the file private from its first moment, and the rename replaces the old one whole.
    std::string draft = path.string() + ".XXXXXX";
    // Fills in the X's in place, so the draft now holds the real name. It shares the target's
    // folder because a rename cannot cross file systems.
    const int descriptor = mkstemp(draft.data());
    if (descriptor < 0) throw Failure("write", path, errno);
    const File file(fdopen(descriptor, "wb"), std::fclose);
    // The order matters: the buffer goes to the system, then to the disk, and only then does the
    // draft take the target's name.
    if (file && std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size() &&
        std::fflush(file.get()) == 0 && fsync(descriptor) == 0 && rename(draft.c_str(), path.c_str()) == 0) {
        return;
    }
    // Kept before unlink can overwrite it.
    const int error = errno;
    unlink(draft.c_str());
    throw Failure("write", path, error);
}
