#include "host/window/Window.h"

#include <gmock/gmock.h>
#include <stdlib.h>

#include <string>
#include <utility>
#include <vector>

namespace host {
namespace {

/// Names a display, or none, for as long as it lives.
class NamedDisplay {
public:
    explicit NamedDisplay(const char* name) {
        for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"}) {
            if (const char* value = getenv(variable)) kept.emplace_back(variable, value);
            unsetenv(variable);
        }
        if (name != nullptr) setenv("DISPLAY", name, 1);
    }
    ~NamedDisplay() {
        unsetenv("DISPLAY");
        for (const auto& [variable, value] : kept) setenv(variable.c_str(), value.c_str(), 1);
    }

private:
    std::vector<std::pair<std::string, std::string>> kept;
};

TEST(Window, ReachesADisplayThatClosesItsFirstConnections) {
    struct Case {
        const char* display;
        int refusals;
        bool reached;
        int attempts;
    };
    const Case cases[] = {
        {":7", 0, true, 1},
        {":7", 3, true, 4},
        {":7", 1000, false, 10},  // A display that is not there is given up soon.
        {nullptr, 1, false, 1},   // Without a display there is nothing to wait for.
    };
    for (const Case& c : cases) {
        const NamedDisplay named(c.display);
        int attempts = 0;
        EXPECT_EQ(ReachDisplay([&] { return ++attempts > c.refusals; }), c.reached);
        EXPECT_EQ(attempts, c.attempts) << (c.display ? c.display : "no display") << ", " << c.refusals;
    }
}

}  // namespace
}  // namespace host
