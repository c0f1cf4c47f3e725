#include "host/platform/CleanPages.h"

#include <charconv>
#include <fstream>
#include <sstream>
#include <string>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace host {
namespace {

std::string_view Field(std::string_view& line) {
    const std::size_t start = line.find_first_not_of(' ');
    if (start == std::string_view::npos) return line = {};
    line.remove_prefix(start);
    const std::size_t end = std::min(line.find(' '), line.size());
    const std::string_view field = line.substr(0, end);
    line.remove_prefix(end);
    return field;
}

std::uintptr_t Hex(std::string_view text) {
    std::uintptr_t value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value, 16);
    return value;
}

/// The kilobytes of a line such as "Private_Dirty:     12 kB", as bytes.
std::size_t Kilobytes(std::string_view line) {
    Field(line);
    const std::string_view number = Field(line);
    std::size_t value = 0;
    std::from_chars(number.data(), number.data() + number.size(), value);
    return value << 10;
}

struct Mapping {
    AddressSpan span;
    bool fileOwn = false;  ///< Private, not writable, from a file.
    bool changed = false;  ///< Some of its pages are no longer the file's own, or are locked.

    bool Clean() const { return fileOwn && !changed && span.resident > 0; }
};

}  // namespace

std::vector<AddressSpan> CleanFileSpans(std::string_view smaps) {
    std::vector<AddressSpan> spans;
    Mapping mapping;
    while (!smaps.empty()) {
        const std::size_t end = std::min(smaps.find('\n'), smaps.size());
        std::string_view line = smaps.substr(0, end);
        smaps.remove_prefix(std::min(end + 1, smaps.size()));
        const std::size_t colon = line.find(':');
        const std::size_t space = line.find(' ');
        if (colon != std::string_view::npos && colon < space) {
            // A line of the mapping's figures, such as "Rss:  120 kB".
            const std::string_view name = line.substr(0, colon);
            if (name == "Rss") {
                mapping.span.resident = Kilobytes(line);
            } else if (name == "Private_Dirty" || name == "Shared_Dirty" || name == "Anonymous" ||
                       name == "Locked" || name == "Swap") {
                mapping.changed = mapping.changed || Kilobytes(line) > 0;
            }
            continue;
        }
        // A mapping's first line: "begin-end perms offset device inode path".
        if (mapping.Clean()) spans.push_back(mapping.span);
        mapping = {};
        const std::string_view range = Field(line);
        const std::string_view perms = Field(line);
        Field(line);
        Field(line);
        const std::string_view inode = Field(line);
        const std::string_view path = Field(line);
        const std::size_t dash = range.find('-');
        if (dash == std::string_view::npos || perms.size() < 4) continue;
        mapping.span.begin = Hex(range.substr(0, dash));
        mapping.span.end = Hex(range.substr(dash + 1));
        mapping.fileOwn = perms[1] != 'w' && perms[3] == 'p' && inode != "0" && path.starts_with('/');
    }
    if (mapping.Clean()) spans.push_back(mapping.span);
    return spans;
}

std::size_t LetGoOfCleanFilePages() {
#if defined(__linux__)
    std::ostringstream text;
    text << std::ifstream("/proc/self/smaps").rdbuf();
    std::size_t bytes = 0;
    for (const AddressSpan& span : CleanFileSpans(text.str())) {
        // The pages are read again from the file, as it is, when they are next touched.
        if (madvise(reinterpret_cast<void*>(span.begin), span.end - span.begin, MADV_DONTNEED) == 0)
            bytes += span.resident;
    }
    return bytes;
#else
    return 0;
#endif
}

}  // namespace host
