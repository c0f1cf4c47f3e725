/*
 * Runs CurlNetwork against a LoopbackServer that sends canned replies, through both the blocking
 * Get and the polled BeginGet. The test of lazy loading must run before any other request in the
 * process, since it expects libcurl to be absent; GoogleTest keeps the order of definition unless
 * told to shuffle.
 */
#include "host/network/CurlNetwork.h"

#include <dlfcn.h>
#include <gmock/gmock.h>

#include <thread>

#include "support/LoopbackServer.h"

namespace host {
namespace {

using engine::HttpReply;
using engine::LoopbackServer;
using engine::TimeSpan;

const TimeSpan kLimit = TimeSpan::FromSeconds(20);

bool LibcurlIsLoaded() {
    // RTLD_NOLOAD gives a handle only if the library is already loaded. That handle counts as a
    // reference, so it has to be closed again.
    void* const library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_NOLOAD);
    if (library != nullptr) dlclose(library);
    return library != nullptr;
}

TEST(CurlNetwork, LoadsLibcurlOnlyWhenARequestIsMade) {
    CurlNetwork network;
    static_cast<void>(network.GetReachability());
    EXPECT_FALSE(LibcurlIsLoaded());

    LoopbackServer server;
    server.Answer({"HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok"});
    EXPECT_EQ(network.Get(server.url, kLimit).body, "ok");
    EXPECT_TRUE(LibcurlIsLoaded());
}

TEST(CurlNetwork, APolledRequestDoesNotBlockAndBringsHeadersAndBody) {
    LoopbackServer server;
    // The temporary CurlNetwork is gone after this statement, so the request must work without it.
    const auto request = CurlNetwork().BeginGet(server.url);
    // Nothing has been answered yet, so a Poll that waited for the reply would hang here.
    EXPECT_FALSE(request->Poll());

    server.Answer(
        {"HTTP/1.1 200 OK\r\nDate: Fri, 01 May 2026 10:00:00 GMT\r\nContent-Length: 5\r\n\r\nhello"});
    std::optional<HttpReply> reply;
    while (!(reply = request->Poll())) std::this_thread::yield();
    EXPECT_EQ(reply->error, "");
    EXPECT_EQ(reply->body, "hello");
    EXPECT_THAT(reply->headers, testing::Contains(testing::Pair("Date", "Fri, 01 May 2026 10:00:00 GMT")));
}

TEST(CurlNetwork, AnythingButAWholeGoodReplyIsAnError) {
    // A bad status, a body of 9 bytes where 50 were announced, and a redirect to a local file,
    // which must not be read.
    for (const char* reply : {"HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n",
                              "HTTP/1.1 200 OK\r\nContent-Length: 50\r\n\r\ncut short",
                              "HTTP/1.1 302 Found\r\nLocation: file:///proc/self/status\r\n\r\n"}) {
        LoopbackServer server;
        server.Answer({reply});
        EXPECT_NE(CurlNetwork().Get(server.url, kLimit).error, "") << reply;
    }
    for (const char* url : {"", "file:///proc/self/status"})
        EXPECT_NE(CurlNetwork().Get(url, kLimit).error, "") << url;
}

TEST(CurlNetwork, ASilentServerIsGivenUpAtTheLimit) {
    // Answer is never called, so only the limit can end the request.
    const LoopbackServer server;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_NE(CurlNetwork().Get(server.url, TimeSpan{100}).error, "");
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
}

}  // namespace
}  // namespace host
