/*
 * Turns UTF-8 text into glyphs. Shape cuts the text into runs of one face and one script, shapes
 * each with HarfBuzz, and gathers the glyphs in a vector that the next call clears. Characters
 * that the game's font lacks go to a system font, opened when first needed and then kept. The
 * face's number is packed into the glyph's id, which is how Rasterise finds the face again.
 */
#include "engine/render/text/fonts.h"

#include <array>
#include <map>
#include <unordered_map>
#include <utility>

#include <hb.h>

#include "engine/core/assets.h"
#include "engine/core/failure.h"
#include "engine/core/log.h"
#include "engine/core/utf8.h"
#include "engine/render/painter.h"
#include "engine/render/text/font_face.h"
#include "engine/render/text/system_fonts.h"

namespace render {
namespace {

// The place of the game's font in the list of faces, and the fallback when no other font can be
// had for a character.
constexpr unsigned kOwnFace = 0;
/// A GlyphId is the face's number above that many bits of the glyph's number within it.
constexpr unsigned kGlyphBits = 16;

/// Digits of one width keep a counting number still; with no ligatures, a caret fits between any two letters.
constexpr std::array<hb_feature_t, 2> kFeatures{{
    {HB_TAG('t', 'n', 'u', 'm'), 1, HB_FEATURE_GLOBAL_START, ~0u},
    {HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, ~0u},
}};

/// What the characters that are shaped together have in common.
struct Run {
    unsigned face = kOwnFace;
    hb_script_t script = HB_SCRIPT_LATIN;

    bool operator==(const Run&) const = default;
};

class FontSet {
public:
    FontSet() try {
        _faces.emplace_back(Assets::Path("font.otf"));
    } catch (const std::runtime_error& failure) {
        throw FatalError(failure.what());
    }

    const FontFace& Face(unsigned number) const { return _faces[number]; }

    const std::vector<ShapedGlyph>& Shape(std::string_view text) {
        _glyphs.clear();
        Run run;
        for (std::string_view rest = text; !rest.empty();) {
            // HarfBuzz carries this number through shaping as the cluster. A control character is
            // shaped as a space but keeps its byte, by which a caller can still recognise a line
            // end.
            const auto byte = static_cast<unsigned>(text.size() - rest.size());
            char32_t character = utf8::TakeFirst(rest).code;
            if (hb_unicode_general_category(_unicode, character) == HB_UNICODE_GENERAL_CATEGORY_CONTROL)
                character = ' ';
            const Run next = RunOf(character, run);
            // Shapes what was gathered under the old run and makes the new one current. If the
            // very first character changes the run, the buffer is still empty and yields no
            // glyphs.
            if (next != run) ShapeBuffer(std::exchange(run, next));
            hb_buffer_add(_buffer.get(), character, byte);
        }
        ShapeBuffer(run);
        return _glyphs;
    }

private:
    Run RunOf(char32_t character, Run before) {
        const hb_script_t script = hb_unicode_script(_unicode, character);
        // A combining mark stays in the run of the character before it, so that the two are shaped
        // together, provided that face has the mark.
        if (script == HB_SCRIPT_INHERITED && _faces[before.face].Has(character)) return before;
        const unsigned face = FaceFor(character);
        // Numbers run from left to right in every script.
        if (hb_unicode_general_category(_unicode, character) == HB_UNICODE_GENERAL_CATEGORY_DECIMAL_NUMBER)
            return {face, HB_SCRIPT_LATIN};
        // Spaces and punctuation take the script before them, so a space between two Hebrew words
        // does not end the run while the face stays the same.
        const bool isShared = script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED;
        return {face, isShared ? before.script : script};
    }

    unsigned FaceFor(char32_t character) {
        if (_faces[kOwnFace].Has(character)) return kOwnFace;
        // The fallback is stored first, so a character that no system font has is remembered too
        // and not searched for again.
        const auto [entry, isNew] = _faceByCharacter.try_emplace(character, kOwnFace);
        if (isNew) {
            if (!_system) _system.emplace();
            if (const auto source = _system->Find(character)) entry->second = Open(*source);
        }
        return entry->second;
    }

    unsigned Open(const SystemFonts::Source& source) {
        const auto [entry, isNew] = _faceBySource.try_emplace(source, kOwnFace);
        if (!isNew) return entry->second;
        try {
            // This may move the other faces in memory, so a reference from Face must not be kept
            // across a call to Shape. If opening fails, the source keeps the fallback and is not
            // tried again.
            _faces.emplace_back(source.file, source.index);
            entry->second = static_cast<unsigned>(_faces.size() - 1);
        } catch (const std::runtime_error& failure) {
            Log::Warning("{}", failure.what());
        }
        return entry->second;
    }

    /// Turns the characters in the buffer into glyphs, and empties it.
    void ShapeBuffer(Run run) {
        hb_buffer_t* buffer = _buffer.get();
        const FontFace& face = _faces[run.face];
        const bool rightToLeft = hb_script_get_horizontal_direction(run.script) == HB_DIRECTION_RTL;
        hb_buffer_set_content_type(buffer, HB_BUFFER_CONTENT_TYPE_UNICODE);
        hb_buffer_set_script(buffer, run.script);
        hb_buffer_set_direction(buffer, rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
        hb_shape(face.Shaper(), buffer, kFeatures.data(), kFeatures.size());
        // HarfBuzz leaves a right-to-left run in visual order; reversing it restores the reading
        // order.
        if (rightToLeft) hb_buffer_reverse(buffer);

        unsigned count = 0;
        const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer, &count);
        const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
        for (unsigned i = 0; i < count; ++i) {
            // After shaping, codepoint holds a glyph number. Glyph 5 of face 2 gets the id 2 << 16
            // | 5 = 131077.
            _glyphs.push_back({.id = run.face << kGlyphBits | glyphs[i].codepoint,
                               .byte = glyphs[i].cluster,
                               .advance = static_cast<float>(places[i].x_advance) * face.Unit(),
                               .offset = Vec2(places[i].x_offset, places[i].y_offset) * face.Unit(),
                               .rightToLeft = rightToLeft});
        }
        hb_buffer_clear_contents(buffer);
    }

    std::vector<FontFace> _faces;
    std::optional<SystemFonts> _system;
    std::unordered_map<char32_t, unsigned> _faceByCharacter;
    std::map<SystemFonts::Source, unsigned> _faceBySource;
    hb_unicode_funcs_t* _unicode = hb_unicode_funcs_get_default();
    std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> _buffer{hb_buffer_create(), hb_buffer_destroy};
    std::vector<ShapedGlyph> _glyphs;
};

/// Fonts hold nothing of a run of the app, so they stay open for the whole process.
FontSet& TheFonts() {
    static FontSet fonts;
    return fonts;
}

}  // namespace

const std::vector<ShapedGlyph>& Fonts::Shape(std::string_view text) {
    return TheFonts().Shape(text);
}

Coverage Fonts::Rasterise(GlyphId glyph, int texelsPerEm) {
    // Undoes the packing: 131077 gives face 2 and glyph 5.
    return TheFonts().Face(glyph >> kGlyphBits).Rasterise(glyph & ((1u << kGlyphBits) - 1), texelsPerEm);
}

}  // namespace render
