#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace host {

/// A stretch of the program's addresses, from `begin` up to `end`.
struct AddressSpan {
    std::uintptr_t begin = 0;
    std::uintptr_t end = 0;
    std::size_t resident = 0;  ///< Bytes of it that were resident when the map was read.

    bool operator==(const AddressSpan&) const = default;
};

/// The mappings of `smaps` (the text of a process's /proc/PID/smaps) whose resident pages are all a file's
/// own, as the file holds them: mapped privately and not writable, from a file, with none of their pages
/// changed, copied or locked. Code and read-only data of the program and its libraries are such, and so
/// are the pages that the kernel maps beside each one touched, whether or not they are ever used.
std::vector<AddressSpan> CleanFileSpans(std::string_view smaps);

/// Lets go of the resident pages of the program's own mappings that `CleanFileSpans` gives. A page is read
/// again from its file when it is next touched (from the system's cache, which they mostly stay in), so
/// only the code and data that run from now on come back: the shader compiler's, for instance, runs in
/// full only while the first programs are built. Gives the bytes let go of.
std::size_t LetGoOfCleanFilePages();

}  // namespace host
