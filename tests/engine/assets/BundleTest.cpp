/*
 * Packs small bundles with `WriteBundle`, opens them from bytes or from a temporary file, and
 * checks what `LoadAsset` gives back. Assets from bytes hold their contents at once, while those
 * from a file leave them there until first use, so several tests release the bundle or change the
 * file between loading and reading. Missing or damaged input has to end in an empty result. The
 * manifest tests at the end work on plain text and need no bundle.
 */
#include "engine/assets/Bundle.h"

#include <gmock/gmock.h>

#include "engine/assets/AssetLibrary.h"
#include "engine/assets/BundleManifest.h"
#include "engine/assets/BundleWriter.h"
#include "engine/assets/SpritePage.h"
#include "support/Meshes.h"

#include <filesystem>
#include <fstream>
#include <thread>

namespace engine {
namespace {

using testing::ElementsAre;

// Entries are stored and asked for under this prefix, but a loaded clip's `path` comes without it,
// as "B.wav" below.
const std::string kRoot(kPackageRoot);

TEST(BundleTest, AssetsOutliveTheirBundle) {
    AssetLibrary library;
    // An empty text is still an asset, not a missing one. The first line of a sound's entry is its
    // length in seconds and the rest its bytes, so "1.5\nRIFF\n" gives 1.5 and "RIFF\n", with the
    // last newline kept.
    auto bundle = Bundle::FromBytes(WriteBundle({{kRoot + "A.csv", ""}, {kRoot + "B.wav", "1.5\nRIFF\n"}}));
    EXPECT_THAT(bundle->AssetNames(), ElementsAre(kRoot + "A.csv", kRoot + "B.wav"));
    const auto text = std::dynamic_pointer_cast<const TextAsset>(bundle->LoadAsset(kRoot + "A.csv", library));
    const auto clip = std::dynamic_pointer_cast<const AudioClip>(bundle->LoadAsset(kRoot + "B.wav", library));
    // Released before the assets are looked at, so the checks below fail if an asset depends on
    // the caller keeping its bundle.
    bundle.reset();

    ASSERT_TRUE(text && clip);
    EXPECT_EQ(clip->path, "B.wav");
    EXPECT_EQ(clip->length, 1.5f);
    EXPECT_EQ(clip->bytes, "RIFF\n");
}

TEST(BundleTest, PicturesSoundsAndFontsOfABundleFileStayThereUntilTheyAreRead) {
    SpritePage page;
    page.width = page.height = 16;
    page.pictures.push_back({{0, 0}, {8, 8}, "first picture"});
    page.pictures.push_back({{8, 0}, {8, 8}, "second"});
    const std::string encoded = page.Encode();
    const auto file = std::filesystem::temp_directory_path() / "BundleTest.assetbundle";
    // The stream is a temporary that closes at the end of this statement, so the whole archive is
    // on disk before it is opened below.
    std::ofstream(file, std::ios::binary) << WriteBundle(
        {{kRoot + "A.page", encoded}, {kRoot + "B.wav", "1.5\nRIFF\n"}, {kRoot + "C.ttf", "a font"}});
    auto bundle = Bundle::FromFile(file);
    ASSERT_TRUE(bundle);
    AssetLibrary library;
    const auto loaded =
        std::dynamic_pointer_cast<const SpritePage>(bundle->LoadAsset(kRoot + "A.page", library));
    const auto clip = std::dynamic_pointer_cast<const AudioClip>(bundle->LoadAsset(kRoot + "B.wav", library));
    const auto font = std::dynamic_pointer_cast<const TextAsset>(bundle->LoadAsset(kRoot + "C.ttf", library));
    bundle.reset();
    ASSERT_TRUE(loaded && clip && font);

    ASSERT_EQ(loaded->pictures.size(), 2u);
    // The fields that hold contents in memory stay empty for an asset from a file; `packed` and
    // `Bytes()` fetch them, even with the bundle released. The clip's length is known without
    // that.
    EXPECT_EQ(loaded->pictures[0].png, "");
    EXPECT_EQ(loaded->pictures[1].packed.Read(), "second");
    // Encoding has to fetch the pictures still in the file, or the page would come out without
    // them.
    EXPECT_EQ(loaded->Encode(), encoded);
    EXPECT_EQ(clip->bytes, "");
    EXPECT_EQ(clip->Bytes(), "RIFF\n");
    EXPECT_EQ(clip->length, 1.5f);
    EXPECT_EQ(font->text, "");
    EXPECT_EQ(font->packed.Read(), "a font");
    std::filesystem::remove(file);
}

TEST(BundleTest, AMeshOfABundleFileIsCheckedAtOnceAndDecodedAtItsFirstUse) {
    const std::string encoded = Tile()->Encode();
    const auto file = std::filesystem::temp_directory_path() / "BundleTest.mesh.assetbundle";
    // Replaces the whole file at each call. The short mesh lacks just the last byte of a valid
    // encoding.
    const auto write = [&](const std::string& mesh) {
        std::ofstream(file, std::ios::binary) << WriteBundle(
            {{kRoot + "Tile.mesh", mesh}, {kRoot + "Short.mesh", encoded.substr(0, encoded.size() - 1)}});
    };
    // Uses a new library and a new opening of the file each time, so two loads of one name give
    // separate meshes. That lets `second` stay undecoded while `first` is used.
    const auto load = [&](const std::string& name) {
        AssetLibrary library;
        return std::dynamic_pointer_cast<const Mesh>(
            Bundle::FromFile(file)->LoadAsset(kRoot + name, library));
    };
    write(encoded);
    EXPECT_FALSE(load("Short.mesh"));

    const auto first = load("Tile.mesh"), second = load("Tile.mesh");
    ASSERT_TRUE(first && second);
    ASSERT_EQ(first->ChunkCount(), 1u);
    EXPECT_EQ(first->ChunkBounds(0).max, Vec3(1, 0, 1));
    const std::vector<MeshChunk>* seen[2];
    // Both threads may ask for the chunks first. They must get the same vector, so a decoding by
    // one may not replace what the other was given.
    std::jthread other([&] { seen[1] = &first->Chunks(); });
    seen[0] = &first->Chunks();
    // The other thread writes `seen[1]`, so it must have ended before the two addresses are
    // compared.
    other.join();
    EXPECT_EQ(seen[0], seen[1]);
    EXPECT_EQ(first->Encode(), encoded);

    // Changed in its file since it was checked, a mesh shows nothing, but keeps its bounds.
    write(std::string(encoded.size(), '\xff'));
    // This is the first use of `second`, so it meets the bytes just written. They are as many as
    // before, which leaves only the contents to give the change away.
    ASSERT_EQ(second->Chunks().size(), 1u);
    const MeshChunk& nothing = second->Chunks()[0];
    EXPECT_TRUE(nothing.opaque.empty() && nothing.translucent.empty() && nothing.shadow.empty());
    EXPECT_EQ(second->ChunkBounds(0).min, Vec3(-1, 0, -1));
    std::filesystem::remove(file);
}

// `StoredEntries` maps each name to the offset of its contents in the archive and their length, in
// bytes.
TEST(BundleTest, OnlyEntriesSpeltOutPlainlyAreFoundInTheFile) {
    const std::string bytes = WriteBundle({{"a.ttf", "abc"}, {"b.ttf", "defg"}});
    const auto entries = StoredEntries(bytes);
    ASSERT_EQ(entries.size(), 3u);  // With the package root's folder.
    EXPECT_EQ(entries.at(kRoot).second, 0u);
    EXPECT_EQ(bytes.substr(entries.at("b.ttf").first, entries.at("b.ttf").second), "defg");
    // Cut short or damaged, an archive gives what it can still spell out, and never reads beyond its end.
    for (std::size_t size = 0; size < bytes.size(); ++size) {
        for (const auto& [name, place] : StoredEntries(bytes.substr(0, size))) {
            EXPECT_LE(place.first + place.second, size) << name;
        }
    }
    std::string damaged = bytes;
    for (std::size_t at = 0; at < damaged.size(); ++at) {
        // One byte is wrong at a time: the same exclusive or, applied again below, restores it
        // before the next is changed.
        damaged[at] ^= 0x55;
        for (const auto& [name, place] : StoredEntries(damaged))
            EXPECT_LE(place.first + place.second, bytes.size());
        damaged[at] ^= 0x55;
    }
}

TEST(BundleTest, WhatIsMissingOrDamagedGivesNothing) {
    // Each entry fails for its own reason: contents changed after packing, markup that is never
    // closed, a page of five bytes, and a sprite whose page is not in the bundle.
    std::string bytes = WriteBundle({{"flipped.csv", "precious"},
                                     {"broken.prefab", "<node"},
                                     {"short.page", "12345"},
                                     {"pageless.png", R"(<sprite name="a" page="Atlas/Page0.page"/>)"}});
    EXPECT_FALSE(Bundle::FromBytes(""));
    EXPECT_FALSE(Bundle::FromBytes(bytes.substr(0, bytes.size() / 2)));
    EXPECT_FALSE(Bundle::FromFile("/no/such/bundle"));

    // Finding the word relies on the contents being stored uncompressed. Changing one letter keeps
    // every length and offset, so the bundle still opens and only this entry disagrees with what
    // was packed.
    bytes[bytes.find("precious")] = 'P';
    const auto bundle = Bundle::FromBytes(bytes);
    AssetLibrary library;
    for (const char* name : {"absent.csv", "flipped.csv", "broken.prefab", "short.page", "pageless.png"}) {
        EXPECT_FALSE(bundle->LoadAsset(name, library)) << name;
    }
}

TEST(BundleManifestTest, DependenciesAreFollowedOnceEvenInACircle) {
    // Each line names a bundle and then its direct dependencies. From "gui" come "sprite" and
    // "effects", then "atlas" through "sprite"; "effects" leads back to "sprite" and "gui", which
    // are not listed again. The names of all bundles come sorted, not in the order of the lines.
    const BundleManifest manifest("gui,sprite,effects\nsprite,atlas\neffects,sprite,gui\natlas\n");
    EXPECT_THAT(manifest.AllDependencies("gui"), ElementsAre("sprite", "effects", "atlas"));
    EXPECT_THAT(manifest.AllDependencies("unknown"), ElementsAre());
    EXPECT_THAT(manifest.BundleNames(), ElementsAre("atlas", "effects", "gui", "sprite"));
}

TEST(BundleManifestTest, AFileMustHaveTheSizeAndChecksumThatThePackerWrote) {
    const std::string packed(1000, 'x');
    // `Describe` gives the start of a line, to which the dependencies are appended after a comma.
    // The line for "sprite" has a name alone.
    const BundleManifest manifest(BundleManifest::Describe("gui", packed) +
                                  ",sprite\nsprite\nodd 5 nothex\n");
    EXPECT_THAT(manifest.AllDependencies("gui"), ElementsAre("sprite"));
    EXPECT_EQ(manifest.FindDamage("gui", packed), std::nullopt);

    std::string changed = packed;
    for (const std::size_t at : {0, 500, 999}) {
        // Flipping one bit keeps the size at 1000, so only the checksum can tell. The first, a
        // middle and the last byte are tried, to show that the whole file is covered.
        changed[at] ^= 1;
        EXPECT_THAT(manifest.FindDamage("gui", changed), testing::Optional(testing::HasSubstr("changed")))
            << at;
        changed[at] ^= 1;
    }
    EXPECT_THAT(manifest.FindDamage("gui", packed + 'x'),
                testing::Optional(testing::HasSubstr("1001 bytes")));
    // The size 5 agrees with "12345", so the damage reported comes from the third field, which is
    // no checksum.
    EXPECT_TRUE(manifest.FindDamage("odd", "12345"));
    EXPECT_EQ(manifest.FindDamage("sprite", "anything"), std::nullopt);  // Not described.
}

}  // namespace
}  // namespace engine
