#pragma once

#include <functional>
#include <utility>

#include "engine/services/ServiceSlot.h"

namespace halvorn {

// The social SDK: started once, then told that the app was activated. While it shows its own screens it
// hides the game, and says so through the visibility callback (false: hidden, true: shown again).
// Callbacks come on the main thread.
class SocialSdk {
public:
    virtual ~SocialSdk() = default;
    virtual bool IsInitialized() const = 0;
    // onInitialized runs once when the start-up has ended, successful or not (ask IsInitialized).
    virtual void Initialize(std::function<void()> onInitialized,
                            std::function<void(bool shown)> onVisibility) = 0;
    virtual void ActivateApp() = 0;

    // Starts at once and never hides the game: the desktop has no social SDK.
    static SocialSdk& Fallback();
};

using Social = ServiceSlot<SocialSdk>;

// Holds the start-up until the test finishes it (successfully or not), lets the test hide and show the
// game, and counts activations.
class ScriptedSocialSdk : public SocialSdk {
public:
    bool Initialized = false;
    int Initializations = 0;
    int Activations = 0;

    bool IsInitialized() const override { return Initialized; }
    void Initialize(std::function<void()> onInitialized,
                    std::function<void(bool shown)> onVisibility) override {
        ++Initializations;
        _onInitialized = std::move(onInitialized);
        _onVisibility = std::move(onVisibility);
    }
    void ActivateApp() override { ++Activations; }

    void FinishInitialization(bool succeeded) {
        Initialized = succeeded;
        if (auto onInitialized = std::exchange(_onInitialized, nullptr)) onInitialized();
    }
    void SetGameShown(bool shown) {
        if (_onVisibility) _onVisibility(shown);
    }

private:
    std::function<void()> _onInitialized;
    std::function<void(bool)> _onVisibility;
};

}  // namespace halvorn
