/*
 * Creates the channel for a package name, forwards requests to it and hands its answers to the
 * callbacks stored with each request. Init must come first, since requests to the channel throw
 * without one.
 */
#include "game/framework/channel/ChannelManager.h"

#include "game/framework/channel/AndroidSDKHelper.h"
#include "game/framework/channel/TestChannel.h"

namespace game {

void ChannelManager::Init(const std::string& name) {
    packageName = name;
    channel = CreateChannel(name);
}

std::unique_ptr<BaseChannel> ChannelManager::CreateChannel(const std::string& name) {
    ChannelType type{};
    // The text must match an enumerator's name exactly: "Test" passes, "test" throws.
    if (!boost::describe::enum_from_string(name.c_str(), type)) {
        throw std::invalid_argument("there is no channel \"" + name + "\"");
    }
    return std::make_unique<TestChannel>();
}

void ChannelManager::InitSDK(Action done) {
    // Stored before the channel starts, because `TestChannel` answers from within its `Init`;
    // `done` then runs before `DataTrackInit`.
    initDelFun = std::move(done);
    Channel().Init();
    Channel().DataTrackInit();
}

void ChannelManager::StartDownLoadGame(const std::string& url, Action succeed, Action fail,
                                       Callback<int> progress, const std::string& fileName) {
    downLoadGameSucceed = std::move(succeed);
    downLoadGameFail = std::move(fail);
    downLoadGameProgress = std::move(progress);
    Channel().DownloadGame(url, fileName);
}

// Goes to the host activity instead of the channel, but the outcome arrives through the same
// `DownLoadGameEnd`.
void ChannelManager::InstallGame(Action succeed, Action fail) {
    downLoadGameSucceed = std::move(succeed);
    downLoadGameFail = std::move(fail);
    AndroidSDKHelper::FuncCall("InstallApk");
}

void ChannelManager::InitSDKComplete(std::string_view /*message*/) {
    // The field is emptied before the call, so a callback that starts another initialisation does
    // not have its new one wiped.
    std::exchange(initDelFun, {})();
}

void ChannelManager::DownLoadGameEnd(bool succeeded) {
    // Forgotten first: a finished download usually goes on to the install, which stores its own.
    const Action outcome = succeeded ? downLoadGameSucceed : downLoadGameFail;
    downLoadGameSucceed = downLoadGameFail = nullptr;
    downLoadGameProgress = nullptr;
    outcome();
}

BaseChannel& ChannelManager::Channel() const {
    if (!channel) throw std::logic_error("no channel has been chosen yet");
    return *channel;
}

}  // namespace game
