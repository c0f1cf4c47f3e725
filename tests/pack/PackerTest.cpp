/*
 * Packs small content folders into bundles, then loads them and looks at what the game would get:
 * windows, sprites and their pages, tables and the manifest. A test writes source files over the
 * basic set from Reset, calls Pack and checks the problems it gives, then loads the bundles it
 * needs into the world's AssetLibrary and reads assets through Get. The cache folder outlives a
 * call of Pack, so a second Pack in the same test can meet results of the first.
 */
#include "pack/Packer.h"

#include "engine/assets/AssetLibrary.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/BundleManifest.h"
#include "engine/assets/Sprite.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "pack/Bundles.h"
#include "pack/ContentTest.h"

namespace pack {
namespace {

using namespace engine;
using testing::ContainsRegex;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class PackerTest : public ContentTest {
protected:
    // The members are set before this body runs, and the folders of the base class before them, so
    // Reset can already write.
    PackerTest() { Reset(); }

    void Reset() {
        // Emptying the whole folder also takes away code/, which lies inside content, so nothing
        // from an earlier case is packed again.
        std::filesystem::remove_all(content);
        Write("palette.xml", R"(<palette><color name="red" value="#f2584a"/></palette>)");
        Write("tables/MultConfig/a.csv", "id,English\n确定,OK\n\"一,二\",\"One, \"\"two\"\"\"\n");
        WriteSquare("Sprite/New/Dot.svg", "#ff0000");
    }

    /// Ten by six units: the left half is of that colour and half transparent, the right is blue.
    void WriteSquare(const std::string& path, const std::string& fill) const {
        Write("sprites/" + path,
              R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="6" data-slice="1 2 3 4">
            <rect x="5" width="5" height="6" fill="blue"/><rect width="5" height="6" opacity="0.5" fill=")" +
                  fill + R"("/></svg>)");
    }

    /// Gives the problems.
    std::set<std::string> Pack() {
        // A new Package for each call means that problems and assets start empty, and only the
        // cache on disk carries over.
        Package package{.cache = Cache(folder / "cache")};
        PackContent({.content = content, .code = content / "code"}, ComponentRegistry(), package);
        // The bundles are written whatever problems were found, so callers that go on to load them
        // assert first that there are none.
        WriteBundles(package, "Test", bundles);
        return package.problems.Messages();
    }

    /// Loads a bundle as the game does.
    void Load(const std::string& name) {
        const auto bundle = Bundle::FromFile(bundles / name);
        // A failure here leaves Load but not the test that called it. The test goes on, and Get
        // then throws for whatever was not loaded.
        ASSERT_TRUE(bundle) << name;
        for (const std::string& asset : bundle->AssetNames()) {
            // Bundles name assets by their full path, while the library is asked without the root.
            // What is already in the library is at hand for LoadAsset, so tests load atlases
            // before sprites and sprites before windows.
            Library().Add(asset.substr(kPackageRoot.size()), bundle->LoadAsset(asset, Library()));
        }
    }

    AssetLibrary& Library() { return world->Single<AssetLibrary>(); }

    template <class T>
    const T& Get(std::string_view path) {
        // An asset of another type gives a null pointer just as a missing one does, so both end in
        // the same error. The reference returned does not keep the asset alive; it is good for as
        // long as the library holds it.
        const auto asset = std::dynamic_pointer_cast<const T>(Library().Find(path));
        if (!asset) throw std::runtime_error("not loaded: " + std::string(path));
        return *asset;
    }

    /// The pixel at a fraction of the sprite's width and height.
    static std::vector<int> PixelOf(const Sprite& sprite, Vec2 spot) {
        const Texture& page = *sprite.texture;
        // The sprite covers only the uv rectangle of its page, so the fraction is scaled to that
        // rectangle and then to pixels, and the cast cuts it to a whole pixel. A spot below 0 or
        // above 1 reads the margin around the sprite, but must still land on the page.
        const glm::ivec2 at = (sprite.uv.min + sprite.uv.Size() * spot) * Vec2(page.width, page.height);
        const std::vector<std::uint8_t> pixels = page.Pixels();
        // Pixels are four bytes each, row after row. They are returned as int so that a failed
        // comparison prints numbers.
        const auto first = pixels.begin() + (at.y * page.width + at.x) * 4;
        return {first, first + 4};
    }

    const std::filesystem::path bundles = folder / "data" / kBundleFolder;
};

TEST_F(PackerTest, AWindowReachesTheSceneWithItsSpriteAndColour) {
    // red/60 is the palette's red at 60% opacity: 0.6 * 255 = 153, which is 99 in hexadecimal,
    // hence #f2584a99. The node called red shows that colour names are not replaced in a name.
    Write(
        "templates/GUI/Box.xml",
        R"(<template><node><Image sprite="Sprite/New/Dot.png" color="red/60"/><node name="red"/></node></template>)");
    ASSERT_THAT(Pack(), IsEmpty());
    // The order is the reverse of the dependencies that the manifest lists further down: gui needs
    // sprite, and sprite needs atlas.
    for (const char* name : {"atlas.assetbundle", "sprite.assetbundle", "gui.assetbundle"}) Load(name);

    Node& box = Get<Template>("GUI/Box.prefab").Instantiate();
    EXPECT_EQ(box.name, "Box");
    EXPECT_NO_THROW(box.At("red"));
    const Ref<Image> image = box.At<Image>(".");
    EXPECT_EQ(image->color, Color::Parse("#f2584a99"));
    // This must be the very object in the library, not an equal copy of it.
    EXPECT_EQ(image->sprite, Library().Find("Sprite/New/Dot.png"));

    EXPECT_EQ(ReadFile(bundles / "package_name.bytes"), "Test");
    // The name given to WriteBundles does two jobs: it is the text of package_name.bytes, and the
    // name of the bundle that holds the manifest.
    const BundleManifest manifest(*Bundle::FromFile(bundles / "Test")->Read(BundleManifest::kAssetName));
    EXPECT_THAT(manifest.AllDependencies("gui.assetbundle"),
                ElementsAre("sprite.assetbundle", "atlas.assetbundle"));
    EXPECT_THAT(manifest.BundleNames(), testing::Contains("builtin.assetbundle"));
    for (const std::string& name : manifest.BundleNames()) {
        EXPECT_TRUE(Bundle::FromFile(bundles / name)) << name;
        EXPECT_EQ(manifest.FindDamage(name, ReadFile(bundles / name)), std::nullopt) << name;
        // One extra byte at the end must count as damage, while the untouched file on the line
        // before must not.
        EXPECT_TRUE(manifest.FindDamage(name, ReadFile(bundles / name) + ' ')) << name;
    }
    // The line breaks on both sides make this match a whole line of the map, from bundle name to
    // asset path.
    EXPECT_THAT(*Bundle::FromFile(bundles / "assetsmap_bytes.assetbundle")
                     ->Read("Assets/AssetsPackage/AssetsMap.bytes"),
                HasSubstr("\ngui.assetbundle,GUI/Box.prefab\n"));
}

TEST_F(PackerTest, SpritesSharePagesWithoutTouchingAndFollowTheirSources) {
    WriteSquare("SpriteNew/New/Other.svg", "#ff0000");
    // This first run fills the cache while Other is still red. If the next run took the sprite
    // from the cache without noticing the new source, the green pixel below would fail.
    Pack();
    WriteSquare("SpriteNew/New/Other.svg", "#00ff00");
    Write("sprites/Sprite/Icon/Apple.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="20">
        <image data-emoji="🍎" width="20" height="20"/></svg>)");
    // Slices of 8 leave a middle cell of 4 by 4 units, clear of the rounded corners, so it has the
    // one colour #336699 throughout. Dot has two colours and no such cell.
    Write("sprites/Sprite/New/Plain.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="20"
        data-slice="8 8 8 8"><rect width="20" height="20" rx="8" fill="#336699"/></svg>)");
    ASSERT_THAT(Pack(), IsEmpty());
    Load("atlas.assetbundle");

    const Sprite& dot = *Get<SpriteAtlas>("Atlas/New.spriteatlas").sprites.at("Dot");
    const Sprite& other = *Get<SpriteAtlas>("Atlas/New.spriteatlas").sprites.at("Other");
    // Dot comes from Sprite/New and Other from SpriteNew/New, yet both end up in the atlas New:
    // the last folder alone names the atlas.
    EXPECT_EQ(dot.texture, other.texture);
    EXPECT_EQ(dot.size, Vec2(10, 6));
    EXPECT_EQ(dot.border, Vec4(1, 2, 3, 4));
    // Colours on a page are multiplied by their opacity: red 255 at one half becomes 128, beside
    // an alpha of 128.
    EXPECT_THAT(PixelOf(dot, {0.25, 0.5}), ElementsAre(128, 0, 0, 128));
    EXPECT_THAT(PixelOf(other, {0.25, 0.5}), ElementsAre(0, 128, 0, 128));
    // Just outside, where filtering reaches, its own edge goes on.
    EXPECT_THAT(PixelOf(dot, {1.1, -0.2}), ElementsAre(0, 0, 255, 255));
    // A middle cell of one opaque colour, as far around as filtering reaches, is known by it.
    EXPECT_FALSE(dot.centre);
    EXPECT_EQ(Get<SpriteAtlas>("Atlas/New.spriteatlas").sprites.at("Plain")->centre,
              glm::u8vec4(0x33, 0x66, 0x99, 255));
    const auto apple = PixelOf(*Get<SpriteAtlas>("Atlas/Icon.spriteatlas").sprites.at("Apple"), {0.5, 0.6});
    // The exact shade depends on the emoji's artwork, so it is enough that red is clearly stronger
    // than blue.
    EXPECT_GT(apple[0], 2 * apple[2]);
}

// Windows A and B show a sprite of their own each, and both show Dot. No template names ByName.
// That makes four kinds of use.
TEST_F(PackerTest, EachWindowHasPagesOfItsOwnBesideThoseThatWindowsShare) {
    for (const char* name : {"A", "B"}) {
        WriteSquare(fmt::format("Sprite/New/{}.svg", name), "#ff0000");
        Write(fmt::format("templates/GUI/{}.xml", name),
              fmt::format(R"(<template><node><Image sprite="Sprite/New/{}.png"/><node name="dot">
                  <Image sprite="Sprite/New/Dot.png"/></node></node></template>)",
                          name));
    }
    WriteSquare("Sprite/Icon/ByName.svg", "#ff0000");
    ASSERT_THAT(Pack(), IsEmpty());
    Load("atlas.assetbundle");

    const auto page = [&](const char* folder, const char* name) {
        return Get<SpriteAtlas>(fmt::format("Atlas/{}.spriteatlas", folder)).sprites.at(name)->texture;
    };
    // The set keeps textures apart by address, so its size is the number of different pages behind
    // the four sprites.
    const std::set pages{page("New", "A"), page("New", "B"), page("New", "Dot"), page("Icon", "ByName")};
    EXPECT_EQ(pages.size(), 4);
}

// HomeUI and the Bar stand for windows that are always on screen. Home and Top are each shown by
// one of them and also by Shop and Bag. Shared is shown by Shop and Bag, Other by Shop and Sale,
// so these two have different sets of windows.
TEST_F(PackerTest, WhatAWindowAlwaysShownSharesGoesOnItsPagesWhatOthersShareOnTheirsAndStretchedPiecesApart) {
    for (const char* name : {"Home", "Top", "Shared", "Other"}) {
        Write(
            fmt::format("sprites/Sprite/New/{}.svg", name),
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><rect width="10" height="10"/></svg>)");
    }
    // WriteSquare adds data-slice, which the four plain squares above lack, and that makes this
    // the stretched piece. The same windows show it as show Home, so only the slicing can part the
    // two.
    WriteSquare("Sprite/New/Piece.svg", "#ff0000");
    // Writes a template with one named node and Image for each sprite; the path below templates/
    // decides what kind of window it is.
    const auto showing = [&](const std::string& path, std::initializer_list<const char*> sprites) {
        std::string images;
        for (const char* sprite : sprites) {
            images += fmt::format(R"(<node name="{0}"><Image sprite="Sprite/New/{0}.png"/></node>)", sprite);
        }
        Write("templates/" + path + ".xml", "<template><node>" + images + "</node></template>");
    };
    showing("GUI/HomeUI", {"Home", "Piece"});
    showing("GUI/UIItem/Bar", {"Top"});
    showing("GUINew/Shop", {"Home", "Top", "Shared", "Piece", "Other"});
    showing("GUINew/Bag", {"Home", "Top", "Shared", "Piece"});
    showing("GUINew/Sale", {"Other"});
    ASSERT_THAT(Pack(), IsEmpty());
    Load("atlas.assetbundle");

    const auto page = [&](const char* name) {
        return Get<SpriteAtlas>("Atlas/New.spriteatlas").sprites.at(name)->texture;
    };
    EXPECT_EQ(page("Home"), page("Top")) << "each shown by a window that is always on screen, and by others";
    EXPECT_NE(page("Home"), page("Shared"));
    EXPECT_NE(page("Shared"), page("Other")) << "shown by other windows";
    EXPECT_NE(page("Home"), page("Piece")) << "a stretched piece";
}

TEST_F(PackerTest, APictureTooLargeForAPageOfTheUsualSideHasOneOfItsOwn) {
    // At one pixel for each unit, 600 would fit on a page of 1024, so this case relies on sprites
    // being drawn finer than that.
    Write("sprites/Sprite/New/Large.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="600" height="10">
        <rect width="600" height="10" fill="blue"/></svg>)");
    ASSERT_THAT(Pack(), IsEmpty());
    Load("atlas.assetbundle");

    const SpriteAtlas& atlas = Get<SpriteAtlas>("Atlas/New.spriteatlas");
    const Texture& large = *atlas.sprites.at("Large")->texture;
    const Texture& dot = *atlas.sprites.at("Dot")->texture;
    EXPECT_NE(&large, &dot);
    EXPECT_GT(large.width, 1024);
    EXPECT_LE(dot.width, 1024);
    // A pixel in the middle shows that the picture was really drawn on its larger page.
    EXPECT_THAT(PixelOf(*atlas.sprites.at("Large"), {0.5, 0.5}), ElementsAre(0, 0, 255, 255));
}

TEST_F(PackerTest, TheBuiltInBundleNeedsNoOther) {
    // No template names this sprite, so the built-in bundle has to leave it out, as the last line
    // checks.
    WriteSquare("Sprite/New/Unused.svg", "red");
    Write("templates/Launch/Screen.xml", R"(<template><node Image.sprite="Sprite/New/Dot.png"/></template>)");
    ASSERT_THAT(Pack(), IsEmpty());

    // There is nothing to load until the application's folder points to the packed data. This
    // proves that what follows comes from this run of Pack. The test does not call Load, so the
    // template, sprite and font must all be in the one bundle.
    EXPECT_FALSE(LoadBuiltInAssets());
    machine.application->readOnlyFolder = folder / "data";
    ASSERT_TRUE(LoadBuiltInAssets());
    // Instantiate runs for its effect alone: it would throw or fail here if the template could not
    // stand on its own.
    Get<Template>("Launch/Screen.prefab").Instantiate();
    EXPECT_THAT(PixelOf(Get<Sprite>("Sprite/New/Dot.png"), {0.75, 0.5}), ElementsAre(0, 0, 255, 255));
    EXPECT_GT(Get<TextAsset>("Fonts/Chinese.ttf").packed.size, 0u);
    EXPECT_FALSE(Library().Find("Sprite/New/Unused.png"));
}

TEST_F(PackerTest, TablesAreCopiedGeneratedAndMerged) {
    // The first line is a title, the second names the columns, the third holds notes, and rows
    // follow. A table written by hand must come through unchanged, byte for byte.
    const std::string written = "标题\nid,Name\n注\n7,确定\n";
    Write("tables/Written.csv", written);
    Write("balance.xml", R"x(<balance><const name="growth" value="1.5"/>
        <function name="price" of="level" value="round(10 * pow(growth, level))"/></balance>)x");
    // With growth at 1.5, price(2) is round(10 * 2.25) = 23 and price(3) is round(33.75) = 34. The
    // repeat includes both ends, rows without an id are numbered from 1, the unset Note stays
    // empty, and List is quoted because of its comma.
    Write("tables/Levels.xml", R"(<table columns="id Cost Note List">
        <repeat var="level" from="2" to="3"><row Cost="${price(level)}" List="${level},9"/></repeat></table>)");
    // 确定 stands in both files with the same English text, which is allowed and gives one row. Its
    // missing third cell is allowed too.
    Write("tables/MultConfig/b.csv", "id,English,Chinese\n确定,OK\nTen,Ten,十\n");
    ASSERT_THAT(Pack(), IsEmpty());
    Load("excels.assetbundle");

    EXPECT_EQ(Get<TextAsset>("Excels/Written.csv").text, written);
    EXPECT_EQ(Get<TextAsset>("Excels/Levels.csv").text,
              "Generated\nid,Cost,Note,List\n-\n1,23,,\"2,9\"\n2,34,,\"3,9\"\n");
    // The rows come out in the order of their ids, not of the files: Ten, then 一,二, then 确定. An id
    // that is itself Chinese also fills the Chinese column, while Ten takes 十 from its own cell.
    EXPECT_THAT(Get<TextAsset>("Excels/MultConfig.csv").text,
                testing::EndsWith(
                    "type,Chinese\nChinese\nTen,Ten,十,0,十\n\"一,二\",\"One, \"\"two\"\"\",\"一,二\",0,\n"
                    "确定,OK,确定,0,\n"));
}

TEST_F(PackerTest, EveryMistakeIsReportedOnceWithItsFileAndLine) {
    const auto window = [](const std::string& body) {
        return "<template><node>\n" + body + "</node></template>";
    };
    // Each case is wrong in one way only, and its problem is a regular expression. In the C++
    // case, the call in the comment is passed over, the two adjacent literals are joined into 取消,
    // and the second argument needs no English row.
    const struct {
        std::string file, text, problem;
    } cases[] = {
        {"templates/GUI/A.xml", window("<Imag/>"), "A.xml:2: <Imag>: unknown element"},
        {"templates/GUI/A.xml", window("<node siz='1'/>"), "A.xml:2: .*unknown attribute \"siz\""},
        {"templates/GUI/A.xml", window("<Image sprite='Sprite/No.png'/>"),
         "A.xml:2: .*unknown asset Sprite/No.png"},
        {"templates/GUI/A.xml", window("<Image color='redd'/>"), "A.xml:2: .*redd"},
        {"templates/GUI/A.xml", window("<Text text='取消'/>"), "A.xml:2: \"取消\" has no English row"},
        {"templates/GUI/A.xml", window("<Text text='🍎'/>"), "A.xml:2: no font has U\\+1F34E"},
        {"templates/Nowhere/A.xml", window(""), "A.xml:1: .*belongs to no bundle"},
        {"sprites/Sprite/A.svg", "<svg width='4' height='4'>\n<g></svg>", "A.svg:2: "},
        {"sprites/Sprite/A.svg", "<svg viewBox='0 0 4 4'/>", "A.svg:1: <svg> needs a width"},
        {"sprites/SpriteNew/New/Dot.svg", "<svg width='4' height='4'/>",
         "New/Dot.svg:1: the game could not tell it from Sprite(New)?/New/Dot.png"},
        {"tables/A.csv", "-\nid\n-\n1\n\n2\n", "A.csv:5: a blank line"},
        {"tables/A.csv", "-\nid\n-\n1\n1\n", "A.csv:5: the id 1 is used twice"},
        {"tables/A.csv", "-\nid,List\n-\n1,2,3\n", "A.csv:4: more cells than columns"},
        {"tables/A.csv", "-\nid,Name\n-\n1,取消\n", "A.csv:4: .*no English row"},
        {"tables/A.xml", "<table columns='id'>\n<row Cots='1'/></table>",
         "A.xml:2: the table has no column Cots"},
        {"tables/MultConfig/b.csv", "id,English\n确定,Yes\n", "b.csv:2: .*but \"OK\" at .*a.csv:2"},
        {"tables/MultConfig/b.csv", "id,English\n取消,No, thanks\n", "b.csv:2: .*needs quotes"},
        {"tables/MultConfig/b.csv", "id,English,Chinese\n取消,Cancel,算了\n",
         "b.csv:2: only a text in English"},
        {"code/A.cpp", "// GetStr(\"注\")\nGetStr(ok() ? \"确定\" : \"取\"\n \"消\", \"注\");",
         "A.cpp:2: \"取消\" has no"},
        {"sounds/Sounds/A.wav.xml", "<sound length='9'>\n<voice notes='C4 D4 | E4'/></sound>",
         "xml:2: .*has 1 steps, not 2"},
        {"sounds/Sounds/A.wav.xml", "<sound length='1'>\n<voice notes='C4 D4'/></sound>",
         "xml:2: a note begins after"},
    };
    for (const auto& [file, text, problem] : cases) {
        // Without this, the faulty file of the case before would still be there and add its own
        // problem.
        Reset();
        Write(file, text);
        // ElementsAre with one matcher also fails when a mistake draws a second message.
        EXPECT_THAT(Pack(), ElementsAre(ContainsRegex(problem))) << text;
    }
}

}  // namespace
}  // namespace pack
