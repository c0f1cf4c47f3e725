#include "engine/core/Object.h"

#include <boost/core/demangle.hpp>
#include <stdexcept>

namespace engine {

// Out of line, where the compiler cannot mistake the counting for a use after free.
[[gnu::noinline]] void detail::Free(Liveness* liveness) {
    delete liveness;
}

void detail::ThrowEmptyRef(const std::type_info& pointerType, bool destroyed) {
    std::string type = TypeName(pointerType);
    type.pop_back();  // The asterisk.
    throw std::logic_error(
        (destroyed ? "followed a handle to a destroyed " : "followed an empty handle to ") + type);
}

std::string TypeName(const std::type_info& type) {
    const std::string name = boost::core::demangle(type.name());
    const auto scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

Object::~Object() {
    liveness->alive = false;
    detail::Release(liveness);
}

std::string Object::Describe() const {
    return TypeName(typeid(*this));
}

}  // namespace engine
