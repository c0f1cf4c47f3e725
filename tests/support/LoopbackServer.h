#pragma once

#include <string>
#include <thread>
#include <vector>

namespace engine {

/// Listens on the loopback address, and says nothing until it is told what to answer.
class LoopbackServer {
public:
    LoopbackServer();
    ~LoopbackServer();

    /// A whole, good reply with this body.
    static std::string Ok(const std::string& body);
    /// Answers the next requests with these bytes, one each, whatever they ask for.
    void Answer(std::vector<std::string> replies);

    std::string url;  ///< Ends in a slash.

private:
    int listener;
    std::thread thread;
};

}  // namespace engine
