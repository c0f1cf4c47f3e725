#include "engine/assets/Bundle.h"

#include <gmock/gmock.h>

#include "engine/assets/AssetLibrary.h"
#include "engine/assets/BundleManifest.h"
#include "engine/assets/BundleWriter.h"

namespace engine {
namespace {

using testing::ElementsAre;

const std::string kRoot(kPackageRoot);

TEST(BundleTest, AssetsOutliveTheirBundle) {
    AssetLibrary library;
    auto bundle = Bundle::FromBytes(WriteBundle({{kRoot + "A.csv", ""}, {kRoot + "B.wav", "1.5\nRIFF\n"}}));
    EXPECT_THAT(bundle->AssetNames(), ElementsAre(kRoot + "A.csv", kRoot + "B.wav"));
    const auto text = std::dynamic_pointer_cast<const TextAsset>(bundle->LoadAsset(kRoot + "A.csv", library));
    const auto clip = std::dynamic_pointer_cast<const AudioClip>(bundle->LoadAsset(kRoot + "B.wav", library));
    bundle.reset();

    ASSERT_TRUE(text && clip);
    EXPECT_EQ(clip->path, "B.wav");
    EXPECT_EQ(clip->length, 1.5f);
    EXPECT_EQ(clip->bytes, "RIFF\n");
}

TEST(BundleTest, WhatIsMissingOrDamagedGivesNothing) {
    std::string bytes = WriteBundle({{"flipped.csv", "precious"},
                                     {"broken.prefab", "<node"},
                                     {"short.page", "12345"},
                                     {"pageless.png", R"(<sprite name="a" page="Atlas/Page0.page"/>)"}});
    EXPECT_FALSE(Bundle::FromBytes(""));
    EXPECT_FALSE(Bundle::FromBytes(bytes.substr(0, bytes.size() / 2)));
    EXPECT_FALSE(Bundle::FromFile("/no/such/bundle"));

    bytes[bytes.find("precious")] = 'P';
    const auto bundle = Bundle::FromBytes(bytes);
    AssetLibrary library;
    for (const char* name : {"absent.csv", "flipped.csv", "broken.prefab", "short.page", "pageless.png"}) {
        EXPECT_FALSE(bundle->LoadAsset(name, library)) << name;
    }
}

TEST(BundleManifestTest, DependenciesAreFollowedOnceEvenInACircle) {
    const BundleManifest manifest("gui,sprite,effects\nsprite,atlas\neffects,sprite,gui\natlas\n");
    EXPECT_THAT(manifest.AllDependencies("gui"), ElementsAre("sprite", "effects", "atlas"));
    EXPECT_THAT(manifest.AllDependencies("unknown"), ElementsAre());
    EXPECT_THAT(manifest.BundleNames(), ElementsAre("atlas", "effects", "gui", "sprite"));
}

TEST(BundleManifestTest, AFileMustHaveTheSizeAndChecksumThatThePackerWrote) {
    const std::string packed(1000, 'x');
    const BundleManifest manifest(BundleManifest::Describe("gui", packed) +
                                  ",sprite\nsprite\nodd 5 nothex\n");
    EXPECT_THAT(manifest.AllDependencies("gui"), ElementsAre("sprite"));
    EXPECT_EQ(manifest.FindDamage("gui", packed), std::nullopt);

    std::string changed = packed;
    for (const std::size_t at : {0, 500, 999}) {
        changed[at] ^= 1;
        EXPECT_THAT(manifest.FindDamage("gui", changed), testing::Optional(testing::HasSubstr("changed")))
            << at;
        changed[at] ^= 1;
    }
    EXPECT_THAT(manifest.FindDamage("gui", packed + 'x'),
                testing::Optional(testing::HasSubstr("1001 bytes")));
    EXPECT_TRUE(manifest.FindDamage("odd", "12345"));
    EXPECT_EQ(manifest.FindDamage("sprite", "anything"), std::nullopt);  // Not described.
}

}  // namespace
}  // namespace engine
