#include "game/framework/resources/ResourceWebRequester.h"

#include <fstream>

namespace game {

void ResourceWebRequester::Start() {
    if (IsLocal()) return;
    request = Platform::Current().network->BeginGet(url);
    if (!request) {
        error = "New www failed!!!";
        isOver = true;
    }
}

void ResourceWebRequester::Advance() {
    if (isOver) return;
    if (IsLocal()) {
        ReadFile();
        isOver = true;
    } else if (std::optional<HttpReply> reply = request->Poll()) {
        error = std::move(reply->error);
        if (error.empty()) bytes = std::move(reply->body);
        request.reset();
        isOver = true;
    }
}

void ResourceWebRequester::ReadFile() {
    const std::filesystem::path path = url.substr(kFileScheme.size());
    std::error_code failure;
    const std::uintmax_t size = std::filesystem::file_size(path, failure);
    if (!failure) {
        bytes.resize(size);
        if (std::ifstream(path, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size)))
            return;
    }
    bytes.clear();
    error = "cannot read " + path.string();
}

}  // namespace game
