#include "engine/services/SocialSdk.h"

namespace halvorn {

namespace {

class DesktopSocialSdk final : public SocialSdk {
public:
    bool IsInitialized() const override { return _initialized; }
    void Initialize(std::function<void()> onInitialized, std::function<void(bool)>) override {
        _initialized = true;
        if (onInitialized) onInitialized();
    }
    void ActivateApp() override {}

private:
    bool _initialized = false;
};

}  // namespace

SocialSdk& SocialSdk::Fallback() {
    static DesktopSocialSdk sdk;
    return sdk;
}

}  // namespace halvorn
