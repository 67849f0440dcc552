/*
 * Supplies a review service that reports success for both steps without doing anything, and the
 * names of the result codes for logging. The callbacks run inside the call itself, so a caller
 * must be ready for its answer before the request returns.
 */
#include "engine/services/ReviewService.h"

namespace halvorn {

namespace {

class NoStoreReview final : public ReviewService {
public:
    void RequestReviewFlow(std::function<void(ReviewErrorCode)> onRequested) override {
        if (onRequested) onRequested(ReviewErrorCode::NoError);
    }
    void LaunchReviewFlow(std::function<void(ReviewErrorCode)> onLaunched) override {
        if (onLaunched) onLaunched(ReviewErrorCode::NoError);
    }
};

}  // namespace

std::string_view ToString(ReviewErrorCode code) {
    switch (code) {
        case ReviewErrorCode::NoError:
            return "NoError";
        case ReviewErrorCode::ServiceUnavailable:
            return "ServiceUnavailable";
        case ReviewErrorCode::NoConnection:
            return "NoConnection";
        case ReviewErrorCode::InvalidRequest:
            return "InvalidRequest";
        case ReviewErrorCode::InternalError:
            return "InternalError";
    }
    // Reached when the enum holds a number outside its named values, for instance after a cast.
    return "Unknown";
}

ReviewService& ReviewService::Fallback() {
    // Built on first use and kept until the program ends, so the returned reference stays valid
    // for callers.
    static NoStoreReview service;
    return service;
}

}  // namespace halvorn
