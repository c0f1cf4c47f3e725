/*
 * Throws the logic_error for a mistyped read, naming the held and wanted types.
 */
#include "game/framework/events/Payload.h"

#include <stdexcept>

namespace game {

void Payload::ThrowMismatch(const std::type_info& wanted) const {
    throw std::logic_error("the event carries " + TypeName(value.type()) + ", not " + TypeName(wanted));
}

}  // namespace game
