/*
 * Prepares tables and saves for tests that need the game's data. Store and UseTable come first,
 * then Load mounts the tables and reads them together with the save. Tests can look at the outcome
 * through Stored, which sees committed values only.
 */
#include "game/support/DataTest.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/assets/Bundle.h"
#include "engine/platform/LocalServices.h"
#include "game/data/save/SaveUtil.h"

namespace game {

void DataTest::UseTable(const std::string& name, std::string_view lines) {
    // The loader's layout has a title line above the header and a notes line below it. "id,x\n1,2"
    // becomes "title\nid,x\nnotes\n1,2"; a header without rows works too.
    const std::string_view header = lines.substr(0, lines.find('\n'));
    ownTables[name] = fmt::format("title\n{}\nnotes{}", header, lines.substr(header.size()));
}

void DataTest::MountTables() {
    auto& library = world->Single<AssetLibrary>();
    const auto bundle =
        Bundle::FromFile(std::filesystem::path(FORECOURT_DATA_DIR) / kBundleFolder / "excels.assetbundle");
    if (!bundle) throw std::runtime_error("the tables have not been packed");
    for (const std::string& name : bundle->AssetNames()) {
        library.Add(name.substr(kPackageRoot.size()), bundle->LoadAsset(name, library));
    }
    // Has to come last, so that a test's own table replaces the packed one of the same name.
    MountOwnTables();
}

void DataTest::MountOwnTables() {
    auto& library = world->Single<AssetLibrary>();
    for (const auto& [name, text] : ownTables) {
        const auto asset = std::make_shared<TextAsset>();
        asset->text = text;
        library.Add("Excels/" + name + ".csv", asset);
    }
}

void DataTest::Load() {
    MountTables();
    Data().LoadAtOnce();
}

void DataTest::LoadStartedGame() {
    Store(SavePath::PLAYER_DATA, R"({"guideData": {"isStart": true}})");
    Load();
    Data().SetOfflineIncome(OfflineIncome::Settled);
}

void DataTest::Relaunch() {
    Restart();
    Load();
}

void DataTest::Store(std::string_view section, std::string_view patch) {
    Json value = Stored(section);
    // An object patch changes just the keys it names, while a plain value such as 120 replaces the
    // whole section.
    value.Merge(Json::Parse(patch));
    const std::string key = SaveUtil::KeyOf(section);
    // Written to both maps, so that the running game and one started after a crash read the same
    // value.
    machine.saves->values[key] = machine.saves->committed[key] = value.ToString();
}

Json DataTest::Stored(std::string_view section) const {
    const auto stored = machine.saves->committed.find(SaveUtil::KeyOf(section));
    return stored != machine.saves->committed.end() ? Json::Parse(stored->second) : Json();
}

void DataTest::RecordAnalytics() {
    LocalServices::Install(Platform::Current(), [this](const Json& call) { analytics.push_back(call); });
}

}  // namespace game
