#include "engine/core/Fault.h"

#include <fmt/format.h>

#include "engine/World.h"

namespace engine {

void ReportFault(const Object* source, std::string_view what) {
    // A fault in a tick repeats thirty times a second: neither the log nor the list may grow with it.
    constexpr std::size_t kMostReports = 200;

    const std::string report =
        source != nullptr ? fmt::format("{}: {}", source->Describe(), what) : std::string(what);
    if (World::Exists()) {
        auto& faults = World::Current().faults;
        if (faults.size() >= kMostReports || (!faults.empty() && faults.back() == report)) return;
        faults.push_back(report);
    }
    fmt::print(stderr, "fault: {}\n", report);
}

}  // namespace engine
