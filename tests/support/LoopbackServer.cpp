/*
 * Serves prepared replies over a real socket from a background thread. The constructor already
 * listens, so a client can connect before Answer starts the thread that accepts.
 */
#include "support/LoopbackServer.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace engine {

LoopbackServer::LoopbackServer() : listener(socket(AF_INET, SOCK_STREAM, 0)) {
    setenv("no_proxy", "*", 1);
    // The port stays zero, so the system picks a free one, which getsockname then reads back for
    // the address.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    EXPECT_TRUE(bind(listener, generic, size) == 0 && listen(listener, 4) == 0);
    getsockname(listener, generic, &size);
    url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/";
}

LoopbackServer::~LoopbackServer() {
    // Wakes a thread still waiting in accept, so that the join can end; the socket is closed only
    // after its last use there.
    shutdown(listener, SHUT_RDWR);
    if (thread.joinable()) thread.join();
    close(listener);
}

std::string LoopbackServer::Ok(const std::string& body) {
    return "HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\n\r\n" + body;
}

void LoopbackServer::Answer(std::vector<std::string> replies) {
    thread = std::thread([this, replies = std::move(replies)] {
        for (const std::string& reply : replies) {
            const int client = accept(listener, nullptr, nullptr);
            char request[4096];
            if (recv(client, request, sizeof request, 0) > 0)
                send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
            close(client);
        }
    });
}

}  // namespace engine
