#pragma once

#include "engine/json/Json.h"
#include "game/data/GameDataMgr.h"
#include "support/WorldTest.h"

namespace game {

/// A world with the game's tables and no scene, for testing rules.
class DataTest : public WorldTest {
protected:
    static GameDataMgr& Data() { return GameDataMgr::Instance(); }

    /// Stands in for a packed table from the next load on. `lines` are the header and the rows.
    void UseTable(const std::string& name, std::string_view lines);
    /// Makes the tables reachable, without reading any.
    void MountTables();
    /// Puts those of `UseTable` over the packed ones.
    void MountOwnTables();

    /// Reads the tables and the save.
    void Load();
    /// The same for a player past the opening tutorial, with no offline income to wait for.
    void LoadStartedGame();
    /// Crashes, and loads what was committed.
    void Relaunch();

    /// Merge-patches a section of the committed save.
    void Store(std::string_view section, std::string_view patch);
    /// A section of the committed save; null when it is not there.
    Json Stored(std::string_view section) const;

    /// Starts recording the calls to the analytics service of this world.
    void RecordAnalytics();

    std::vector<Json> analytics;

private:
    std::map<std::string, std::string> ownTables;
};

}  // namespace game
