/*
 * Numbers pictures in a catalogue that lives as long as the process, and reads their names and
 * files back from it. A sprite holds just the number, so making one looks the name up first and
 * adds an entry only when it is new.
 */
#include "engine/render/sprite.h"

#include <deque>
#include <map>
#include <string>

#include "engine/core/assets.h"

namespace render {
namespace {

/// Every picture named so far. It outlives a run of the app, so that a sprite may be kept in a constant.
struct Catalogue {
    struct Entry {
        std::string name;
        std::filesystem::path file;
    };

    int Find(std::string_view name) const {
        const auto found = indices.find(name);
        return found == indices.end() ? -1 : found->second;
    }

    int Add(std::string_view name, std::filesystem::path file) {
        entries.push_back({std::string(name), std::move(file)});
        return indices[std::string(name)] = static_cast<int>(entries.size()) - 1;
    }

    const Entry& At(int index) const {
        static const Entry kNone;
        return index < 0 ? kNone : entries[index];
    }

    // A deque leaves its elements in place as it grows at the end, so the references and views
    // that Name and File return stay valid.
    std::deque<Entry> entries;
    std::map<std::string, int, std::less<>> indices;
};

Catalogue& Known() {
    static Catalogue catalogue;
    return catalogue;
}

}  // namespace

Sprite::Sprite(std::string_view name) : _index(Known().Find(name)) {
    // The path is worked out before Add runs, so a throw there leaves no entry behind.
    if (_index < 0) _index = Known().Add(name, Assets::Path("art/" + std::string(name) + ".svg"));
}

Sprite Sprite::FromFile(const std::filesystem::path& file) {
    Sprite sprite;
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(file, ignored)) return sprite;
    sprite._index = Known().Find(file.native());
    if (!sprite) sprite._index = Known().Add(file.native(), file);
    return sprite;
}

std::string_view Sprite::Name() const {
    return Known().At(_index).name;
}

const std::filesystem::path& Sprite::File() const {
    return Known().At(_index).file;
}

}  // namespace render
