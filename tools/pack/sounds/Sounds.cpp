/*
 * Turns the XML recipes below the sounds folder into packed sounds. They are expanded one after
 * another with the shared instruments, then synthesised in parallel, where a lock guards only the
 * adding to the package.
 */
#include "pack/sounds/Sounds.h"

#include <fmt/format.h>

#include "pack/core/Files.h"
#include "pack/expand/Expander.h"
#include "pack/sounds/SoundFile.h"

namespace pack {

void PackSounds(const std::filesystem::path& content, Package& package) {
    const std::filesystem::path folder = content / "sounds";
    Expander expander;
    expander.Share(FilesBelow(content / "instruments", ".xml"), package.problems);

    std::vector<std::pair<std::filesystem::path, engine::Element>> sounds;
    for (const auto& file : FilesBelow(folder, ".xml")) {
        package.problems.Try(
            file, [&] { sounds.emplace_back(PathBelow(folder, file, ""), expander.ExpandFile(file)); });
    }

    std::mutex adding;
    ForEachInParallel(sounds.size(), [&](std::size_t index) {
        const std::filesystem::path& path = sounds[index].first;
        const engine::Element& sound = sounds[index].second;
        package.problems.Try(sound.origin, [&] {
            // The key covers the path, whose extension picks the format, and the expanded text, so
            // an edited instrument changes it. A change to the synthesis code does not.
            const std::string packed = package.cache.Get("sound-1", path.string() + WriteXml(sound), [&] {
                const Recipe recipe = Recipe::Read(sound);
                // The length goes in front as a line of text: 2 beats at tempo 120 give "1.0000".
                // A loop's tail is not counted.
                return fmt::format("{:.4f}\n", recipe.Seconds(recipe.length)) +
                       EncodeSound(Mix(recipe), path.extension().string());
            });
            const std::scoped_lock lock(adding);
            package.Add(path, packed);
        });
    });
}

}  // namespace pack
