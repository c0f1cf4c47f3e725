#pragma once

#include <deque>
#include <map>
#include <set>

#include "engine/assets/Bundle.h"
#include "engine/assets/BundleManifest.h"
#include "game/framework/core/ComponentSingleton.h"
#include "game/framework/resources/AssetBundleAsyncLoader.h"
#include "game/framework/resources/AssetsPathMapping.h"
#include "game/framework/resources/ResourceWebRequester.h"

namespace game {

/// Fetches bundles with what they need, and puts their assets into the world's library. A bundle is
/// let go as soon as its assets are out, unless it is resident or in use: then it stays loaded, and only
/// its bytes go. The game uses `ResMgr`.
class AssetBundleManager : public ComponentSingleton<AssetBundleManager> {
public:
    using Loader = std::shared_ptr<AssetBundleAsyncLoader>;
    using Requester = std::shared_ptr<ResourceWebRequester>;

    /// Requests in flight at most.
    static constexpr std::size_t MAX_ASSETBUNDLE_CREATE_NUM = 5;

    /// Reads the manifest and the path map, always as shipped. Comes before any load.
    Task Initialize();

    Loader LoadAssetBundleAsync(const std::string& name);
    /// Advances the requests and loaders as each frame does; loading with time to spare in a frame
    /// calls it again.
    void Pump();
    /// A plain file of the bundle folder: as shipped, or else the downloaded copy when there is one.
    Requester RequestAssetFileAsync(const std::string& file, bool readOnlyOnly);
    /// A file of the patch server; null when the settings name none.
    Requester DownloadAssetFileAsync(const std::string& file);

    /// True also for a bundle that could not be read.
    bool IsAssetBundleLoaded(const std::string& name) const { return assetbundlesCaching.contains(name); }
    /// Null also once the bundle's assets are all in the library.
    std::shared_ptr<Bundle> GetAssetBundleCache(const std::string& name) const;
    /// Whether the bundle, or one that it needs, was asked for and could not be read.
    bool HasFailed(const std::string& name) const;
    void SetAssetBundleResident(const std::string& name, bool resident);
    /// False for a bundle that is in use, resident or not loaded.
    bool TryUnloadAssetBundle(const std::string& name);

    const AssetsPathMapping& AssetsPathMap() const { return assetsPathMapping; }

    std::string ManifestBundleName;

private:
    /// Asked for, and could not be read.
    bool IsFailed(const std::string& name) const;
    void Tick() override;
    void FinishRequests();
    void StartRequests();
    void FinishLoaders();

    void LoadManifest();
    void CheckBuiltInBundle();
    void LoadPathMapping();
    void MarkSharedBundlesResident();

    std::vector<std::string> Dependencies(const std::string& name) const;
    Requester Enqueue(std::string name, std::string url, bool noCache);
    void Acquire(const std::string& name);
    void Release(const std::string& name);
    void AddAssetsToLibrary(const std::string& name);

    AssetPtr<BundleManifest> manifest;
    AssetsPathMapping assetsPathMapping;

    std::set<std::string> assetbundleResident;
    std::map<std::string, std::shared_ptr<Bundle>> assetbundlesCaching;  ///< Null after a failure.
    std::set<std::string> inLibrary;                 ///< Loaded bundles whose assets are all in the library.
    std::map<std::string, int> assetbundleRefCount;  ///< The loads under way that need the bundle.

    std::set<std::string> webRequesting;  ///< Bundles that are queued or in flight.
    std::deque<Requester> webRequesterQueue;
    std::vector<Requester> prosessingWebRequester;
    std::vector<Loader> prosessingAssetBundleAsyncLoader;
};

}  // namespace game
