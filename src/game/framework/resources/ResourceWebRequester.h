#pragma once

#include "engine/assets/PackedFile.h"
#include "engine/platform/Platform.h"
#include "game/framework/resources/ResourceAsyncOperation.h"

namespace game {

/// Fetches the bytes of one file, from a "file://" address or from the network.
class ResourceWebRequester : public ResourceAsyncOperation {
public:
    static constexpr std::string_view kFileScheme = "file://";

    ResourceWebRequester(std::string assetbundleName, std::string url, bool noCache)
        : assetbundleName(std::move(assetbundleName)), url(std::move(url)), noCache(noCache) {}

    void Start();
    void Advance();

    const std::string assetbundleName;  ///< Or the path of a plain file.
    const std::string url;
    const bool noCache;  ///< A plain file: the result is the caller's.

    // The outcome, once done
    std::string bytes;
    /// The file that they were read from, which packed assets may leave theirs in; null from the network.
    std::shared_ptr<const engine::PackedFile> file;
    std::string error;  ///< Empty on success.

private:
    bool IsLocal() const { return url.starts_with(kFileScheme); }
    void ReadFile();

    std::unique_ptr<HttpRequest> request;
};

}  // namespace game
