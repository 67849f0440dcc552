#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/services/ServiceSlot.h"

namespace halvorn {

// How a step of the store's review flow ended. Callers log a failure by the code's name.
enum class ReviewErrorCode : int32_t {
    NoError,
    ServiceUnavailable,
    NoConnection,
    InvalidRequest,
    InternalError
};

std::string_view ToString(ReviewErrorCode code);

// The store's in-app review: first ask for a review flow, then, if that worked, launch it. Each step
// answers once, later, on the main thread.
class ReviewService {
public:
    virtual ~ReviewService() = default;
    // NoError: a flow is ready for LaunchReviewFlow.
    virtual void RequestReviewFlow(std::function<void(ReviewErrorCode)> onRequested) = 0;
    // Launches (and uses up) the flow of the last successful request.
    virtual void LaunchReviewFlow(std::function<void(ReviewErrorCode)> onLaunched) = 0;

    // Both steps succeed at once and nothing is shown: the desktop has no store to review in.
    static ReviewService& Fallback();
};

using StoreReview = ServiceSlot<ReviewService>;

// Holds every answer until the test gives it, fails each step with the scripted code, and refuses (as the
// store does) to launch a flow that was never obtained.
class ScriptedReviewService : public ReviewService {
public:
    ReviewErrorCode RequestError = ReviewErrorCode::NoError;
    ReviewErrorCode LaunchError = ReviewErrorCode::NoError;
    int Requests = 0;
    int Launched = 0;  // flows that reached the player

    void RequestReviewFlow(std::function<void(ReviewErrorCode)> onRequested) override {
        ++Requests;
        _pending.push_back([this, onRequested = std::move(onRequested)] {
            _flowReady = RequestError == ReviewErrorCode::NoError;
            if (onRequested) onRequested(RequestError);
        });
    }
    void LaunchReviewFlow(std::function<void(ReviewErrorCode)> onLaunched) override {
        _pending.push_back([this, onLaunched = std::move(onLaunched)] {
            ReviewErrorCode code = _flowReady ? LaunchError : ReviewErrorCode::InvalidRequest;
            _flowReady = false;
            if (code == ReviewErrorCode::NoError) ++Launched;
            if (onLaunched) onLaunched(code);
        });
    }

    // Gives the answers held so far, in order; answers asked for meanwhile wait for the next call.
    void AnswerPending() {
        std::vector<std::function<void()>> answering;
        answering.swap(_pending);
        for (auto& answer : answering) answer();
    }

private:
    std::vector<std::function<void()>> _pending;
    bool _flowReady = false;
};

}  // namespace halvorn
