/*
 * Asks Fontconfig for the installed fonts in order of likeness to a bold sans-serif pattern, then
 * answers each character by walking that order. The constructor does the slow sorting once, and
 * Find only reads its result. If the configuration cannot be loaded, the font set stays null and
 * Find returns nothing for every character.
 */
#include "engine/render/text/system_fonts.h"

#include <span>

#include <fontconfig/fontconfig.h>

namespace render {
namespace {

constexpr char kWanted[] = "sans-serif:bold:outline=true:color=false";

// Fontconfig leaves the value alone when a font lacks the property, so a missing one counts as
// false: a font that states no outline is refused, one that states no colour passes.
bool IsSet(const FcPattern* font, const char* property) {
    FcBool value = FcFalse;
    FcPatternGetBool(font, property, 0, &value);
    return value;
}

}  // namespace

struct SystemFonts::Catalogue {
    // Members are destroyed in reverse order, so the sorted set goes before the configuration it
    // came from.
    std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> config{FcInitLoadConfigAndFonts(), FcConfigDestroy};
    std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> fonts{nullptr, FcFontSetDestroy};
};

SystemFonts::SystemFonts() : _catalogue(std::make_unique<Catalogue>()) {
    FcConfig* config = _catalogue->config.get();
    if (!config) return;
    FcPattern* wanted = FcNameParse(reinterpret_cast<const FcChar8*>(kWanted));
    FcConfigSubstitute(config, wanted, FcMatchPattern);
    FcDefaultSubstitute(wanted);
    FcResult result{};
    // FcFalse keeps fonts whose characters are all covered by earlier ones. Find skips colour and
    // bitmap fonts, so such a font can be the first usable one.
    _catalogue->fonts.reset(FcFontSort(config, wanted, FcFalse, nullptr, &result));
    FcPatternDestroy(wanted);
}

SystemFonts::~SystemFonts() = default;

std::optional<SystemFonts::Source> SystemFonts::Find(char32_t character) const {
    const FcFontSet* fonts = _catalogue->fonts.get();
    if (!fonts) return std::nullopt;
    for (const FcPattern* font : std::span(fonts->fonts, static_cast<std::size_t>(fonts->nfont))) {
        FcCharSet* characters = nullptr;
        FcChar8* file = nullptr;
        int index = 0;
        FcPatternGetCharSet(font, FC_CHARSET, 0, &characters);
        FcPatternGetString(font, FC_FILE, 0, &file);
        FcPatternGetInteger(font, FC_INDEX, 0, &index);
        if (file && FcCharSetHasChar(characters, character) && IsSet(font, FC_OUTLINE) &&
            !IsSet(font, FC_COLOR)) {
            // One file can hold several faces, so the path alone would not name the font.
            return Source{reinterpret_cast<const char*>(file), index};
        }
    }
    return std::nullopt;
}

}  // namespace render
