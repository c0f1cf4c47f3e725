/*
 * Abstract interface behind which `ChannelManager` keeps the chosen channel; an implementation
 * reports back through the manager's answer methods, not through return values.
 */
#pragma once

#include "game/Prelude.h"

namespace game {

/// What a distribution channel offers: sign-in, a user centre and downloads.
class BaseChannel {
public:
    // The manager owns its channel through a pointer to this base, so deletion needs the virtual
    // destructor.
    virtual ~BaseChannel() = default;

    virtual void Init() = 0;
    virtual void Login() = 0;
    virtual void Logout() = 0;
    virtual void ShowUserCenter(int serverId, const std::string& roleId) = 0;
    virtual void SubmitUserConfig(const std::vector<std::string>& values) = 0;
    virtual void DownloadGame(const std::string& url, const std::string& fileName) = 0;
    virtual std::string GetBundleID() const = 0;
    virtual std::string GetPackageName() const = 0;

    // These three have defaults, so a channel overrides just what differs.
    virtual bool IsInternalChannel() const { return false; }
    virtual void DataTrackInit() {}
    virtual bool IsStoreChannel() const { return false; }
};

}  // namespace game
