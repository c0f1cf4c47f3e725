#include "host/network/CurlNetwork.h"

#include <curl/curl.h>
#include <ifaddrs.h>
#include <net/if.h>

namespace host {
using engine::HttpReply;
namespace {

constexpr long kStallSeconds = 30;
constexpr long kMostRedirects = 5;
constexpr long kFirstErrorStatus = 400;

/// One GET, which collects its reply while libcurl works on it.
class Transfer {
public:
    explicit Transfer(const std::string& url) {
        curl_easy_setopt(Handle(), CURLOPT_URL, url.c_str());
        curl_easy_setopt(Handle(), CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(Handle(), CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(Handle(), CURLOPT_MAXREDIRS, kMostRedirects);
        curl_easy_setopt(Handle(), CURLOPT_CONNECTTIMEOUT, kStallSeconds);
        curl_easy_setopt(Handle(), CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(Handle(), CURLOPT_LOW_SPEED_TIME, kStallSeconds);
        curl_easy_setopt(Handle(), CURLOPT_NOSIGNAL, 1L);
        // Otherwise giving up waits for a name lookup that hangs.
        curl_easy_setopt(Handle(), CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(Handle(), CURLOPT_WRITEFUNCTION, &Append);
        curl_easy_setopt(Handle(), CURLOPT_WRITEDATA, &body);
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    CURL* Handle() const { return handle.get(); }

    HttpReply Finish(CURLcode result) {
        if (result != CURLE_OK) return {.error = curl_easy_strerror(result)};

        HttpReply reply{.body = std::move(body)};
        curl_header* header = nullptr;
        while ((header = curl_easy_nextheader(Handle(), CURLH_HEADER, -1, header)) != nullptr) {
            reply.headers.emplace_back(header->name, header->value);
        }
        long status = 0;
        curl_easy_getinfo(Handle(), CURLINFO_RESPONSE_CODE, &status);
        if (status >= kFirstErrorStatus) reply.error = "HTTP status " + std::to_string(status);
        return reply;
    }

private:
    static std::size_t Append(char* bytes, std::size_t size, std::size_t count, void* body) {
        static_cast<std::string*>(body)->append(bytes, size * count);
        return size * count;
    }

    std::unique_ptr<CURL, void (*)(CURL*)> handle{curl_easy_init(), &curl_easy_cleanup};
    std::string body;
};

class PolledRequest final : public engine::HttpRequest {
public:
    explicit PolledRequest(const std::string& url) : transfer(url) {
        curl_multi_add_handle(multi.get(), transfer.Handle());
    }
    ~PolledRequest() override { curl_multi_remove_handle(multi.get(), transfer.Handle()); }

    std::optional<HttpReply> Poll() override {
        if (reply) return reply;
        int ignored = 0;
        if (const CURLMcode result = curl_multi_perform(multi.get(), &ignored); result != CURLM_OK) {
            reply = {.error = curl_multi_strerror(result)};
        } else if (const CURLMsg* done = curl_multi_info_read(multi.get(), &ignored)) {
            reply = transfer.Finish(done->data.result);
        }
        return reply;
    }

private:
    Transfer transfer;
    std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> multi{curl_multi_init(), &curl_multi_cleanup};
    std::optional<HttpReply> reply;
};

bool LeadsOutside(const ifaddrs& interface) {
    if (interface.ifa_addr == nullptr) return false;
    const int family = interface.ifa_addr->sa_family;
    return (family == AF_INET || family == AF_INET6) && (interface.ifa_flags & IFF_RUNNING) != 0 &&
           (interface.ifa_flags & IFF_LOOPBACK) == 0;
}

}  // namespace

engine::Reachability CurlNetwork::GetReachability() const {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return engine::Reachability::None;
    const std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> interfaces(first, &freeifaddrs);
    for (const ifaddrs* interface = first; interface != nullptr; interface = interface->ifa_next) {
        if (LeadsOutside(*interface)) return engine::Reachability::Local;
    }
    return engine::Reachability::None;
}

std::unique_ptr<engine::HttpRequest> CurlNetwork::BeginGet(const std::string& url) {
    return std::make_unique<PolledRequest>(url);
}

HttpReply CurlNetwork::Get(const std::string& url, engine::TimeSpan limit) {
    Transfer transfer(url);
    // To libcurl, 0 means no limit.
    curl_easy_setopt(transfer.Handle(), CURLOPT_TIMEOUT_MS, std::max<long>(limit.milliseconds, 1));
    return transfer.Finish(curl_easy_perform(transfer.Handle()));
}

}  // namespace host
