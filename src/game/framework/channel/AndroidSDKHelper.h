#pragma once

#include "engine/platform/Platform.h"
#include "game/Prelude.h"

namespace game::AndroidSDKHelper {

/// Calls a method of the phone's host activity, if there is one. The caller learns nothing of the outcome.
inline void FuncCall(std::string_view method, const std::vector<std::string>& arguments = {}) {
    try {
        Platform::Current().application->CallHost(method, arguments);
    } catch (const std::exception&) {
        // An activity that lacks the method is as good as none.
    }
}

}  // namespace game::AndroidSDKHelper
