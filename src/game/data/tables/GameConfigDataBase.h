#pragma once

#include <boost/describe.hpp>
#include <stdexcept>
#include <string_view>
#include <unordered_map>

#include "engine/World.h"
#include "game/Prelude.h"

namespace game {

/// A table that is missing or malformed. The message names the table, the row and the reason.
class TableError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The rows of one table, in file order. They never change and last as long as the world.
template <class Row>
struct Table {
    bool isRead = false;
    std::vector<const Row*> rows;
    std::unordered_map<std::string_view, const Row*> byId;  ///< By the rows' own ids.
    std::vector<Row> storage;
};

/// The base of every row class, and the way to the tables. A row class's name is its table's name,
/// and its described fields are the columns.
///
/// A lookup reads a table that has not been read yet. The loading sequence reads most tables itself
/// and a second read fails, so nothing may be looked up before its loading step.
struct GameConfigDataBase {
    std::string id;

    /// Null when the table has no such row.
    template <class Row>
    static const Row* GetConfigData(const std::string& id) {
        const auto& byId = Loaded<Row>().byId;
        const auto row = byId.find(id);
        return row != byId.end() ? row->second : nullptr;
    }
    template <class Row>
    static const Row* GetConfigData(int id) {
        return GetConfigData<Row>(std::to_string(id));
    }

    /// For a row that has to exist: throws `TableError` where `GetConfigData` gives null.
    template <class Row>
    static const Row& Require(const std::string& id) {
        if (const Row* row = GetConfigData<Row>(id)) return *row;
        throw TableError("table " + getFilePath<Row>() + " has no row \"" + id + "\"");
    }
    template <class Row>
    static const Row& Require(int id) {
        return Require<Row>(std::to_string(id));
    }

    template <class Row>
    static const std::vector<const Row*>& GetConfigDatas() {
        return Loaded<Row>().rows;
    }

    /// A new map; `GetConfigDatas` and `GetConfigData` cost nothing.
    template <class Row>
    static OrderedMap<std::string, const Row*> GetConfigDic() {
        OrderedMap<std::string, const Row*> byId;
        for (const Row* row : GetConfigDatas<Row>()) byId[row->id] = row;
        return byId;
    }

    template <class Row>
    static int GetLength() {
        return static_cast<int>(GetConfigDatas<Row>().size());
    }

    /// The table's name.
    template <class Row>
    static std::string getFilePath() {
        return TypeName(typeid(Row));
    }

    /// Reads "Excels/<name>.csv". Throws `TableError`, also when the table has been read before.
    /// Defined in TableReader.h and compiled once for each table in AllTables.cpp.
    template <class Row>
    static void ReadConfigData();

private:
    template <class Row>
    static const Table<Row>& Loaded() {
        const auto& table = World::Current().Single<Table<Row>>();
        if (!table.isRead) ReadConfigData<Row>();
        return table;
    }
};
BOOST_DESCRIBE_STRUCT(GameConfigDataBase, (), (id))

}  // namespace game
