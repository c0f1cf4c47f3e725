/*
 * Keeps a list of subscriptions for each pair of event name and payload type, and calls them in
 * the order they were added. Dispatch works on a copy of the list, while serials and the removal
 * counter tell it which copied entries have ended since. Late dispatches wait as tasks on the
 * window manager's component.
 */
#include "game/framework/events/EventMgr.h"

#include <algorithm>

#include "engine/scene/Component.h"

namespace game {

namespace {

Task DispatchLater(std::function<void()> dispatch) {
    co_await EndOfFrame();
    dispatch();
}

}  // namespace

void EventMgr::Add(const Key& key, Subscription subscription) {
    auto entry = dic.find(key);
    if (entry == dic.end()) entry = dic.try_emplace(StoredKey{std::string(key.name), key.payload}).first;
    auto& subscriptions = entry->second;
    // Entries whose owner is gone are swept only here, when the same event gains a listener; until
    // then they stay in the list.
    std::erase_if(subscriptions, [](const Subscription& held) { return !held.call; });
    // Serials grow and entries go in at the back, which keeps each list sorted for the binary
    // search in IsSubscribed.
    subscription.serial = ++lastSerial;
    subscriptions.push_back(std::move(subscription));
}

void EventMgr::RemoveLast(const Key& key, const Object* owner, const std::string& method) {
    const auto entry = dic.find(key);
    if (entry == dic.end()) return;

    auto& subscriptions = entry->second;
    const auto last = std::find_if(
        subscriptions.rbegin(), subscriptions.rend(),
        [&](const Subscription& held) { return held.call.Owner().Get() == owner && held.method == method; });
    // A reverse iterator's base lies one element further on. For a match at index 1, last.base()
    // is index 2 and std::next(last).base() is index 1, the one to erase.
    if (last != subscriptions.rend()) subscriptions.erase(std::next(last).base());
    ++removals;
}

void EventMgr::RemoveOwner(const Key& key, const Object* owner) {
    const auto entry = dic.find(key);
    if (entry == dic.end()) return;
    std::erase_if(entry->second, [&](const Subscription& held) { return held.call.Owner().Get() == owner; });
    ++removals;
}

void EventMgr::RemoveListeners(const Object* owner) {
    for (auto& [key, subscriptions] : dic) {
        std::erase_if(subscriptions,
                      [&](const Subscription& held) { return held.call.Owner().Get() == owner; });
    }
    ++removals;
}

void EventMgr::Dispatch(const Key& key, const void* payload) {
    const auto entry = dic.find(key);
    if (entry == dic.end()) return;

    // Those who subscribe during the dispatch hear the next one; those who leave during it hear no more.
    std::vector<std::pair<std::uint64_t, Callback<const void*>>> snapshot;
    // Handlers may add or remove listeners, which would invalidate iterators into the live list.
    snapshot.reserve(entry->second.size());
    for (const Subscription& subscription : entry->second)
        snapshot.emplace_back(subscription.serial, subscription.call);
    const std::uint64_t removed = removals;
    for (const auto& [serial, call] : snapshot) {
        // While `removals` stands still the lookup is skipped; after a change, each remaining
        // entry must still be found by serial.
        if (removals != removed && !IsSubscribed(key, serial)) continue;
        call(payload);
    }
}

bool EventMgr::IsSubscribed(const Key& key, std::uint64_t serial) const {
    const auto entry = dic.find(key);
    // Serials rise along each list.
    return entry != dic.end() && std::ranges::binary_search(entry->second, serial, {}, &Subscription::serial);
}

void EventMgr::Defer(std::function<void()> dispatch) {
    if (const Ref<Component> windows = Instance().lateDispatcher) {
        windows->StartTask(DispatchLater(std::move(dispatch)));
    } else {
        dispatch();
    }
}

void EventMgr::RunLateDispatchesOn(Component& windows) {
    lateDispatcher = windows;
}

int EventMgr::SubscriptionCount() const {
    int count = 0;
    for (const auto& [key, subscriptions] : dic) {
        for (const Subscription& subscription : subscriptions) count += subscription.call ? 1 : 0;
    }
    return count;
}

}  // namespace game
