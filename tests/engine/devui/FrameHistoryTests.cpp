/*
 * Checks that a frame history of fixed capacity drops its oldest frames and that its averages and
 * worst values cover just the frames still held.
 */
#if HALVORN_DEV_FEATURES

#include <gtest/gtest.h>

#include "engine/devui/FrameHistory.h"

namespace halvorn {
namespace {

TEST(FrameHistory, SummarisesTheFramesItKeeps) {
    FrameHistory history(3);
    EXPECT_EQ(history.Summarise().Worst.SimMs, 0.0f);
    history.Push({50.0f, 50.0f, 999});  // pushed out by the three below
    history.Push({2.0f, 4.0f, 10});
    history.Push({4.0f, 1.0f, 30});
    history.Push({6.0f, 1.0f, 20});

    ASSERT_EQ(history.Frames().Size(), 3u);
    EXPECT_EQ(history.Frames().At(0).SimMs, 2.0f);
    EXPECT_EQ(history.Frames().Newest().SimMs, 6.0f);
    // The average is (2 + 4 + 6) / 3 = 4 for SimMs and (4 + 1 + 1) / 3 = 2 for RenderMs. Worst is
    // taken field by field, so its three values come from three different frames.
    const FrameHistory::Summary summary = history.Summarise();
    EXPECT_FLOAT_EQ(summary.Average.SimMs, 4.0f);
    EXPECT_FLOAT_EQ(summary.Average.RenderMs, 2.0f);
    EXPECT_EQ(summary.Average.DrawCalls, 20);
    EXPECT_EQ(summary.Worst.SimMs, 6.0f);
    EXPECT_EQ(summary.Worst.RenderMs, 4.0f);
    EXPECT_EQ(summary.Worst.DrawCalls, 30);
}

}  // namespace
}  // namespace halvorn

#endif
