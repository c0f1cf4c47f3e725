#include <CLI/CLI.hpp>

#include "host/Version.h"

int main(int argc, char** argv) {
    CLI::App app{"Forecourt: an idle game about running a car-service business.", "forecourt"};
    app.set_version_flag("--version", "Forecourt " + host::Version());
    CLI11_PARSE(app, argc, argv);
    return 0;
}
