/*
 * Packs small bundles into a temporary folder and loads them through the bundle manager to see
 * which file is used, what stays in memory and what counts as failed. The fixture writes the
 * manifest and the asset map before it starts Initialize, since loading relies on both. Loads and
 * downloads move on as frames are stepped, so results are looked at after Step. Later tests
 * overwrite or remove the files to tell a kept result from a fresh read.
 */
#include "game/framework/resources/AssetBundleManager.h"

#include <fstream>

#include "engine/assets/BundleManifest.h"
#include "engine/assets/BundleWriter.h"
#include "engine/assets/Sprite.h"
#include "game/framework/core/GameUtility.h"
#include "game/framework/resources/AssetBundleUtility.h"
#include "game/framework/resources/ResMgr.h"
#include "host/platform/TemporaryFolder.h"
#include "support/WorldTest.h"

namespace game {
namespace {

using AssetBundleUtility::ReadOnlyPath;
using AssetBundleUtility::WritablePath;

/// Bundles "a" and "b" both need "shared"; "lost" is listed but has no file.
class AssetBundleManagerTest : public WorldTest {
protected:
    AssetBundleManagerTest() {
        // Set before the first write, because ReadOnlyPath and WritablePath lead into these
        // folders.
        machine.application->readOnlyFolder = folder.Path() / "shipped";
        machine.application->writableFolder = folder.Path() / "downloaded";
        // The manifest is an asset in a bundle of its own. A line names a bundle and then the
        // bundles it needs.
        GameUtility::SafeWriteAllBytes(
            ReadOnlyPath("Test"),
            WriteBundle({{"AssetBundleManifest", "a,shared\nb,shared\nshared\nlost\n"}}));
        // Lines hold a bundle and then an asset. Mixed line ends, a third part, a blank line and a
        // line without a comma are there on purpose, as reading must get past them.
        Write(ReadOnlyPath("assetsmap_bytes.assetbundle"), "AssetsMap.bytes",
              "a,A.csv,ignored\r\nno comma\n\nb,B.csv\r\nshared,Shared.csv\nlost,Lost.csv\n");
        Write(ReadOnlyPath("a"), "A.csv", "shipped a");
        Write(ReadOnlyPath("b"), "B.csv", "shipped b");
        Write(ReadOnlyPath("shared"), "Shared.csv", "shared");

        bundles.ManifestBundleName = "Test";
        bundles.StartTask(bundles.Initialize());
        Step(2);
    }

    // Adds the package root to the asset's name, while the lookups in the tests leave it out.
    static void Write(const std::filesystem::path& file, const std::string& asset, const std::string& text) {
        GameUtility::SafeWriteAllBytes(file, WriteBundle({{std::string(kPackageRoot) + asset, text}}));
    }
    static std::string TextAt(std::string_view path) {
        const auto asset = ResMgr::GetAssetCache<TextAsset>(path);
        // A word in place of a null asset gives a readable comparison where the asset is missing.
        return asset ? asset->text : "absent";
    }

    host::TemporaryFolder folder;
    AssetBundleManager& bundles = AssetBundleManager::Instance();
};

TEST_F(AssetBundleManagerTest, ALoadKeepsTheAssetsAndOnlySharedBundles) {
    Write(WritablePath("b"), "B.csv", "downloaded b");
    int done = 0;
    // "a" is asked for twice and "lost" cannot be loaded, yet the callback of each request must
    // run, which makes four.
    for (const char* name : {"a", "a", "b", "lost"})
        ResMgr::LoadAssetBundleAsync(name, {kNoOwner, [&] { ++done; }});
    Step(3);

    EXPECT_EQ(done, 4);
    EXPECT_EQ(TextAt("A.csv"), "shipped a");
    EXPECT_EQ(TextAt("B.csv"), "downloaded b");
    EXPECT_EQ(TextAt("Lost.csv"), "absent");
    // The asset is in memory as text; asking for it as another type must give nothing.
    EXPECT_FALSE(ResMgr::GetAssetCache<Sprite>("A.csv"));
    // No other bundle needs "a", so it goes once its assets are out, while "shared" stays for its
    // dependents.
    EXPECT_FALSE(bundles.IsAssetBundleLoaded("a"));
    EXPECT_TRUE(bundles.GetAssetBundleCache("shared"));

    // Neither a resident bundle nor a failed one is fetched again.
    std::filesystem::remove(ReadOnlyPath("shared"));
    Write(ReadOnlyPath("lost"), "Lost.csv", "too late");
    const auto shared = bundles.LoadAssetBundleAsync("shared");
    const auto lost = bundles.LoadAssetBundleAsync("lost");
    Step();
    EXPECT_TRUE(shared->IsDone() && lost->IsDone());
    // Taking this asset out is what lets the bundle's bytes go, so it has to come after the check
    // that they are still held and before the check that they are gone.
    EXPECT_EQ(TextAt("Shared.csv"), "shared");
    EXPECT_EQ(TextAt("Lost.csv"), "absent");

    // Its assets all out, the resident bundle keeps no bytes, and still counts as loaded and sound.
    EXPECT_FALSE(bundles.GetAssetBundleCache("shared"));
    EXPECT_TRUE(bundles.IsAssetBundleLoaded("shared"));
    EXPECT_FALSE(bundles.HasFailed("b"));
    // The file of "shared" is deleted by now and its bytes are released. Loading "b" again must
    // still accept it as a sound dependency.
    const auto again = bundles.LoadAssetBundleAsync("b");
    Step(3);
    EXPECT_TRUE(again->IsDone());
    EXPECT_FALSE(bundles.HasFailed("b"));
}

TEST_F(AssetBundleManagerTest, ABundleThatIsNotAsPackedFailsAsAMissingOneDoes) {
    const auto read = [](const std::filesystem::path& file) {
        // Binary mode keeps the bytes as they are; a text mode that converts line ends would spoil
        // the description made from them.
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    Write(ReadOnlyPath(std::string(kBuiltInBundle)), "Launch.csv", "built in");
    // These lines also describe the content of the packed files, so a changed file can be told
    // from the one meant. "shared" is listed by its bare name.
    std::string manifest =
        BundleManifest::Describe("a", read(ReadOnlyPath("a"))) + ",shared\n" +
        BundleManifest::Describe("b", read(ReadOnlyPath("b"))) + ",shared\n" +
        BundleManifest::Describe(kBuiltInBundle, read(ReadOnlyPath(std::string(kBuiltInBundle)))) +
        "\nshared\n";
    GameUtility::SafeWriteAllBytes(ReadOnlyPath("Test"), WriteBundle({{"AssetBundleManifest", manifest}}));
    bundles.StartTask(bundles.Initialize());
    Step(2);
    EXPECT_FALSE(bundles.HasFailed(std::string(kBuiltInBundle)));

    // One byte of a shipped bundle changes, and a downloaded copy of another is not the one packed.
    for (const auto& file : {ReadOnlyPath("a"), ReadOnlyPath(std::string(kBuiltInBundle))}) {
        std::string bytes = read(file);
        // Flips one bit and keeps the length, so a comparison of sizes would not notice it.
        bytes[bytes.size() / 2] ^= 1;
        GameUtility::SafeWriteAllBytes(file, bytes);
    }
    Write(WritablePath("b"), "B.csv", "downloaded b");
    // The built-in bundle is checked during Initialize, with no load asked for, so this has to run
    // again after the file has changed.
    bundles.StartTask(bundles.Initialize());
    Step(2);
    for (const char* name : {"a", "b"}) ResMgr::LoadAssetBundleAsync(name, {});
    Step(3);
    EXPECT_TRUE(bundles.HasFailed("a"));
    // The shipped "b" still matches its description, but the downloaded copy is the one used, and
    // it does not.
    EXPECT_TRUE(bundles.HasFailed("b"));
    EXPECT_TRUE(bundles.HasFailed(std::string(kBuiltInBundle)));
    EXPECT_EQ(TextAt("A.csv"), "absent");
}

TEST_F(AssetBundleManagerTest, FiveRequestsAreInFlightAtMost) {
    // Without a patch address there is nowhere to ask, and the call returns an empty handle.
    EXPECT_FALSE(bundles.DownloadAssetFileAsync("file"));
    Platform::Current().settings.values["patch.url"] = "http://patches";
    for (int i = 0; i < 7; ++i) bundles.DownloadAssetFileAsync(std::to_string(i));
    Step();
    EXPECT_EQ(machine.network->requested.size(), 5);
    Step();
    // The two requests left over from seven start once earlier ones have made room, and the last
    // to go out is number 6.
    EXPECT_EQ(machine.network->requested.back(), "http://patches/6");
}

}  // namespace
}  // namespace game
