#pragma once

#include <cstdint>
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

/// A saved record that play only reads: it changes only by being replaced whole, which gives it a
/// new stamp, so the save can tell that it is as it was at its last save without imaging it.
template <class Record>
class ConstSaved {
public:
    explicit operator bool() const { return static_cast<bool>(held); }
    const Record* operator->() const { return held.operator->(); }
    const Record& operator*() const { return *held; }

    /// Replaces the record in place, so references to it stay good.
    ConstSaved& operator=(Record replacement) {
        held = std::move(replacement);
        stamp = ++lastStamp;
        return *this;
    }

    /// Differs from that of every other content that this or any other record has held.
    std::uint64_t Stamp() const { return stamp; }

private:
    static inline std::uint64_t lastStamp = 0;
    Saved<Record> held;
    std::uint64_t stamp = 0;
};

}  // namespace game
