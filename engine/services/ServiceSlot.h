#pragma once

namespace halvorn {

// The one installed implementation of a platform service (haptics, analytics, adverts, audio). Until
// something is installed, `Interface::Fallback()` answers: a device that does nothing on a desktop
// without the hardware, headless runs and tests. The app installs the real ones at start; a test installs
// a recording or scripted one for its own length with ScopedService.
//
// Process-wide because the devices are: a machine has one rumble motor, one advert SDK, one audio
// output, whatever the number of worlds, and every engine module reaches them without a world at hand.
// Worlds stay apart because a service keeps no game state: what a world decides (the haptics switch,
// which advert reward is pending, the remote tuning) lives in that world's modules.
template <class Interface>
class ServiceSlot {
public:
    static Interface& Get() { return _installed != nullptr ? *_installed : Interface::Fallback(); }
    // Installs `service` (nullptr: the fallback again) and hands back the one it replaces.
    static Interface* Install(Interface* service) {
        Interface* replaced = _installed;
        _installed = service;
        return replaced;
    }

private:
    inline static Interface* _installed = nullptr;
};

template <class Interface>
class ScopedService {
public:
    explicit ScopedService(Interface& service) : _replaced(ServiceSlot<Interface>::Install(&service)) {}
    ~ScopedService() { ServiceSlot<Interface>::Install(_replaced); }
    ScopedService(const ScopedService&) = delete;
    ScopedService& operator=(const ScopedService&) = delete;

private:
    Interface* _replaced;
};

}  // namespace halvorn
