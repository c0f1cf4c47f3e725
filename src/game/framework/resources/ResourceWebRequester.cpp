/*
 * Start() begins a network request but leaves a local address alone; Advance() then reads the file
 * in one call, or polls until the reply is there.
 */
#include "game/framework/resources/ResourceWebRequester.h"

#include <filesystem>

namespace game {

void ResourceWebRequester::Start() {
    if (IsLocal()) return;
    request = Platform::Current().network->BeginGet(url);
    // Over at once, so that Advance() returns before it would poll a null request.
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
    file = engine::PackedFile::Open(path);
    if (!failure && file) {
        bytes.resize(size);
        if (file->ReadAt(0, bytes.data(), bytes.size()) == size) return;
    }
    // Reached when the size, the opening or a full read failed; partial bytes are dropped with the
    // file.
    bytes.clear();
    file.reset();
    error = "cannot read " + path.string();
}

}  // namespace game
