/*
 * Loads small JSON scenes and assets and checks that the fields of engine components arrive with
 * the values written there. Library supplies asset files, Scene builds objects from text, and both
 * leave their complaints in `report`, which is checked before values are read. Objects are then
 * looked up by name with Get and At. The last test goes the other way and expects a complaint.
 */
#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraNoise.h"
#include "engine/camera/NoiseProfile.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Log.h"
#include "engine/nav/NavScan.h"
#include "engine/nav/Seeker.h"
#include "engine/ui/OnScreenJoystick.h"
#include "tests/engine/assets/ContentTest.h"

namespace halvorn {
namespace {

class EngineTypes : public testing::ContentTest {};

TEST_F(EngineTypes, CameraRigAndJoystickFieldsArriveFromAScene) {
    // Loaded before the scene, which refers to this file as asset:camera/Shake, without the data/
    // folder and the extension. The second Position channel leaves out its Frequency and the third
    // its Amplitude.
    Library({{"data/camera/Shake.json", R"({"type": "NoiseProfile", "fields": {
                 "Position": [{"Amplitude": 0.1, "Frequency": 8}, {"Amplitude": 0.2}, {"Frequency": 3}],
                 "Rotation": [{"Amplitude": 1}, {"Amplitude": 2}, {"Amplitude": 3, "Frequency": 12}]}})"}});
    // References such as #hero use an object's id, while the checks below find objects by name.
    // RotationDamping and AmplitudeGain are written as 0 on purpose: a given zero must arrive as
    // zero and not be taken for a field left out.
    Scene(R"([
        {"id": "stick", "name": "Stick", "components": [{"type": "OnScreenJoystick", "fields": {"Radius": 90}}]},
        {"id": "hero", "name": "Hero"},
        {"id": "boss", "name": "Boss"},
        {"id": "rig", "name": "Rig", "components": [
          {"type": "VirtualCamera", "fields": {"Priority": 20, "Follow": "#hero", "LookAt": "#boss",
            "Distance": 12.5, "FollowOffset": [0, 1.5, -2], "PositionDamping": 0.25, "RotationDamping": 0,
            "FieldOfView": 40}},
          {"type": "CameraNoise", "fields": {"Profile": "asset:camera/Shake", "AmplitudeGain": 0,
            "FrequencyGain": 2}}]},
        {"id": "main", "name": "Main", "components": [
          {"type": "Camera", "fields": {"FieldOfView": 50, "NearClip": 0.1, "BlendSeconds": 0.75}}]}])");
    // Stops the test here with the loader's own words, which say more than the mismatched values
    // that would follow.
    ASSERT_TRUE(report.Empty()) << report.ToString();

    ASSERT_NE(Get<OnScreenJoystick>("Stick"), nullptr);
    EXPECT_EQ(Get<OnScreenJoystick>("Stick")->Radius, 90.0f);

    const VirtualCamera* rig = Get<VirtualCamera>("Rig");
    ASSERT_NE(rig, nullptr);
    EXPECT_EQ(rig->Priority, 20);
    // Compares object identity, so the reference must lead to the very object in the scene and not
    // just to one of the same name.
    EXPECT_EQ(rig->Follow.Get(), At("Hero"));
    EXPECT_EQ(rig->LookAt.Get(), At("Boss"));
    EXPECT_EQ(rig->Distance, 12.5f);
    EXPECT_EQ(rig->FollowOffset.y, 1.5f);
    EXPECT_EQ(rig->FollowOffset.z, -2.0f);
    EXPECT_EQ(rig->PositionDamping, 0.25f);
    EXPECT_EQ(rig->RotationDamping, 0.0f);
    EXPECT_EQ(rig->FieldOfView, 40.0f);

    const CameraNoise* noise = Get<CameraNoise>("Rig");
    ASSERT_NE(noise, nullptr);
    const NoiseProfile* shake = world.Assets().Find<NoiseProfile>("camera/Shake");
    ASSERT_NE(shake, nullptr);
    // The component must point at the library's own profile, not at a copy with equal values.
    EXPECT_EQ(noise->Profile, shake);
    EXPECT_EQ(noise->AmplitudeGain, 0.0f);
    EXPECT_EQ(noise->FrequencyGain, 2.0f);
    // 0.1 and 0.2 have no exact binary form, hence the tolerant comparison; values such as 12.5
    // and 0.25 are exact and are compared with plain equality.
    EXPECT_FLOAT_EQ(shake->Position[0].Amplitude, 0.1f);
    EXPECT_EQ(shake->Position[0].Frequency, 8.0f);
    EXPECT_FLOAT_EQ(shake->Position[1].Amplitude, 0.2f);
    EXPECT_EQ(shake->Position[1].Frequency, NoiseChannel{}.Frequency);  // left out: the default
    EXPECT_EQ(shake->Position[2].Frequency, 3.0f);
    EXPECT_EQ(shake->Rotation[2].Amplitude, 3.0f);
    EXPECT_EQ(shake->Rotation[2].Frequency, 12.0f);

    const Camera* camera = Get<Camera>("Main");
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->FieldOfView, 50.0f);
    EXPECT_FLOAT_EQ(camera->NearClip, 0.1f);
    EXPECT_EQ(camera->BlendSeconds, 0.75f);
}

TEST_F(EngineTypes, NavScanSettingsArriveAsARecord) {
    // Nothing walkable and no NavModule here: the scan's complaints about that are beside the point.
    LogCapture log;
    // The Seeker has no fields at all and must still be created.
    Scene(R"([{"id": "nav", "name": "Nav", "components": [
        {"type": "NavScan", "fields": {"Settings": {"AgentRadius": 0.8, "CellSize": 0.25, "SnapDistance": 1}}},
        {"type": "Seeker"}]}])");
    ASSERT_TRUE(report.Empty()) << report.ToString();
    const NavScan* scan = Get<NavScan>("Nav");
    ASSERT_NE(scan, nullptr);
    // AgentHeight is left out of the record above, so it must keep its default. Reading that from
    // a fresh NavSettings lets the default change without breaking the test.
    const NavSettings defaults;
    EXPECT_FLOAT_EQ(scan->Settings.AgentRadius, 0.8f);
    EXPECT_EQ(scan->Settings.CellSize, 0.25f);
    EXPECT_EQ(scan->Settings.SnapDistance, 1.0f);
    EXPECT_EQ(scan->Settings.AgentHeight, defaults.AgentHeight);
    EXPECT_NE(Get<Seeker>("Nav"), nullptr);
}

TEST_F(EngineTypes, ANoiseProfileWithAMissingAxisIsReported) {
    // Only two of the three rotation channels are given. No scene is needed, because loading the
    // library alone must report it.
    Library({{"data/camera/Flat.json", R"({"type": "NoiseProfile", "fields": {
                 "Rotation": [{"Amplitude": 1}, {"Amplitude": 2}]}})"}});
    EXPECT_NE(report.ToString().find("data/camera/Flat.json"), std::string::npos) << report.ToString();
    // Matches the message word for word, so a change to the loader's wording has to be made here
    // too.
    EXPECT_NE(report.ToString().find("NoiseProfile.Rotation: expected a list of 3 record, got 2 elements"),
              std::string::npos)
        << report.ToString();
}

}  // namespace
}  // namespace halvorn
