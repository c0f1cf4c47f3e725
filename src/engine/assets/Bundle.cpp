/*
 * Opens a zip archive held in memory and turns its entries into assets shared through the library.
 * `FromFile` reads the whole file and passes it to `FromBytes`, which gives null unless the zip
 * library accepts it. `LoadAsset` unpacks and decodes one entry; when that entry needs a part, the
 * decoder calls back into `FindOrLoad`, which looks in the library before it loads from the same
 * bundle.
 */
#include "engine/assets/Bundle.h"

#include <zip.h>

#include "engine/World.h"
#include "engine/assets/AssetDecoders.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/platform/Platform.h"

namespace engine {
namespace {

// A name outside the package root passes unchanged, but `FindOrLoad` always puts the root in
// front, so it will not find such an entry again.
std::string PackagePath(std::string_view name) {
    return std::string(name.starts_with(kPackageRoot) ? name.substr(kPackageRoot.size()) : name);
}

/// The asset at a package path, which joins the library if it is not there yet.
AssetPtr<Asset> FindOrLoad(const Bundle& bundle, const std::string& path, AssetLibrary& library) {
    if (auto known = library.Find(path)) return known;
    auto asset = bundle.LoadAsset(std::string(kPackageRoot) + path, library);
    // An asset joins only after it and its parts are decoded, so its parts must not lead back to
    // it. A failure is not stored, and the next request tries again.
    if (asset) library.Add(path, asset);
    return asset;
}

}  // namespace

Bundle::Bundle(std::string bytes, std::shared_ptr<const PackedFile> file)
    : bytes(std::move(bytes)), file(std::move(file)) {
    if (this->file) stored = StoredEntries(this->bytes);
    // The 0 leaves the buffer with this object: the zip library reads from it without a copy, so
    // the member must stay unchanged while the archive is open. `this->` matters, as the parameter
    // of the same name has been moved from.
    zip_source_t* source = zip_source_buffer_create(this->bytes.data(), this->bytes.size(), 0, nullptr);
    if (source == nullptr) return;
    archive = zip_open_from_source(source, ZIP_RDONLY, nullptr);
    // An opened archive owns its source; after a failure it is still ours to free.
    if (archive == nullptr) zip_source_free(source);
}

Bundle::~Bundle() {
    // Runs before the members are destroyed, so the archive is closed while its bytes still exist.
    if (archive != nullptr) zip_discard(archive);
}

std::shared_ptr<Bundle> Bundle::FromBytes(std::string bytes, std::shared_ptr<const PackedFile> file) {
    // The zip library would take no bytes at all for an empty archive.
    if (bytes.empty()) return nullptr;
    std::shared_ptr<Bundle> bundle(new Bundle(std::move(bytes), std::move(file)));
    return bundle->archive != nullptr ? bundle : nullptr;
}

std::shared_ptr<Bundle> Bundle::FromFile(const std::filesystem::path& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    auto packed = PackedFile::Open(file);
    // Tested before the string is made, because a failed `file_size` returns the largest value of
    // its type.
    if (error || !packed) return nullptr;
    std::string bytes(size, '\0');
    if (packed->ReadAt(0, bytes.data(), bytes.size()) != size) return nullptr;
    return FromBytes(std::move(bytes), std::move(packed));
}

std::vector<std::string> Bundle::AssetNames() const {
    std::vector<std::string> names;
    for (zip_int64_t index = 0; index < zip_get_num_entries(archive, 0); ++index) {
        const char* name = zip_get_name(archive, index, 0);
        // A name that ends in a slash is a folder and holds no asset.
        if (name != nullptr && !std::string_view(name).ends_with('/')) names.emplace_back(name);
    }
    return names;
}

std::optional<std::string> Bundle::Read(std::string_view name) const {
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(
        zip_fopen(archive, std::string(name).c_str(), 0), zip_fclose);
    if (!file) return std::nullopt;

    // The stated size may be damaged too, and only the read that meets the end tests the checksum.
    std::string content;
    char block[1 << 16];
    for (;;) {
        // An entry of 150000 bytes can come as 65536, 65536 and 18928, then 0 at its end. A
        // negative count drops all that was read so far.
        const zip_int64_t count = zip_fread(file.get(), block, sizeof block);
        if (count < 0) return std::nullopt;
        if (count == 0) {
            // What was read in blocks may have room for nearly as much again, and assets such as fonts
            // keep their bytes.
            content.shrink_to_fit();
            return content;
        }
        content.append(block, count);
    }
}

AssetPtr<Asset> Bundle::LoadAsset(std::string_view name, AssetLibrary& library) const {
    auto content = Read(name);
    if (!content) return nullptr;
    try {
        // Looked up by the full entry name, not the package path. An entry that is not there gets
        // an empty slice, and its decoder works from the bytes.
        const auto place = stored.find(name);
        return DecodeAsset({PackagePath(name), std::move(*content),
                            [&](const std::string& part) { return FindOrLoad(*this, part, library); },
                            place != stored.end() ? FileSlice{file, place->second.first, place->second.second}
                                                  : FileSlice{}});
    } catch (const std::exception&) {
        return nullptr;
    }
}

bool LoadBuiltInAssets() {
    const auto bundle =
        Bundle::FromFile(Platform::Current().application->ReadOnlyFolder() / kBundleFolder / kBuiltInBundle);
    auto& library = World::Current().Single<AssetLibrary>();
    // Stops at the first asset that fails; those loaded before it stay in the library.
    return bundle && std::ranges::all_of(bundle->AssetNames(), [&](const std::string& name) {
               return FindOrLoad(*bundle, PackagePath(name), library) != nullptr;
           });
}

}  // namespace engine
