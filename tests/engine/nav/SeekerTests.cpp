/*
 * Checks whether and when a Seeker answers a path request, on meshes built from ready geometry
 * instead of colliders. An accepted request only becomes pending; its callback runs on a later
 * frame, after that frame's physics step and before its updates. Record stores answers with a tag
 * and the frame number, so a test can tell which request was answered and when. Tests add the scan
 * first, then make a request, then run Frames to let answers arrive.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/nav/NavModule.h"
#include "engine/nav/NavScan.h"
#include "engine/nav/Seeker.h"
#include "engine/scene/ObjectPool.h"
#include "engine/scene/ObjectTemplate.h"
#include "tests/engine/nav/NavTestAreas.h"
#include "tests/support/WorldTest.h"

namespace halvorn {
namespace {

constexpr Vector3 HERE{-5, 0, -5};
constexpr Vector3 THERE{5, 0, 5};
// Outside even the larger area of half width 20, so a path to it has to fail.
constexpr Vector3 NOWHERE{50, 0, 50};

// Lets a test run code from inside a frame's physics step or update. The counters rise before the
// hooks run, so a hook sees 1 on its first call.
class Updater : public Component {
public:
    std::function<void()> WhenStepped, WhenUpdated;
    int Steps = 0, Updates = 0;
    void OnPhysicsStep() override {
        ++Steps;
        if (WhenStepped) WhenStepped();
    }
    void OnUpdate() override {
        ++Updates;
        if (WhenUpdated) WhenUpdated();
    }
};

class Seekers : public testing::WorldTest {
protected:
    struct Answer {
        std::string Tag;
        PathResult Path;
        uint64_t Frame = 0;
    };

    LogCapture log;
    NavModule& nav = world.AddModule<NavModule>(world);
    std::vector<Answer> answers;

    NavScan& Scan(NavSettings settings = {}) {
        return Make("Scan").AddComponent<NavScan>(settings, testing::WalledArea(10));
    }
    Seeker& MakeSeeker(std::string name = "Agent") { return Make(std::move(name)).AddComponent<Seeker>(); }
    // The tag is copied into the callback, which runs long after this call has returned.
    Seeker::Callback Record(std::string tag) {
        return [this, tag](PathResult path) {
            answers.push_back({tag, std::move(path), world.GetTime().FrameCount()});
        };
    }
    std::vector<std::string> Tags() const {
        std::vector<std::string> tags;
        for (const Answer& answer : answers) tags.push_back(answer.Tag);
        return tags;
    }
};

TEST_F(Seekers, AnswerOnALaterFrameWithTheCornerList) {
    Scan();
    Seeker& seeker = MakeSeeker();
    seeker.RequestPath(HERE, THERE, Record("a"));
    EXPECT_TRUE(answers.empty());  // never inside the request
    EXPECT_TRUE(seeker.IsPathPending());

    Frames(1);
    ASSERT_EQ(answers.size(), 1u);
    const PathResult& path = answers[0].Path;
    EXPECT_FALSE(path.Error);
    ASSERT_EQ(path.Corners.size(), 2u);  // nothing stands in the way
    EXPECT_NEAR(path.Corners.front().x, HERE.x, 0.01f);
    EXPECT_NEAR(path.Corners.back().z, THERE.z, 0.01f);
    EXPECT_FALSE(seeker.IsPathPending());

    // More frames must not deliver the same answer again.
    Frames(3);
    EXPECT_EQ(answers.size(), 1u);
}

TEST_F(Seekers, ARequestMadeDuringAFrameIsAnsweredBeforeTheUpdatesOfTheNext) {
    Scan();
    Seeker& seeker = MakeSeeker();
    Updater& updater = seeker.GetGameObject().AddComponent<Updater>();
    // Update 2 of frame 2 asks. The answer comes in frame 3 before its update, so the count is
    // still 2: {3, 2}. The request made inside that answer is served in frame 4, after update 3:
    // {4, 3}.
    std::vector<std::pair<uint64_t, int>> seen;  // frame and updates so far, at each answer
    updater.WhenUpdated = [&] {
        // Asking on each update would also replace the request made inside the answer, as a newer
        // request cancels an older one.
        if (updater.Updates != 2) return;
        seeker.RequestPath(HERE, THERE, [&](PathResult) {
            seen.push_back({world.GetTime().FrameCount(), updater.Updates});
            // Asked again from inside the answer: that one waits for the frame after.
            seeker.RequestPath(HERE, THERE, [&](PathResult) {
                seen.push_back({world.GetTime().FrameCount(), updater.Updates});
            });
        });
    };
    Frames(5);
    EXPECT_EQ(seen, (std::vector<std::pair<uint64_t, int>>{{3, 2}, {4, 3}}));
}

TEST_F(Seekers, ARequestMadeBeforeTheDeliveryStepOfAFrameWaitsForTheNextFrame) {
    Scan();
    Seeker& seeker = MakeSeeker();
    Updater& updater = seeker.GetGameObject().AddComponent<Updater>();
    std::vector<uint64_t> answeredIn;
    updater.WhenStepped = [&] {
        if (updater.Steps == 2)
            seeker.RequestPath(HERE, THERE,
                               [&](PathResult) { answeredIn.push_back(world.GetTime().FrameCount()); });
    };
    Frames(4);
    EXPECT_EQ(answeredIn, (std::vector<uint64_t>{3}));  // asked in the physics step of frame 2
}

TEST_F(Seekers, ANewerRequestCancelsTheOlderOneWhoseCallbackNeverRuns) {
    Scan();
    Seeker& seeker = MakeSeeker();
    seeker.RequestPath(HERE, THERE, Record("old"));
    // The two goals differ in outcome, so the error below shows that the newer goal was the one
    // used.
    seeker.RequestPath(HERE, NOWHERE, Record("new"));
    EXPECT_TRUE(answers.empty());
    Frames(3);
    EXPECT_EQ(Tags(), (std::vector<std::string>{"new"}));
    EXPECT_GE(answers[0].Frame, 1u);
    EXPECT_TRUE(answers[0].Path.Error);  // off the mesh
    EXPECT_TRUE(answers[0].Path.Corners.empty());
}

TEST_F(Seekers, ARequestIsDroppedWhenItsSeekerIsSwitchedOffGoneOrPooled) {
    Scan();
    ObjectTemplate agent("PooledAgent", [](GameObject& root) { root.AddComponent<Seeker>(); });
    struct Case {
        const char* Name;
        std::function<void(Seeker&)> Away;
    };
    const Case cases[] = {
        {"deactivated", [](Seeker& s) { s.GetGameObject().SetActive(false); }},
        {"disabled", [](Seeker& s) { s.SetEnabled(false); }},
        {"off and on again",
         [](Seeker& s) {
             s.GetGameObject().SetActive(false);
             s.GetGameObject().SetActive(true);
         }},
        {"parent deactivated",
         [](Seeker& s) { s.GetTransform().Parent()->GetGameObject().SetActive(false); }},
        {"destroyed", [this](Seeker& s) { world.Destroy(s.GetGameObject()); }},
    };
    for (const Case& c : cases) {
        GameObject& parent = Make("Parent");
        Seeker& child = Make(c.Name, parent).AddComponent<Seeker>();
        child.RequestPath(HERE, THERE, Record(c.Name));
        c.Away(child);
        // Checked before a frame runs, so the request has to be dropped at once. For the destroyed
        // case this also needs the seeker to stay readable right after Destroy.
        EXPECT_FALSE(child.IsPathPending()) << c.Name;
    }
    Ref<Seeker> pooled = world.Pool().Spawn<Seeker>(agent, HERE, Quaternion::Identity());
    pooled->RequestPath(HERE, THERE, Record("pooled"));
    Seeker* instance = pooled.Get();
    world.Pool().Return(*instance);
    Ref<Seeker> reused = world.Pool().Spawn<Seeker>(agent, HERE, Quaternion::Identity());
    // Without the same instance the pool case would prove nothing. The seeker is active again
    // here, so only the drop on its return keeps the old callback from running.
    ASSERT_EQ(reused.Get(), instance);  // the same seeker, in its next use

    // Shows that answers do arrive in these frames, which gives the silence of the other requests
    // its meaning.
    MakeSeeker("Kept").RequestPath(HERE, THERE, Record("kept"));
    Frames(3);
    EXPECT_EQ(Tags(), (std::vector<std::string>{"kept"}));
}

TEST_F(Seekers, AnswerErrorsWhenTheScanFailedAndSayWhy) {
    NavSettings broken;
    broken.CellSize = -1;
    NavScan& scan = Scan(broken);
    EXPECT_EQ(scan.Mesh(), nullptr);
    EXPECT_TRUE(log.Contains("CellSize is -1"));

    // A missing mesh still gives an answer, with Error set, so the caller is not left waiting.
    MakeSeeker().RequestPath(HERE, THERE, Record("a"));
    Frames(1);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_TRUE(answers[0].Path.Error);
    EXPECT_TRUE(log.Contains("there is no navmesh to find a path on"));
}

TEST_F(Seekers, RefuseRequestsWhileSwitchedOff) {
    Scan();
    Seeker& seeker = MakeSeeker();
    seeker.SetEnabled(false);
    seeker.RequestPath(HERE, THERE, Record("a"));
    EXPECT_FALSE(seeker.IsPathPending());
    // Switching the seeker on again must not revive the refused request; unlike a failed path, it
    // gets no callback.
    seeker.SetEnabled(true);
    Frames(2);
    EXPECT_TRUE(answers.empty());
    EXPECT_TRUE(log.Contains("a path request from an inactive seeker is dropped"));
}

TEST_F(Seekers, TheLatestScanAnswers) {
    Scan();
    NavScan& second = Make("Bigger").AddComponent<NavScan>(NavSettings{}, testing::WalledArea(20));
    EXPECT_EQ(nav.Scan(), &second);
    EXPECT_TRUE(log.Contains("the scan of 'Scan' is replaced"));
    // This goal lies outside the first area, which ends at 10, so only the second mesh can give a
    // path.
    MakeSeeker().RequestPath(HERE, {15, 0, 15}, Record("far"));
    Frames(1);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_FALSE(answers[0].Path.Error);
}

// Adds no NavModule to its world, which is why it does not build on Seekers.
class SeekersWithoutModule : public testing::WorldTest {};

TEST_F(SeekersWithoutModule, SayThatTheWorldCannotFindPaths) {
    LogCapture log;
    Make("Scan").AddComponent<NavScan>(NavSettings{}, testing::WalledArea(10));
    EXPECT_TRUE(log.Contains("this world has no NavModule, so no seeker can use this mesh"));
    Seeker& seeker = Make("Agent").AddComponent<Seeker>();
    bool answered = false;
    seeker.RequestPath(HERE, THERE, [&](PathResult) { answered = true; });
    EXPECT_FALSE(seeker.IsPathPending());
    Frames(2);
    EXPECT_FALSE(answered);
    // Two errors in all over the scan, the request and both frames, so nothing is reported again
    // on each frame.
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

}  // namespace
}  // namespace halvorn
