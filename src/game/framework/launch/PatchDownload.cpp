/*
 * Compares the server's list of files and digests with the local one, then downloads what differs.
 * `Check` fills `local` and `wanted`, so it has to run before `Fetch`, which takes each file off
 * `wanted` once it is installed. The local list is rewritten after each file, so a later run can
 * go on where this one stopped. A stored preference records that a fetch has begun and not ended,
 * which also gives the next check more time.
 */
#include "game/framework/launch/PatchDownload.h"

#include <cctype>

#include "engine/json/Json.h"
#include "game/framework/core/GameUtility.h"
#include "game/framework/launch/Md5.h"
#include "game/framework/money/BigNumber.h"
#include "game/framework/resources/AssetBundleManager.h"
#include "game/framework/resources/AssetBundleUtility.h"

namespace game {

namespace {

const std::string kVerifyFile = "HOTUPDATE_VerifyFile.json";
const std::string kServerFolder = "hotupdate/";
constexpr std::string_view kUnfinishedKey = "IsDownload";
constexpr Seconds kCheckLimit = 1;
constexpr Seconds kCheckLimitWhenUnfinished = 3;

void MarkUnfinished(bool unfinished) {
    Platform::Current().preferences->Write(kUnfinishedKey, unfinished ? "1" : "0");
}

/// The server's names become paths here, so they must not lead out of the folder.
bool StaysInFolder(const std::string& name) {
    // Looked at part by part: "a/../b" is refused, "a..b" is not. A name that ends in a slash has
    // no file name and is refused too.
    const std::filesystem::path path(name);
    return path.has_filename() && path.is_relative() && name.find('\0') == std::string::npos &&
           std::find(path.begin(), path.end(), "..") == path.end();
}

bool SameDigest(std::string_view a, std::string_view b) {
    // `std::tolower` is undefined for a negative `char`, hence the unsigned parameter.
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    return std::ranges::equal(a, b, {}, lower, lower);
}

}  // namespace

bool PatchDownload::IsUnfinished() {
    return Platform::Current().preferences->Read(kUnfinishedKey) == "1";
}

std::int64_t PatchDownload::Size() const {
    std::int64_t size = 0;
    for (const auto& [name, file] : wanted) size = SaturatingAdd(size, file.size);
    return size;
}

std::optional<PatchDownload::Files> PatchDownload::ParseVerifyFile(std::string_view text) {
    try {
        Files files;
        const Json entries = Json::Parse(text);
        for (const auto& [name, entry] : entries.AsObject()) {
            const HOTFILE file{entry.At("MD5").AsText(), entry.At("size").AsInteger()};
            // One bad entry rejects the whole list, not just itself.
            if (!StaysInFolder(name) || file.size < 0) return std::nullopt;
            files[name] = file;
        }
        return files;
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

Task PatchDownload::Check() {
    AssetBundleManager& bundles = AssetBundleManager::Instance();
    const AssetBundleManager::Requester ours = bundles.RequestAssetFileAsync(kVerifyFile, false);
    const AssetBundleManager::Requester theirs = bundles.DownloadAssetFileAsync(kServerFolder + kVerifyFile);
    // The limit cuts short only the wait for the server, but it runs from here, so time spent on
    // the local file counts toward it.
    const double deadline = Time::RealElapsed() + (IsUnfinished() ? kCheckLimitWhenUnfinished : kCheckLimit);
    co_await ours->Finished();
    while (theirs && !theirs->IsDone() && Time::RealElapsed() < deadline) co_await NextFrame();

    const std::optional<Files> offered = theirs ? ParseVerifyFile(theirs->bytes) : std::nullopt;
    failed = !offered;
    // A local list that does not parse counts as empty, and everything offered is then wanted.
    local = ParseVerifyFile(ours->bytes).value_or(Files());
    wanted = offered.value_or(Files());
    std::erase_if(wanted, [this](const auto& entry) {
        const auto held = local.find(entry.first);
        return held != local.end() && SameDigest(held->second.MD5, entry.second.MD5);
    });
    // An earlier run may have ended after its last file but before it cleared the mark.
    if (!failed && wanted.empty()) MarkUnfinished(false);
}

Task PatchDownload::Fetch(Progress progress) {
    MarkUnfinished(true);
    failed = false;
    const std::int64_t total = Size();
    progress(0, total);

    while (!wanted.empty()) {
        // A copy, since the erase below destroys the key.
        const std::string name = wanted.begin()->first;
        const AssetBundleManager::Requester request =
            AssetBundleManager::Instance().DownloadAssetFileAsync(kServerFolder + name);
        if (request) co_await request->Finished();
        failed = !request || !request->error.empty() || !Install(name, wanted.at(name), request->bytes);
        // The mark stays set and the file stays in `wanted`, so another `Fetch` starts with it.
        if (failed) co_return;
        wanted.erase(name);
        progress(total - Size(), total);
    }
    MarkUnfinished(false);
}

bool PatchDownload::Install(const std::string& name, const HOTFILE& file, std::string_view bytes) {
    if (!SameDigest(Md5(bytes), file.MD5)) return false;
    if (!GameUtility::SafeWriteAllBytes(AssetBundleUtility::WritablePath(name), bytes)) return false;

    // The file is written first, its entry second. If the program ends in between, the file is
    // merely fetched again; the other way round, the list would vouch for a file that is not
    // there.
    local[name] = file;
    Json verifyFile;
    for (const auto& [heldName, held] : local) {
        verifyFile[heldName] = Json::Members{{"MD5", held.MD5}, {"size", held.size}};
    }
    return GameUtility::SafeWriteAllText(AssetBundleUtility::WritablePath(kVerifyFile),
                                         verifyFile.ToString());
}

}  // namespace game
