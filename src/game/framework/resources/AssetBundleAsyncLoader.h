/*
 * Tracks which bundles a load still waits for; its owner calls `Advance` repeatedly to strike off
 * those that have arrived.
 */
#pragma once

#include "game/framework/resources/ResourceAsyncOperation.h"

namespace game {

/// One load of a bundle: done when it and all that it needs have arrived.
class AssetBundleAsyncLoader : public ResourceAsyncOperation {
public:
    AssetBundleAsyncLoader(std::string assetbundleName, std::vector<std::string> awaited)
        : assetbundleName(std::move(assetbundleName)),
          waitingList(std::move(awaited)),
          waitingCount(waitingList.size()) {}

    float Progress() const override {
        // With four bundles awaited and one left, this gives 1 - 1/4 = 0.75. An empty list would
        // divide by zero, so the base answers then.
        if (isOver || waitingCount == 0) return ResourceAsyncOperation::Progress();
        return 1 - static_cast<float>(waitingList.size()) / static_cast<float>(waitingCount);
    }

    template <class Predicate>
    void Advance(Predicate hasArrived) {
        std::erase_if(waitingList, hasArrived);
        // Even a loader with nothing to wait for is done only after its first `Advance`.
        isOver = waitingList.empty();
    }

    const std::string assetbundleName;

private:
    std::vector<std::string> waitingList;
    std::size_t waitingCount;
};

}  // namespace game
