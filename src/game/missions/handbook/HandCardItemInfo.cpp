/*
 * Builds the ordered cards of the car book and works out how full its progress bar is. Build makes
 * cards for the owned cars, sorts them with SortUnlooklist and CompareTo, and only then adds the
 * placeholders, which therefore stay last.
 */
#include "game/missions/handbook/HandCardItemInfo.h"

#include <algorithm>
#include <utility>

#include "game/data/GameDataMgr.h"
#include "game/data/tables/CarTables.h"
#include "game/usedcar/story/TaskData.h"

namespace game {

int HandCardItemInfo::CompareTo(const HandCardItemInfo& other) const {
    if (Grade != other.Grade) return Grade > other.Grade ? 1 : -1;
    if (unlookTime == other.unlookTime) return 0;
    return unlookTime < other.unlookTime ? -1 : 1;
}

CarBookCards CarBookCards::Build(const std::vector<const CarHandbookConfig*>& catalogue,
                                 const std::vector<std::shared_ptr<TaskFinshInfo>>& owned, DateTime now) {
    CarBookCards book;
    std::vector<std::shared_ptr<HandCardItemInfo>> placeholders;
    for (const CarHandbookConfig* row : catalogue) {
        bool isOwned = false;
        // The loop goes on after a match so that a car obtained twice gets both cards.
        for (const auto& record : owned) {
            if (record->carId != row->CarId) continue;
            isOwned = true;
            book.cards.push_back(std::make_shared<HandCardItemInfo>(
                HandCardItemInfo{row->CarId, GameDataMgr::StringToQuality(row->Grade), record->finshTime,
                                 record->bookListItemState}));
        }
        if (!isOwned)
            placeholders.push_back(std::make_shared<HandCardItemInfo>(HandCardItemInfo{.unlookTime = now}));
    }
    SortUnlooklist(book.cards);
    // Counted before the placeholders join. With three catalogue cars, one of them owned twice,
    // this is 2 while the list ends with 4 cards.
    book.owned = static_cast<int>(book.cards.size());
    book.cards.insert(book.cards.end(), placeholders.begin(), placeholders.end());
    return book;
}

void CarBookCards::SortUnlooklist(std::vector<std::shared_ptr<HandCardItemInfo>>& cards) {
    const auto n = std::ssize(cards);
    for (std::ptrdiff_t j = 0; j < n; ++j) {
        // k must start at 0. Ranks 1, 3, 2 become 3, 1, 2 at j = 1 and 3, 2, 1 at j = 2, greatest
        // first; starting at j + 1 would sort them smallest first.
        for (std::ptrdiff_t k = 0; k < n; ++k) {
            if (cards[k]->CompareTo(*cards[j]) < 0) Swap(cards, j, k);
        }
    }
}

void CarBookCards::Swap(std::vector<std::shared_ptr<HandCardItemInfo>>& cards, std::ptrdiff_t a,
                        std::ptrdiff_t b) {
    std::swap(cards[a], cards[b]);
}

float ProgressWidth(int owned, int catalogueSize, float fullWidth) {
    if (catalogueSize <= 0) return 0;
    // With a frame 200 wide, 3 of 4 gives 150, and 5 of 4 is held at 200.
    return std::min(static_cast<float>(owned) / static_cast<float>(catalogueSize), 1.0f) * fullWidth;
}

}  // namespace game
