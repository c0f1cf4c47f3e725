#pragma once

#include <exception>
#include <string_view>

#include "engine/core/Callback.h"

namespace engine {

/// Records a programming or content error. The player plays on; tests and the driver fail on it.
void ReportFault(const Object* source, std::string_view what);

/// Runs `call`. An exception is reported under the name of `source` and ends only that call.
template <class F>
void Guarded(const Object* source, F&& call) {
    try {
        call();
    } catch (const std::exception& error) {
        ReportFault(source, error.what());
    }
}

/// Runs a callback the way the engine does: guarded, under its owner's name.
template <class... Args, class... Values>
void CallGuarded(const Callback<Args...>& callback, Values&&... values) {
    Guarded(callback.Owner().Get(), [&] { callback(std::forward<Values>(values)...); });
}

}  // namespace engine
