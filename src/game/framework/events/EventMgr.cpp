#include "game/framework/events/EventMgr.h"

#include <algorithm>

#include "game/framework/windows/UIMgr.h"

namespace game {

namespace {

Task DispatchLater(std::string name, Payload payload) {
    co_await EndOfFrame();
    EventMgr::Instance().DispatchEvent(name, payload);
}

}  // namespace

void EventMgr::Add(std::string_view name, Subscription subscription) {
    auto& subscriptions = dic[std::string(name)];
    std::erase_if(subscriptions, [](const Subscription& held) { return !held.call; });
    subscriptions.push_back(std::move(subscription));
}

void EventMgr::RemoveLast(std::string_view name, const Object* owner, const std::string& method) {
    const auto entry = dic.find(name);
    if (entry == dic.end()) return;

    auto& subscriptions = entry->second;
    const auto last = std::find_if(
        subscriptions.rbegin(), subscriptions.rend(),
        [&](const Subscription& held) { return held.call.Owner().Get() == owner && held.method == method; });
    if (last != subscriptions.rend()) subscriptions.erase(std::next(last).base());
}

void EventMgr::RemoveListener(std::string_view name, const Object* owner) {
    const auto entry = dic.find(name);
    if (entry == dic.end()) return;
    std::erase_if(entry->second, [&](const Subscription& held) { return held.call.Owner().Get() == owner; });
}

void EventMgr::RemoveListeners(const Object* owner) {
    for (auto& [name, subscriptions] : dic) {
        std::erase_if(subscriptions,
                      [&](const Subscription& held) { return held.call.Owner().Get() == owner; });
    }
}

void EventMgr::DispatchEvent(std::string_view name, const Payload& payload) {
    const auto entry = dic.find(name);
    if (entry == dic.end()) return;

    std::vector<Callback<const Payload&>> snapshot;
    snapshot.reserve(entry->second.size());
    for (const Subscription& subscription : entry->second) snapshot.push_back(subscription.call);
    for (const auto& call : snapshot) call(payload);
}

void EventMgr::DispatchAtEndOfFrame(std::string_view name, Payload payload) {
    if (const Ref<UIMgr> windows = UIMgr::Existing()) {
        windows->StartTask(DispatchLater(std::string(name), std::move(payload)));
    } else {
        DispatchEvent(name, payload);
    }
}

int EventMgr::SubscriptionCount() const {
    int count = 0;
    for (const auto& [name, subscriptions] : dic) {
        for (const Subscription& subscription : subscriptions) count += subscription.call ? 1 : 0;
    }
    return count;
}

}  // namespace game
