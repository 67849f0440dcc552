#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/services/AdWrapper.h"

namespace halvorn {

// How the scripted mediation answers one request: whether a video is there, how it ends, and how many
// real seconds after the show its result arrives.
struct ScriptedAdAnswer {
    bool Available = true;
    RewardedAdResult Result = RewardedAdResult::Finished;
    float DelaySeconds = 0;
};

// A mediation that answers from a script, for tests and automated play. A request starts when the
// availability is asked and takes the next scripted answer, or DefaultAnswer once the script is used
// up; showing without asking first takes one too. Nothing is raised inside a call: readiness, revenue,
// results and closings all wait for DeliverCallbacks, at the earliest the next one, as a real mediation
// answers frames later. A video that plays (finished or skipped) pays its revenue as it starts and
// closes with its result; one that fails to play pays nothing and never opens, so it has no closing.
class ScriptedAdWrapper : public AdWrapper {
public:
    ScriptedAdAnswer DefaultAnswer;
    float ReadyDelaySeconds = 0;
    std::string NetworkName = "ScriptedNetwork";
    std::string Placement;

    int InitializeCount = 0;
    int ShownCount = 0;
    int ResultCount = 0;

    void Script(ScriptedAdAnswer answer) { _script.push_back(answer); }
    size_t ScriptedAnswersLeft() const { return _script.size(); }
    // Events waiting for their time.
    size_t PendingCount() const { return _due.size(); }
    bool IsReady() const { return _isReady; }
    const AdConfiguration& Configuration() const { return _configuration; }

    // A new start forgets what the last one had in flight.
    void Initialize(AdConfiguration configuration) override;
    bool IsRewardedAvailable() override;
    void ShowRewarded() override;
    void DeliverCallbacks(float elapsedSeconds) override;

private:
    ScriptedAdAnswer NextAnswer();
    void At(double delaySeconds, std::function<void()> raise);

    AdConfiguration _configuration;
    bool _isInitialized = false;
    bool _isReady = false;
    std::deque<ScriptedAdAnswer> _script;
    std::optional<ScriptedAdAnswer> _request;
    double _clock = 0;
    // By due time; events due at the same time keep the order they were scheduled in.
    std::multimap<double, std::function<void()>> _due;
};

}  // namespace halvorn
