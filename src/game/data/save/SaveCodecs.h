/*
 * Tells the JSON layer how to store an amount of money and a reference to a table row. In each
 * codec Write makes the text, Image makes the form by which a change is noticed, and Read throws
 * JsonError for a value that does not fit, which SaveUtil reports as a DamagedSave.
 */
#pragma once

#include "engine/json/JsonFields.h"
#include "game/data/tables/GameConfigDataBase.h"
#include "game/framework/money/BigNumber.h"

namespace engine {

/// The list of its groups, lowest first.
template <>
struct JsonCodec<game::BigNumber> {
    static void Write(std::string& out, const game::BigNumber& amount) {
        JsonCodec<std::vector<int>>::Write(out, amount.groups);
    }
    static void Image(JsonImage& out, const game::BigNumber& amount) {
        JsonCodec<std::vector<int>>::Image(out, amount.groups);
    }
    static void Read(const Json& json, game::BigNumber& amount) {
        ReadJson(json, amount.groups);
        if (!amount.IsWellFormed()) throw JsonError("expected groups from 0 to 999");
    }
};

/// A table row is stored by its id.
template <std::derived_from<game::GameConfigDataBase> Row>
struct JsonCodec<const Row*> {
    static void Write(std::string& out, const Row* row) {
        if (row != nullptr) return AppendJsonText(out, row->id);
        out += "null";
    }
    static void Image(JsonImage& out, const Row* row) {
        // The flag comes first, so that having no row and having one give different images.
        out.Add(row != nullptr);
        if (row != nullptr) JsonCodec<std::string>::Image(out, row->id);
    }
    static void Read(const Json& json, const Row*& row) {
        // The row's table must be loaded by now, or a good id is refused as unknown.
        row = json.IsNull() ? nullptr : game::GameConfigDataBase::GetConfigData<Row>(json.AsText());
        if (row == nullptr && !json.IsNull()) throw JsonError("the table has no such row");
    }
};

}  // namespace engine
