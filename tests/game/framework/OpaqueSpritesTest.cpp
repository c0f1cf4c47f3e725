/*
 * Checks that the sprites which the XML templates and styles mark as opaque really are so in the
 * packed bundles. SpritesSaidOpaque gathers their paths from the sources, the fixture loads the
 * bundles into the AssetLibrary, and the test looks up each path there and reads the alpha of its
 * pixels. The bundles must have been packed beforehand, or the fixture throws.
 */
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "engine/assets/AssetLibrary.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/Sprite.h"
#include "support/WorldTest.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using namespace engine;

/// The sprites that the templates and styles draw with the word that they hide what lies below.
std::set<std::string> SpritesSaidOpaque() {
    // The negated class also matches line breaks, so a tag may span several lines. A > inside an
    // attribute would end the match early.
    const std::regex image(R"(<Image\b[^>]*>)");
    // A name with a $ in it does not match, so an opaque image that has one fails the expectation
    // below.
    const std::regex sprite(R"(\bsprite="([^"$]+)\")");
    std::set<std::string> sprites;
    for (const char* folder : {"content/templates", "content/styles"}) {
        for (const auto& entry : fs::recursive_directory_iterator(fs::path(FORECOURT_SOURCE_DIR) / folder)) {
            if (entry.path().extension() != ".xml") continue;
            std::ostringstream text;
            text << std::ifstream(entry.path()).rdbuf();
            // The match iterator points into this string, so it needs a name and must outlive the
            // loop. The same holds for tag and the match found in it.
            const std::string source = text.str();
            for (std::sregex_iterator at(source.begin(), source.end(), image), end; at != end; ++at) {
                const std::string tag = at->str();
                if (tag.find(R"(opaque="true")") == tag.npos) continue;
                std::smatch name;
                EXPECT_TRUE(std::regex_search(tag, name, sprite))
                    << entry.path() << ": an opaque image names its sprite: " << tag;
                if (!name.empty()) sprites.insert(name[1]);
            }
        }
    }
    return sprites;
}

class OpaqueSpritesTest : public WorldTest {
protected:
    OpaqueSpritesTest() {
        auto& library = world->Single<AssetLibrary>();
        for (const char* file : {"atlas.assetbundle", "sprite.assetbundle"}) {
            const auto bundle = Bundle::FromFile(fs::path(FORECOURT_DATA_DIR) / kBundleFolder / file);
            // Throws because GoogleTest's fatal assertions cannot be used in a constructor.
            if (!bundle) throw std::runtime_error("the sprites have not been packed");
            for (const std::string& name : bundle->AssetNames()) {
                // Assets are kept under their path without the package root, the form in which the
                // templates name them. One that the library already finds is not added a second
                // time.
                if (!library.Find(name.substr(kPackageRoot.size())))
                    library.Add(name.substr(kPackageRoot.size()), bundle->LoadAsset(name, library));
            }
        }
    }
};

TEST_F(OpaqueSpritesTest, ASpriteSaidOpaqueHasNoPixelThatLetsThroughInItsMiddleRow) {
    const std::set<std::string> sprites = SpritesSaidOpaque();
    // Keeps the test from passing on an empty set, should the expressions stop matching the
    // sources.
    EXPECT_TRUE(sprites.contains("Sprite/Kit/Sheet.png"));
    for (const std::string& path : sprites) {
        SCOPED_TRACE(path);
        const auto sprite =
            std::dynamic_pointer_cast<const engine::Sprite>(world->Single<AssetLibrary>().Find(path));
        ASSERT_TRUE(sprite);
        const std::vector<std::uint8_t> pixels = sprite->texture->Pixels();
        const Vec2 page(sprite->texture->width, sprite->texture->height);
        const Vec2 from = sprite->uv.min * page;
        const Vec2 to = sprite->uv.max * page;
        // Borders are given in the sprite's units and have to be turned into texture pixels: 100
        // pixels for a height of 50 make 2 per unit, so a border of 10 covers 20 rows.
        const float pixelsPerUnit = (to.y - from.y) / sprite->size.y;
        // With a pixel more on each side, which filtering reaches.
        const int top = static_cast<int>(std::floor(from.y + sprite->border.y * pixelsPerUnit)) - 1;
        const int bottom = static_cast<int>(std::ceil(to.y - sprite->border.w * pixelsPerUnit)) + 1;
        int seen = 0;
        // The extra pixel is cut off at the sprite's own edge, since beyond it lies whatever else
        // shares the texture.
        for (int y = std::max(top, static_cast<int>(from.y)); y < std::min(bottom, static_cast<int>(to.y));
             ++y) {
            for (int x = static_cast<int>(from.x); x < static_cast<int>(to.x); ++x, ++seen) {
                // Four bytes make a pixel and alpha is the last: in a texture 64 wide, x 2 and y 1
                // give byte (64 + 2) * 4 + 3 = 267.
                ASSERT_EQ(pixels[(y * sprite->texture->width + x) * 4 + 3], 255) << "at " << x << ' ' << y;
            }
        }
        // Borders that leave no middle row would otherwise pass without a single pixel having been
        // looked at.
        EXPECT_GT(seen, 0);
    }
}

}  // namespace
}  // namespace game
