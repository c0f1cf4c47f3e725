#include "pack/core/SourceError.h"

namespace pack {
namespace {

/// The engine begins its own messages with an element's origin.
bool NamesPlace(std::string_view message) {
    return message.substr(0, message.find(' ')).find(".xml:") != std::string_view::npos;
}

}  // namespace

SourceError::SourceError(const std::string& origin, const std::string& what)
    : std::runtime_error(NamesPlace(what) ? what : origin + ": " + what) {}

void Problems::Add(const SourceError& error) {
    const std::scoped_lock lock(guard);
    messages.emplace(error.what());
}

}  // namespace pack
