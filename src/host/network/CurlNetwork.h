#pragma once

#include "engine/platform/Platform.h"

namespace host {

/// HTTP and HTTPS through libcurl, on the calling thread. A status of 400 or more is a failure.
class CurlNetwork final : public engine::Network {
public:
    engine::Reachability GetReachability() const override;
    std::unique_ptr<engine::HttpRequest> BeginGet(const std::string& url) override;
    engine::HttpReply Get(const std::string& url, engine::TimeSpan limit) override;
};

}  // namespace host
