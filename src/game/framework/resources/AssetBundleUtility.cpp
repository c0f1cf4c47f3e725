/*
 * Builds paths below the shipped and the writable bundle folder, and derives bundle names from
 * asset paths.
 */
#include "game/framework/resources/AssetBundleUtility.h"

#include <cctype>

#include "engine/assets/Bundle.h"
#include "engine/platform/Platform.h"

namespace game::AssetBundleUtility {

std::filesystem::path ReadOnlyPath(std::string_view file) {
    return Platform::Current().application->ReadOnlyFolder() / kBundleFolder / file;
}

std::filesystem::path WritablePath(std::string_view file) {
    return Platform::Current().application->WritableFolder() / kBundleFolder / file;
}

std::filesystem::path NewestPath(std::string_view file) {
    std::error_code ignored;
    const std::filesystem::path downloaded = WritablePath(file);
    // The overload with an error code does not throw, so a folder that cannot be examined counts
    // as having no downloaded copy.
    return std::filesystem::is_regular_file(downloaded, ignored) ? downloaded : ReadOnlyPath(file);
}

std::string BundleNameOf(std::string_view assetPath) {
    if (assetPath.starts_with(kPackageRoot)) assetPath.remove_prefix(kPackageRoot.size());
    std::string name;
    // "UI/Main Menu.prefab" gives "ui/mainmenu_prefab.assetbundle". The letters are unsigned
    // because `std::tolower` is undefined for negative values other than EOF.
    for (const unsigned char letter : assetPath) {
        if (letter != ' ') name += letter == '.' ? '_' : static_cast<char>(std::tolower(letter));
    }
    return name + ".assetbundle";
}

}  // namespace game::AssetBundleUtility
