#pragma once

#include <boost/mp11.hpp>
#include <functional>
#include <span>

#include "game/data/tables/CellText.h"
#include "game/data/tables/GameConfigDataBase.h"

namespace game {

namespace detail {

/// A field of a row class: its name, and how a cell is stored in it.
struct TableField {
    std::string_view name;
    void (*store)(GameConfigDataBase& row, std::string_view cell);
};

/// Fills one `newRow()` for each data row of a table's file. Returns the numbers, from 0, of those
/// that make up the table: a repeated id takes the place of the earlier one.
std::vector<std::size_t> ReadTable(const std::string& name, std::span<const TableField> fields,
                                   const std::function<GameConfigDataBase&()>& newRow);

template <class Row, class Field>
void StoreCell(GameConfigDataBase& row, std::string_view cell) {
    CellText::Parse(cell, static_cast<Row&>(row).*Field::pointer);
}

template <class Row, template <class...> class List, class... Fields>
std::vector<TableField> FieldsOf(List<Fields...>) {
    return {{Fields::name, &StoreCell<Row, Fields>}...};
}

}  // namespace detail

template <class Row>
void GameConfigDataBase::ReadConfigData() {
    using namespace boost::describe;
    auto& table = World::Current().Single<Table<Row>>();
    if (table.isRead) throw TableError("table " + getFilePath<Row>() + " is read a second time");

    std::vector<Row> storage;
    const auto fields = game::detail::FieldsOf<Row>(describe_members<Row, mod_public | mod_inherited>());
    const auto kept =
        game::detail::ReadTable(getFilePath<Row>(), fields, [&]() -> Row& { return storage.emplace_back(); });

    storage.shrink_to_fit();
    table.storage = std::move(storage);
    table.rows.reserve(kept.size());
    table.byId.reserve(kept.size());
    for (const std::size_t index : kept) {
        const Row* row = &table.storage[index];
        table.rows.push_back(row);
        table.byId.emplace(row->id, row);
    }
    table.isRead = true;
}

}  // namespace game
