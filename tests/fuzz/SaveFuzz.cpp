#include <fmt/format.h>

#include <cstdint>
#include <cstdlib>

#include "engine/World.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/assets/Bundle.h"
#include "game/data/GameDataMgr.h"
#include "game/data/save/SaveUtil.h"
#include "support/FakePlatform.h"

// A save of any content either loads, into a game whose own next save loads again, or is refused as
// damaged. Nothing else may come of it: no other error, no fault and no crash.
//
// The input holds one section a line: its key, a tab, and its stored text.

namespace {

using namespace engine;

[[noreturn]] void Fail(std::string_view what) {
    fmt::print(stderr, "{}\n", what);
    std::abort();
}

const std::vector<std::pair<std::string, AssetPtr<Asset>>>& Tables() {
    static const auto tables = [] {
        // A build of its own, such as that of the fuzzing engine, may take the tables of another.
        const char* given = std::getenv("FORECOURT_DATA_DIR");
        const std::filesystem::path data = given != nullptr ? given : FORECOURT_DATA_DIR;
        const auto bundle = Bundle::FromFile(data / kBundleFolder / "excels.assetbundle");
        if (!bundle) Fail("the tables have not been packed");
        AssetLibrary scratch;
        std::vector<std::pair<std::string, AssetPtr<Asset>>> assets;
        for (const std::string& name : bundle->AssetNames())
            assets.emplace_back(name.substr(kPackageRoot.size()), bundle->LoadAsset(name, scratch));
        return assets;
    }();
    return tables;
}

/// Loads what the store holds. False when it is refused.
bool Loads(FakePlatform& machine) {
    World world(machine.Assemble(), 1);
    for (const auto& [name, asset] : Tables()) world.Single<AssetLibrary>().Add(name, asset);
    game::GameDataMgr& data = game::GameDataMgr::Instance();
    try {
        data.LoadAtOnce();
    } catch (const game::DamagedSave&) {
        return false;
    } catch (const std::exception& error) {
        Fail(fmt::format("loading failed with: {}", error.what()));
    }
    data.SetOfflineIncome(game::OfflineIncome::Settled);
    data.SaveGame();
    for (const std::string& fault : world.faults) Fail("fault: " + fault);
    machine.saves->Commit();
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    FakePlatform machine;
    while (!input.empty()) {
        const std::string_view line = input.substr(0, input.find('\n'));
        input.remove_prefix(std::min(line.size() + 1, input.size()));
        const std::size_t tab = line.find('\t');
        if (tab == line.npos) continue;
        machine.saves->values[std::string(line.substr(0, tab))] = std::string(line.substr(tab + 1));
    }
    machine.saves->committed = machine.saves->values;

    if (Loads(machine) && !Loads(machine)) Fail("the game wrote a save that it refuses");
    return 0;
}
