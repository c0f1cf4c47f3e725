/*
 * Gives the version text that FORECOURT_VERSION holds at compile time.
 */
#include "host/Version.h"

namespace host {

std::string Version() {
    return FORECOURT_VERSION;
}

}  // namespace host
