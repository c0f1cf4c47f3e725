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
    std::erase_if(subscriptions, [](const Subscription& held) { return !held.call; });
    subscriptions.push_back(std::move(subscription));
}

void EventMgr::RemoveLast(const Key& key, const Object* owner, const std::string& method) {
    const auto entry = dic.find(key);
    if (entry == dic.end()) return;

    auto& subscriptions = entry->second;
    const auto last = std::find_if(
        subscriptions.rbegin(), subscriptions.rend(),
        [&](const Subscription& held) { return held.call.Owner().Get() == owner && held.method == method; });
    if (last != subscriptions.rend()) subscriptions.erase(std::next(last).base());
}

void EventMgr::RemoveOwner(const Key& key, const Object* owner) {
    const auto entry = dic.find(key);
    if (entry == dic.end()) return;
    std::erase_if(entry->second, [&](const Subscription& held) { return held.call.Owner().Get() == owner; });
}

void EventMgr::RemoveListeners(const Object* owner) {
    for (auto& [key, subscriptions] : dic) {
        std::erase_if(subscriptions,
                      [&](const Subscription& held) { return held.call.Owner().Get() == owner; });
    }
}

void EventMgr::Dispatch(const Key& key, const void* payload) {
    const auto entry = dic.find(key);
    if (entry == dic.end()) return;

    std::vector<Callback<const void*>> snapshot;
    snapshot.reserve(entry->second.size());
    for (const Subscription& subscription : entry->second) snapshot.push_back(subscription.call);
    for (const auto& call : snapshot) call(payload);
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
