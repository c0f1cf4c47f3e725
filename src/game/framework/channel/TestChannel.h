#pragma once

#include "game/framework/channel/ChannelManager.h"

namespace game {

/// The channel of a build that no store distributes: it is ready at once and offers nothing.
class TestChannel final : public BaseChannel {
public:
    void Init() override { ChannelManager::Instance().InitSDKComplete(""); }
    void Login() override {}
    void Logout() override {}
    void ShowUserCenter(int, const std::string&) override {}
    void SubmitUserConfig(const std::vector<std::string>&) override {}
    void DownloadGame(const std::string&, const std::string&) override {}
    std::string GetBundleID() const override { return "org.forecourt.test"; }
    std::string GetPackageName() const override { return "Test"; }
    bool IsInternalChannel() const override { return true; }
};

}  // namespace game
