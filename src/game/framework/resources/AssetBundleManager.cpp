/*
 * Loads bundles through a queue of web requests and moves their assets into the library.
 * `LoadAssetBundleAsync` counts a use of the bundle and of all it needs, queues what is absent and
 * returns a loader. Each `Pump` then collects finished requests into `assetbundlesCaching`, starts
 * queued ones and completes the loaders whose bundles are all there, which gives the uses back. A
 * null entry in that cache means either a failure or a bundle whose assets are already out;
 * `inLibrary` tells the two apart.
 */
#include "game/framework/resources/AssetBundleManager.h"

#include <fstream>

#include "engine/assets/AssetLibrary.h"
#include "game/framework/core/Debug.h"
#include "game/framework/resources/AssetBundleUtility.h"

namespace game {

namespace {

constexpr std::string_view kDownloadUrlSetting = "patch.url";
/// A bundle that this many others need stays loaded.
constexpr int kResidentFromUsers = 2;

std::string FileUrl(const std::filesystem::path& path) {
    return std::string(ResourceWebRequester::kFileScheme) + path.string();
}

std::optional<std::string> ReadShipped(std::string_view bundleName, std::string_view entry) {
    const auto bundle = Bundle::FromFile(AssetBundleUtility::ReadOnlyPath(bundleName));
    return bundle ? bundle->Read(entry) : std::nullopt;
}

}  // namespace

// The order matters: the built-in bundle is checked against the manifest, and shared bundles are
// counted from its dependencies.
Task AssetBundleManager::Initialize() {
    LoadManifest();
    CheckBuiltInBundle();
    co_await NextFrame();
    LoadPathMapping();
    MarkSharedBundlesResident();
}

void AssetBundleManager::LoadManifest() {
    if (ManifestBundleName.empty()) Debug::LogError("You should set ManifestBundleName first!");
    const auto text = ReadShipped(ManifestBundleName, BundleManifest::kAssetName);
    if (!text) Debug::LogError("Manifest LoadFromAssetbundle assetbundle null!");
    // A missing manifest is logged and replaced by one made from empty text, so the pointer is set
    // for `CheckBuiltInBundle`, which uses it without a test.
    manifest = std::make_shared<BundleManifest>(text.value_or(""));
}

void AssetBundleManager::CheckBuiltInBundle() {
    // It was read before the manifest could be, so it is checked now, and counts as failed if damaged.
    const std::string name(kBuiltInBundle);
    std::ifstream file(AssetBundleUtility::ReadOnlyPath(name), std::ios::binary);
    const std::string bytes(std::istreambuf_iterator<char>(file), {});
    if (manifest->FindDamage(name, bytes)) {
        // A null entry without a name in `inLibrary` is what `IsFailed` looks for. Erasing the
        // entry instead lets the bundle be requested like any other.
        assetbundlesCaching[name] = nullptr;
    } else {
        assetbundlesCaching.erase(name);
    }
}

void AssetBundleManager::LoadPathMapping() {
    const std::string entry = std::string(kPackageRoot).append(AssetsPathMapping::kAssetName);
    assetsPathMapping =
        AssetsPathMapping(ReadShipped(AssetBundleUtility::BundleNameOf(entry), entry).value_or(""));
}

void AssetBundleManager::MarkSharedBundlesResident() {
    std::map<std::string, int> users;
    for (const std::string& name : manifest->BundleNames()) {
        for (const std::string& needed : Dependencies(name)) {
            // If A and B both need C, C's count reaches 2 at the second of them and C becomes
            // resident.
            if (++users[needed] >= kResidentFromUsers) SetAssetBundleResident(needed, true);
        }
    }
}

AssetBundleManager::Loader AssetBundleManager::LoadAssetBundleAsync(const std::string& name) {
    std::vector<std::string> needed = Dependencies(name);
    needed.push_back(name);
    // Every bundle is counted, even one already loaded, because `FinishLoaders` releases the same
    // full set. Dropping the loaded ones before this would unbalance the counts.
    for (const std::string& bundle : needed) Acquire(bundle);

    std::erase_if(needed, [this](const std::string& bundle) { return IsAssetBundleLoaded(bundle); });
    // When nothing is left to wait for, the loader still goes through the list and completes in a
    // later `FinishLoaders`.
    return prosessingAssetBundleAsyncLoader.emplace_back(
        std::make_shared<AssetBundleAsyncLoader>(name, std::move(needed)));
}

AssetBundleManager::Requester AssetBundleManager::RequestAssetFileAsync(const std::string& file,
                                                                        bool readOnlyOnly) {
    const auto path =
        readOnlyOnly ? AssetBundleUtility::ReadOnlyPath(file) : AssetBundleUtility::NewestPath(file);
    // With `noCache` set, `FinishRequests` leaves the bytes in the requester for the caller, and
    // the file never enters the bundle cache.
    return Enqueue(file, FileUrl(path), true);
}

AssetBundleManager::Requester AssetBundleManager::DownloadAssetFileAsync(const std::string& file) {
    std::string base = Platform::Current().settings.Text(kDownloadUrlSetting);
    if (base.empty()) {
        Debug::LogError("You should set download url first!!!");
        return nullptr;
    }
    if (!base.ends_with('/')) base += '/';
    return Enqueue(file, base + file, true);
}

std::shared_ptr<Bundle> AssetBundleManager::GetAssetBundleCache(const std::string& name) const {
    const auto cached = assetbundlesCaching.find(name);
    return cached != assetbundlesCaching.end() ? cached->second : nullptr;
}

bool AssetBundleManager::IsFailed(const std::string& name) const {
    // The entry is there but null, and not because the assets went to the library.
    return IsAssetBundleLoaded(name) && !GetAssetBundleCache(name) && !inLibrary.contains(name);
}

bool AssetBundleManager::HasFailed(const std::string& name) const {
    std::vector<std::string> bundles = Dependencies(name);
    bundles.push_back(name);
    return std::ranges::any_of(bundles, [this](const std::string& bundle) { return IsFailed(bundle); });
}

void AssetBundleManager::SetAssetBundleResident(const std::string& name, bool resident) {
    if (resident) {
        assetbundleResident.insert(name);
    } else {
        assetbundleResident.erase(name);
    }
}

bool AssetBundleManager::TryUnloadAssetBundle(const std::string& name) {
    // The entry of a failed bundle stays, so that it is not asked for again.
    if (assetbundleRefCount[name] > 0 || assetbundleResident.contains(name) || !IsAssetBundleLoaded(name) ||
        IsFailed(name)) {
        return false;
    }
    assetbundlesCaching.erase(name);
    return true;
}

void AssetBundleManager::Tick() {
    Pump();
}

void AssetBundleManager::Pump() {
    // Finished requests go first: that frees places for queued ones, and lets loaders see the new
    // bundles in the same pass.
    FinishRequests();
    StartRequests();
    FinishLoaders();
}

void AssetBundleManager::FinishRequests() {
    for (const Requester& request : prosessingWebRequester) {
        request->Advance();
        if (!request->IsDone()) continue;
        if (!request->error.empty()) Debug::LogError(request->error);
        if (request->noCache) continue;
        webRequesting.erase(request->assetbundleName);
        // A bundle that is not what was packed fails as a missing one does.
        const bool isSound = !manifest || !manifest->FindDamage(request->assetbundleName, request->bytes);
        assetbundlesCaching[request->assetbundleName] =
            isSound ? Bundle::FromBytes(std::move(request->bytes), std::move(request->file)) : nullptr;
    }
    // Removed only after the loop, which would otherwise erase from the vector it walks. A caller
    // that holds the requester keeps it alive.
    std::erase_if(prosessingWebRequester, [](const Requester& request) { return request->IsDone(); });
}

void AssetBundleManager::StartRequests() {
    while (!webRequesterQueue.empty() && prosessingWebRequester.size() < MAX_ASSETBUNDLE_CREATE_NUM) {
        // The requester is moved out of the queue before its empty slot is popped; requests thus
        // start in the order they were queued.
        prosessingWebRequester.emplace_back(std::move(webRequesterQueue.front()))->Start();
        webRequesterQueue.pop_front();
    }
}

void AssetBundleManager::FinishLoaders() {
    // The list is taken out whole, so unfinished loaders can be put back in their old order while
    // this loop runs.
    for (const Loader& loader : std::exchange(prosessingAssetBundleAsyncLoader, {})) {
        loader->Advance([this](const std::string& bundle) { return IsAssetBundleLoaded(bundle); });
        if (!loader->IsDone()) {
            prosessingAssetBundleAsyncLoader.push_back(loader);
            continue;
        }
        const std::string& name = loader->assetbundleName;
        // Comes before the releases, since the last one may erase the cache entry that the assets
        // are read from.
        AddAssetsToLibrary(name);
        Release(name);
        for (const std::string& needed : Dependencies(name)) Release(needed);
        // Whatever needs the bundle from now on finds its assets in the library.
        if (inLibrary.contains(name) && IsAssetBundleLoaded(name)) assetbundlesCaching[name] = nullptr;
    }
}

std::vector<std::string> AssetBundleManager::Dependencies(const std::string& name) const {
    // Before the manifest is there, a bundle counts as needing no other.
    return manifest ? manifest->AllDependencies(name) : std::vector<std::string>();
}

AssetBundleManager::Requester AssetBundleManager::Enqueue(std::string name, std::string url, bool noCache) {
    return webRequesterQueue.emplace_back(
        std::make_shared<ResourceWebRequester>(std::move(name), std::move(url), noCache));
}

void AssetBundleManager::Acquire(const std::string& name) {
    ++assetbundleRefCount[name];
    // One request serves every loader that waits for the bundle: the insertion fails while the
    // name is queued or in flight. The use is counted before this test, so it counts either way.
    if (IsAssetBundleLoaded(name) || !webRequesting.insert(name).second) return;
    Enqueue(name, FileUrl(AssetBundleUtility::NewestPath(name)), false);
}

void AssetBundleManager::Release(const std::string& name) {
    --assetbundleRefCount[name];
    // Tried on each release, but it does nothing while another load still counts the bundle.
    TryUnloadAssetBundle(name);
}

void AssetBundleManager::AddAssetsToLibrary(const std::string& name) {
    // Assets are taken out once; a bundle loaded again later skips this.
    if (inLibrary.contains(name)) return;
    const std::shared_ptr<Bundle> bundle = GetAssetBundleCache(name);
    if (!bundle) {
        Debug::LogError("Try to add assets cache from unloaded assetbundle : " + name);
        return;
    }
    auto& library = World::Current().Single<AssetLibrary>();
    for (const std::string& path : assetsPathMapping.GetAllAssetNames(name)) {
        // The library files an asset without the package root, while the bundle's entries carry
        // it. An asset already filed under that path is kept.
        if (!library.Find(path))
            library.Add(path, bundle->LoadAsset(std::string(kPackageRoot) + path, library));
    }
    inLibrary.insert(name);
}

}  // namespace game
