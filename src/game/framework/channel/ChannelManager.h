/*
 * Declares the list of channel names and the manager that holds one channel with the callbacks of
 * the requests under way. The game calls the request methods, and the channel's side calls the
 * answer methods, which pass the result on.
 */
#pragma once

#include <boost/describe.hpp>

#include "game/framework/channel/BaseChannel.h"
#include "game/framework/core/Singleton.h"

namespace game {

// The enumerators' spelling is also the text that `Init` accepts, so renaming one changes the
// valid package names.
BOOST_DEFINE_ENUM_CLASS(ChannelType, Test, Haiwai)

/// Stands between the game and the channel that it was packed for.
class ChannelManager : public Singleton<ChannelManager> {
public:
    /// Throws unless `name` names a `ChannelType`.
    void Init(const std::string& name);
    static std::unique_ptr<BaseChannel> CreateChannel(const std::string& name);
    // Counts as internal until a channel has been chosen.
    bool IsInternalVersion() const { return !channel || channel->IsInternalChannel(); }

    void InitSDK(Action done);
    void StartDownLoadGame(const std::string& url, Action succeed, Action fail, Callback<int> progress,
                           const std::string& fileName);
    void InstallGame(Action succeed, Action fail);

    // The channel's answers
    void InitSDKComplete(std::string_view message);
    void DownLoadGameProgress(int progress) const { downLoadGameProgress(progress); }
    void DownLoadGameEnd(bool succeeded);

    std::string packageName;

private:
    BaseChannel& Channel() const;

    std::unique_ptr<BaseChannel> channel;
    Action initDelFun;
    // One pair serves both download and install, so a new request replaces the callbacks of the
    // one before.
    Action downLoadGameSucceed;
    Action downLoadGameFail;
    Callback<int> downLoadGameProgress;
};

}  // namespace game
