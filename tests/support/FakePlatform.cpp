/*
 * Stands in for the machine's services with objects in memory that record what is asked of them. A
 * store keeps working values apart from committed ones, and Commit and Crash copy between the two
 * in opposite directions.
 */
#include "support/FakePlatform.h"

#include <fmt/format.h>

#include "engine/platform/LocalServices.h"

namespace engine {

std::optional<std::string> MemoryStore::Read(std::string_view key) const {
    const auto entry = values.find(key);
    return entry != values.end() ? std::optional(entry->second) : std::nullopt;
}

void MemoryStore::Write(std::string_view key, std::string value) {
    values.insert_or_assign(std::string(key), std::move(value));
    changed = true;
}

void MemoryStore::Erase(std::string_view key) {
    values.erase(std::string(key));
    changed = true;
}

void MemoryStore::Commit() {
    // The hold is tested first, so a held commit leaves the change flag set and the next one after
    // the release still copies.
    if (!held && std::exchange(changed, false)) committed = values;
}

void MemoryStore::Crash() {
    values = committed;
    held = false;
}

std::optional<std::string> FakeApplication::CallHost(std::string_view method,
                                                     const std::vector<std::string>& arguments) {
    hostCalls.push_back(fmt::format("{}({})", method, fmt::join(arguments, ", ")));
    return hostAnswer;
}

std::unique_ptr<HttpRequest> FakeNetwork::BeginGet(const std::string& url) {
    struct Answered : HttpRequest {
        explicit Answered(HttpReply reply) : reply(std::move(reply)) {}
        std::optional<HttpReply> Poll() override { return reply; }
        HttpReply reply;
    };
    // Goes through Get, so the address is noted when the request begins, and every poll finds the
    // reply ready.
    return std::make_unique<Answered>(Get(url, {}));
}

HttpReply FakeNetwork::Get(const std::string& url, TimeSpan /*limit*/) {
    requested.push_back(url);
    return replies.contains(url) ? replies.at(url) : HttpReply{.error = "no such address"};
}

AudioDevice::Voice FakeAudio::Play(const AssetPtr<AudioClip>& clip, const Settings& settings) {
    // Counts up before use: the first voice is 1, and numbers are not used again after a stop.
    voices[++lastVoice] = {clip, settings};
    return lastVoice;
}

void FakeAudio::Change(Voice voice, const Settings& settings) {
    if (voices.contains(voice)) voices.at(voice).settings = settings;
}

Platform FakePlatform::Assemble() const {
    // Copies shared pointers, so the test and the platform work on the same fakes.
    Platform platform{application, saves, preferences, network, audio, settings, "1.0.0"};
    LocalServices::Install(platform);
    return platform;
}

}  // namespace engine
