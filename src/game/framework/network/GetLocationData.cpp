/*
 * Sends one GET from a coroutine and keeps the parsed reply in an object held by the current
 * World, so the static getter needs no instance of the component.
 */
#include "game/framework/network/GetLocationData.h"

#include "engine/World.h"
#include "engine/json/JsonFields.h"
#include "engine/platform/Platform.h"

namespace game {
namespace {

constexpr Seconds kNetworkPoll = 0.1f;

// Of the service's reply, only the way to the city is read.
struct Address_Detail {
    std::string city = "unknown";
};
BOOST_DESCRIBE_STRUCT(Address_Detail, (), (city))

struct Content {
    Address_Detail address_detail;
};
BOOST_DESCRIBE_STRUCT(Content, (), (address_detail))

struct ResponseBody {
    Content content;
};
BOOST_DESCRIBE_STRUCT(ResponseBody, (), (content))

ResponseBody& LastResponse() {
    return World::Current().Single<ResponseBody>();
}

}  // namespace

const std::string& GetLocationData::TheCurrentCity() {
    return LastResponse().content.address_detail.city;
}

void GetLocationData::ToGetLocationData() {
    const std::string url = Platform::Current().settings.Text("services.location");
    // With an empty setting no task starts, so `OnGetLocationDataOKEvent` does not run either.
    if (!url.empty()) StartTask(Request(url));
}

// `url` is taken by value: the coroutine keeps its own copy, as the caller's string is gone after
// the first wait.
Task GetLocationData::Request(std::string url) {
    // Being offline is waited out without a limit, so the event can come much later than the call.
    Network& network = *Platform::Current().network;
    while (network.GetReachability() == Reachability::None) co_await Wait(kNetworkPoll);

    const auto request = network.BeginGet(url);
    std::optional<HttpReply> reply;
    while (!(reply = request->Poll())) co_await NextFrame();

    try {
        if (reply->error.empty()) ReadJson(Json::Parse(reply->body), LastResponse());
    } catch (const JsonError&) {
        // A reply of another shape leaves the city as it was.
    }
    OnGetLocationDataOKEvent();
}

}  // namespace game
