#pragma once

#include <stdexcept>

#include "game/Prelude.h"

namespace game {

/// A saved record as the game-data manager holds it: absent until the save has been loaded, and it
/// throws when followed then. `Record` may be incomplete wherever it is not used.
template <class Record>
class Saved {
public:
    explicit operator bool() const { return record != nullptr; }
    Record* operator->() const { return &**this; }
    Record& operator*() const {
        if (!record) throw std::logic_error("a saved record is used before the save has been loaded");
        return *record;
    }

    /// Replaces the record in place, so references to it stay good.
    Saved& operator=(Record replacement) {
        if (record) {
            *record = std::move(replacement);
        } else {
            record = std::make_shared<Record>(std::move(replacement));
        }
        return *this;
    }

private:
    std::shared_ptr<Record> record;
};

}  // namespace game
