/*
 * Makes GET requests with libcurl, which is loaded at the first one and shared from then on.
 * BeginGet gives a PolledRequest, which moves on only when its Poll is called, whereas Get holds
 * the caller until the transfer ends or its time is up. Both set up the same Transfer and turn its
 * result into a reply with Finish. Without the library, both answer with an error reply.
 * Reachability comes from the system's network interfaces and needs no libcurl.
 */
#include "host/network/CurlNetwork.h"

#include <curl/curl.h>
#include <dlfcn.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <optional>

namespace host {
using engine::HttpReply;
namespace {

// Both the longest wait for a connection and the longest time that a transfer may stand still.
constexpr long kStallSeconds = 30;
constexpr long kMostRedirects = 5;
constexpr long kFirstErrorStatus = 400;
constexpr const char* kNoLibrary = "libcurl cannot be loaded";

/// libcurl's functions that a request uses. The library, and the many that it brings with it for its
/// protocols, keep about 5 MB resident once loaded, and most games never ask the web anything, so it is
/// loaded when the first request is made. It stays loaded: it cannot be unloaded safely.
struct Curl {
    decltype(&curl_easy_init) easy_init;
    decltype(&curl_easy_cleanup) easy_cleanup;
    decltype(&curl_easy_setopt) easy_setopt;
    decltype(&curl_easy_perform) easy_perform;
    decltype(&curl_easy_getinfo) easy_getinfo;
    decltype(&curl_easy_strerror) easy_strerror;
    decltype(&curl_easy_nextheader) easy_nextheader;
    decltype(&curl_multi_init) multi_init;
    decltype(&curl_multi_cleanup) multi_cleanup;
    decltype(&curl_multi_add_handle) multi_add_handle;
    decltype(&curl_multi_remove_handle) multi_remove_handle;
    decltype(&curl_multi_perform) multi_perform;
    decltype(&curl_multi_info_read) multi_info_read;
    decltype(&curl_multi_strerror) multi_strerror;

    /// Null if the library or one of its functions cannot be found.
    static const Curl* Get() {
        // Set up once, even if several threads ask together. A failed load is remembered too, so
        // it is not tried again.
        static const std::optional<Curl> library = Load();
        return library ? &*library : nullptr;
    }

private:
    static std::optional<Curl> Load() {
        void* const handle = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
        if (handle == nullptr) return std::nullopt;
        Curl curl{};
        bool whole = true;
        // Fills one field with the function of that name, cast to the field's own type. A single
        // missing name leaves `whole` false for good.
        const auto find = [&]<class Function>(Function& function, const char* name) {
            function = reinterpret_cast<Function>(dlsym(handle, name));
            whole = whole && function != nullptr;
        };
        find(curl.easy_init, "curl_easy_init");
        find(curl.easy_cleanup, "curl_easy_cleanup");
        find(curl.easy_setopt, "curl_easy_setopt");
        find(curl.easy_perform, "curl_easy_perform");
        find(curl.easy_getinfo, "curl_easy_getinfo");
        find(curl.easy_strerror, "curl_easy_strerror");
        find(curl.easy_nextheader, "curl_easy_nextheader");
        find(curl.multi_init, "curl_multi_init");
        find(curl.multi_cleanup, "curl_multi_cleanup");
        find(curl.multi_add_handle, "curl_multi_add_handle");
        find(curl.multi_remove_handle, "curl_multi_remove_handle");
        find(curl.multi_perform, "curl_multi_perform");
        find(curl.multi_info_read, "curl_multi_info_read");
        find(curl.multi_strerror, "curl_multi_strerror");
        // All or nothing: a library that lacks one of the functions counts as absent, so callers
        // of Get need to check only the one pointer and not each function.
        if (!whole) {
            dlclose(handle);
            return std::nullopt;
        }
        return curl;
    }
};

/// One GET, which collects its reply while libcurl works on it.
class Transfer {
public:
    Transfer(const Curl& curl, const std::string& url) : curl(curl) {
        curl.easy_setopt(Handle(), CURLOPT_URL, url.c_str());
        // libcurl speaks other protocols as well, such as file and FTP, which a URL could
        // otherwise name.
        curl.easy_setopt(Handle(), CURLOPT_PROTOCOLS_STR, "http,https");
        curl.easy_setopt(Handle(), CURLOPT_FOLLOWLOCATION, 1L);
        curl.easy_setopt(Handle(), CURLOPT_MAXREDIRS, kMostRedirects);
        curl.easy_setopt(Handle(), CURLOPT_CONNECTTIMEOUT, kStallSeconds);
        // Together with the next option, gives up once the speed has stayed below one byte a
        // second for 30 seconds. A slow download that still moves may take as long as it needs.
        curl.easy_setopt(Handle(), CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl.easy_setopt(Handle(), CURLOPT_LOW_SPEED_TIME, kStallSeconds);
        // Keeps libcurl from using signals for its timeouts, since a signal acts on the whole
        // process.
        curl.easy_setopt(Handle(), CURLOPT_NOSIGNAL, 1L);
        // Otherwise giving up waits for a name lookup that hangs.
        curl.easy_setopt(Handle(), CURLOPT_QUICK_EXIT, 1L);
        curl.easy_setopt(Handle(), CURLOPT_WRITEFUNCTION, &Append);
        curl.easy_setopt(Handle(), CURLOPT_WRITEDATA, &body);
    }
    // libcurl holds the address of `body`, so a transfer must stay where it was built.
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    CURL* Handle() const { return handle.get(); }

    // To be called once, after the transfer has ended, because it moves the body out. A reply with
    // status 404 gets the error "HTTP status 404" but keeps its body and headers; a transfer that
    // broke off gives the error alone.
    HttpReply Finish(CURLcode result) {
        if (result != CURLE_OK) return {.error = curl.easy_strerror(result)};

        HttpReply reply{.body = std::move(body)};
        curl_header* header = nullptr;
        // The -1 asks for the last response, so the headers of redirects on the way are left out.
        // Each call needs the header before it to find the next, and null ends the list.
        while ((header = curl.easy_nextheader(Handle(), CURLH_HEADER, -1, header)) != nullptr) {
            reply.headers.emplace_back(header->name, header->value);
        }
        long status = 0;
        curl.easy_getinfo(Handle(), CURLINFO_RESPONSE_CODE, &status);
        if (status >= kFirstErrorStatus) reply.error = "HTTP status " + std::to_string(status);
        return reply;
    }

private:
    // Receives the body piece by piece. Returning another number than the bytes offered would make
    // libcurl break off the transfer.
    static std::size_t Append(char* bytes, std::size_t size, std::size_t count, void* body) {
        static_cast<std::string*>(body)->append(bytes, size * count);
        return size * count;
    }

    const Curl& curl;
    // Built from the member `curl`, which must therefore be declared above it.
    std::unique_ptr<CURL, void (*)(CURL*)> handle{curl.easy_init(), curl.easy_cleanup};
    std::string body;
};

// One GET on a multi handle of its own, which lets Poll do the work that is ready and return
// without waiting for the rest.
class PolledRequest final : public engine::HttpRequest {
public:
    PolledRequest(const Curl& curl, const std::string& url) : curl(curl), transfer(curl, url) {
        curl.multi_add_handle(multi.get(), transfer.Handle());
    }
    // The transfer must leave the multi handle before the members clean up either of them.
    ~PolledRequest() override { curl.multi_remove_handle(multi.get(), transfer.Handle()); }

    // Empty while the transfer runs. The multi handle has just one transfer, so the first message
    // from it means that this one has ended. The reply is kept, as the message comes only once,
    // and later polls give it again.
    std::optional<HttpReply> Poll() override {
        if (reply) return reply;
        int ignored = 0;
        if (const CURLMcode result = curl.multi_perform(multi.get(), &ignored); result != CURLM_OK) {
            reply = {.error = curl.multi_strerror(result)};
        } else if (const CURLMsg* done = curl.multi_info_read(multi.get(), &ignored)) {
            reply = transfer.Finish(done->data.result);
        }
        return reply;
    }

private:
    const Curl& curl;
    Transfer transfer;
    std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> multi{curl.multi_init(), curl.multi_cleanup};
    std::optional<HttpReply> reply;
};

/// A request that cannot be made, answered at once.
class RefusedRequest final : public engine::HttpRequest {
public:
    std::optional<HttpReply> Poll() override { return HttpReply{.error = kNoLibrary}; }
};

// True for a running interface with an IPv4 or IPv6 address that is not the loopback. The system
// also lists interfaces without an address, hence the test for null.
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
        // One such interface is enough. Nothing is sent, so this does not tell whether a server
        // can be reached.
        if (LeadsOutside(*interface)) return engine::Reachability::Local;
    }
    return engine::Reachability::None;
}

std::unique_ptr<engine::HttpRequest> CurlNetwork::BeginGet(const std::string& url) {
    const Curl* curl = Curl::Get();
    if (curl == nullptr) return std::make_unique<RefusedRequest>();
    return std::make_unique<PolledRequest>(*curl, url);
}

// Runs on the calling thread and returns when the transfer is over. A limit of 0 or less becomes 1
// millisecond, so it fails almost at once instead of waiting without end.
HttpReply CurlNetwork::Get(const std::string& url, engine::TimeSpan limit) {
    const Curl* curl = Curl::Get();
    if (curl == nullptr) return {.error = kNoLibrary};
    Transfer transfer(*curl, url);
    // To libcurl, 0 means no limit.
    curl->easy_setopt(transfer.Handle(), CURLOPT_TIMEOUT_MS, std::max<long>(limit.milliseconds, 1));
    return transfer.Finish(curl->easy_perform(transfer.Handle()));
}

}  // namespace host
