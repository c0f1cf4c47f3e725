#include "host/network/CurlNetwork.h"

#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

namespace host {
namespace {

using engine::HttpReply;
using engine::TimeSpan;

/// Listens on the loopback address, and says nothing until it is told what to answer.
class Server {
public:
    Server() {
        setenv("no_proxy", "*", 1);
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        socklen_t size = sizeof address;
        EXPECT_TRUE(bind(listener, generic, size) == 0 && listen(listener, 4) == 0);
        getsockname(listener, generic, &size);
        url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/";
    }
    ~Server() {
        shutdown(listener, SHUT_RDWR);
        if (thread.joinable()) thread.join();
        close(listener);
    }

    void Answer(std::string reply) {
        thread = std::thread([this, reply] {
            const int client = accept(listener, nullptr, nullptr);
            char request[4096];
            if (recv(client, request, sizeof request, 0) > 0)
                send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
            close(client);
        });
    }

    std::string url;

private:
    int listener = socket(AF_INET, SOCK_STREAM, 0);
    std::thread thread;
};

const TimeSpan kLimit = TimeSpan::FromSeconds(20);

TEST(CurlNetwork, APolledRequestDoesNotBlockAndBringsHeadersAndBody) {
    Server server;
    const auto request = CurlNetwork().BeginGet(server.url);
    EXPECT_FALSE(request->Poll());

    server.Answer("HTTP/1.1 200 OK\r\nDate: Fri, 01 May 2026 10:00:00 GMT\r\nContent-Length: 5\r\n\r\nhello");
    std::optional<HttpReply> reply;
    while (!(reply = request->Poll())) std::this_thread::yield();
    EXPECT_EQ(reply->error, "");
    EXPECT_EQ(reply->body, "hello");
    EXPECT_THAT(reply->headers, testing::Contains(testing::Pair("Date", "Fri, 01 May 2026 10:00:00 GMT")));
}

TEST(CurlNetwork, AnythingButAWholeGoodReplyIsAnError) {
    for (const char* reply : {"HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n",
                              "HTTP/1.1 200 OK\r\nContent-Length: 50\r\n\r\ncut short",
                              "HTTP/1.1 302 Found\r\nLocation: file:///proc/self/status\r\n\r\n"}) {
        Server server;
        server.Answer(reply);
        EXPECT_NE(CurlNetwork().Get(server.url, kLimit).error, "") << reply;
    }
    for (const char* url : {"", "file:///proc/self/status"})
        EXPECT_NE(CurlNetwork().Get(url, kLimit).error, "") << url;
}

TEST(CurlNetwork, ASilentServerIsGivenUpAtTheLimit) {
    const Server server;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_NE(CurlNetwork().Get(server.url, TimeSpan{100}).error, "");
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
}

}  // namespace
}  // namespace host
