#include <gtest/gtest.h>

#include <vector>

#include "engine/services/ReviewService.h"

namespace halvorn {
namespace {

// What the store answers to a launch, after a request that ended with `requestError`.
ReviewErrorCode LaunchAfterRequest(ReviewErrorCode requestError, ReviewErrorCode launchError) {
    ScriptedReviewService store;
    store.RequestError = requestError;
    store.LaunchError = launchError;
    std::vector<ReviewErrorCode> answers;
    store.RequestReviewFlow([&](ReviewErrorCode code) { answers.push_back(code); });
    store.AnswerPending();
    store.LaunchReviewFlow([&](ReviewErrorCode code) { answers.push_back(code); });
    EXPECT_EQ(answers.size(), 1u) << "the launch answered before it was given";
    store.AnswerPending();
    EXPECT_EQ(answers.front(), requestError);
    return answers.size() == 2 ? answers.back() : ReviewErrorCode::NoError;
}

TEST(ScriptedReviewService, LaunchesOnlyAFlowItHandedOut) {
    EXPECT_EQ(LaunchAfterRequest(ReviewErrorCode::NoError, ReviewErrorCode::NoError),
              ReviewErrorCode::NoError);
    EXPECT_EQ(LaunchAfterRequest(ReviewErrorCode::NoError, ReviewErrorCode::InternalError),
              ReviewErrorCode::InternalError);
    EXPECT_EQ(LaunchAfterRequest(ReviewErrorCode::NoConnection, ReviewErrorCode::NoError),
              ReviewErrorCode::InvalidRequest);
}

TEST(ScriptedReviewService, AFlowIsLaunchedOnce) {
    ScriptedReviewService store;
    std::vector<ReviewErrorCode> launches;
    store.RequestReviewFlow(nullptr);
    store.LaunchReviewFlow([&](ReviewErrorCode code) { launches.push_back(code); });
    store.LaunchReviewFlow([&](ReviewErrorCode code) { launches.push_back(code); });
    store.AnswerPending();
    EXPECT_EQ(launches,
              (std::vector<ReviewErrorCode>{ReviewErrorCode::NoError, ReviewErrorCode::InvalidRequest}));
    EXPECT_EQ(store.Launched, 1);
}

TEST(ReviewErrorCode, IsLoggedByItsName) {
    EXPECT_EQ(ToString(ReviewErrorCode::ServiceUnavailable), "ServiceUnavailable");
    EXPECT_EQ(ToString(ReviewErrorCode::NoConnection), "NoConnection");
    EXPECT_EQ(ToString(ReviewErrorCode::InvalidRequest), "InvalidRequest");
    EXPECT_EQ(ToString(ReviewErrorCode::InternalError), "InternalError");
}

}  // namespace
}  // namespace halvorn
