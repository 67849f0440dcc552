/*
 * Plays an ad wrapper from a script, on a clock that moves when DeliverCallbacks is called.
 * Initialize and ShowRewarded raise no events themselves: they queue them through At, and
 * DeliverCallbacks raises those that have come due. The script is used up one answer at a time, by
 * availability checks as well as by shows.
 */
#include "engine/services/ScriptedAdWrapper.h"

#include <utility>
#include <vector>

namespace halvorn {

void ScriptedAdWrapper::Initialize(AdConfiguration configuration) {
    ++InitializeCount;
    _configuration = std::move(configuration);
    _isInitialized = true;
    _isReady = false;
    _request.reset();
    // Drops events queued before a repeated initialisation. The clock may run on, since At counts
    // delays from its current value.
    _due.clear();
    At(ReadyDelaySeconds, [this] {
        _isReady = true;
        OnReady.Invoke();
    });
}

bool ScriptedAdWrapper::IsRewardedAvailable() {
    if (!_isReady) return false;
    // Each check while ready takes a new answer and replaces the one held; two checks before a
    // show use up two scripted answers.
    _request = NextAnswer();
    return _request->Available;
}

void ScriptedAdWrapper::ShowRewarded() {
    if (!_isReady) return;
    // A show uses the answer of the latest check, so it matches what the caller was told; without
    // a check it takes the next one.
    const ScriptedAdAnswer answer = _request ? *_request : NextAnswer();
    _request.reset();
    if (!answer.Available) return;
    ++ShownCount;
    const RewardedAdResult result = answer.Result;
    if (result != RewardedAdResult::Failed) {
        AdRevenuePaid paid{
            NetworkName,
            _configuration.RewardedAdUnitIds.empty() ? std::string()
                                                     : _configuration.RewardedAdUnitIds.front(),
            Placement, std::string(REWARDED_VIDEO_FORMAT), _configuration.RewardedVideoRevenue};
        At(0, [this, paid = std::move(paid)] { OnRevenuePaid.Invoke(paid); });
    }
    At(answer.DelaySeconds, [this, result] {
        ++ResultCount;
        OnRewardedResult.Invoke(result);
        if (result != RewardedAdResult::Failed) OnRewardedClosed.Invoke();
    });
}

void ScriptedAdWrapper::DeliverCallbacks(float elapsedSeconds) {
    if (!_isInitialized) return;
    _clock += elapsedSeconds > 0 ? elapsedSeconds : 0;
    // Taken out first: what they raise may schedule more, which waits for the next delivery.
    std::vector<std::function<void()>> due;
    // upper_bound includes events due exactly now: at clock 2.0, one due at 2.0 is raised and one
    // due at 2.5 stays.
    const auto end = _due.upper_bound(_clock);
    for (auto it = _due.begin(); it != end; ++it) due.push_back(std::move(it->second));
    _due.erase(_due.begin(), end);
    for (const std::function<void()>& raise : due) raise();
}

ScriptedAdAnswer ScriptedAdWrapper::NextAnswer() {
    if (_script.empty()) return DefaultAnswer;
    const ScriptedAdAnswer answer = _script.front();
    _script.pop_front();
    return answer;
}

void ScriptedAdWrapper::At(double delaySeconds, std::function<void()> raise) {
    // A negative delay counts as zero, and even then the event waits for the next delivery.
    const double due = _clock + (delaySeconds > 0 ? delaySeconds : 0);
    _due.emplace(due, std::move(raise));
}

}  // namespace halvorn
