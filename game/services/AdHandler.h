#pragma once

#include <functional>

namespace halvorn {

// The single entry for rewarded videos. A request whose video cannot be shown now does nothing: no
// video, no reward, and the requester may ask again. A newer request replaces a pending one, and a
// reward is paid at most once. Rewards run on the main thread, maybe frames later, so a reward that
// touches a scene object must check that the object still exists.
class AdHandler {
public:
    static void ShowRewarded(std::function<void()> rewardAction);
};

}  // namespace halvorn
