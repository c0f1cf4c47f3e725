/*
 * Fills the package one kind of content at a time. The palette, fonts and translations are read
 * first because the later steps take them as input, and the checks come after all the packing. The
 * steps share the one `Package`, which gathers both their output and the problems they find.
 */
#include "pack/Packer.h"

#include "pack/core/Files.h"
#include "pack/models/Models.h"
#include "pack/models/Portrait.h"
#include "pack/sounds/Sounds.h"
#include "pack/sprites/SvgSprites.h"
#include "pack/tables/Tables.h"
#include "pack/templates/Templates.h"

namespace pack {
namespace {

using engine::FontSet;

FontSet PackFonts(const std::filesystem::path& folder, Package& package) {
    // Each font is read once and serves twice: its bytes go into the package under the engine's
    // path, and the asset is returned for the translations to use.
    const auto add = [&](const char* path, const char* file) {
        auto font = std::make_shared<engine::TextAsset>();
        font->text = ReadFile(folder / file);
        package.Add(path, font->text);
        return font;
    };
    return {add(FontSet::kRegularPath, "manrope/Manrope-SemiBold.ttf"),
            add(FontSet::kBoldPath, "manrope/Manrope-ExtraBold.ttf"),
            add(FontSet::kChinesePath, "wqy/wqy-microhei.ttc")};
}

}  // namespace

void PackContent(const Sources& sources, const engine::ComponentRegistry& registry, Package& package) {
    const std::filesystem::path& content = sources.content;
    const Palette palette(content / "palette.xml");
    const FontSet fonts = PackFonts(sources.fonts, package);
    const Translations translations(content / "tables/MultConfig", fonts, package.problems);

    PackTables(content, translations, package);
    PackSvgSprites(content / "sprites", sources.fonts / "noto/NotoColorEmoji.ttf", package);
    PackMaterials(content, palette, package);
    PackSounds(content, package);
    const Templates templates = PackTemplates(content, palette, package);
    PackPortraits(content, palette, package);

    // Needs the finished templates, and runs when every packing step has added its part to the
    // package.
    CheckTemplates(templates, registry, translations, package);
    translations.CheckCode(sources.code);
}

}  // namespace pack
