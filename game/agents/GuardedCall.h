#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace halvorn {

// Runs game code that is called from an engine hook. The game throws nothing of its own, but a library
// underneath may; an error that escaped here would unwind through the frame, so it is written to the
// development log (what ran, and on which object) and the frame carries on.
template <class F>
void GuardedCall(std::string_view what, const GameObject* context, F&& call) {
    try {
        call();
    } catch (const std::exception& error) {
        Log::Error(std::string(what) + " failed: " + error.what(), context ? context->Name() : std::string());
    } catch (...) {
        Log::Error(std::string(what) + " failed with an unknown error",
                   context ? context->Name() : std::string());
    }
}

}  // namespace halvorn
