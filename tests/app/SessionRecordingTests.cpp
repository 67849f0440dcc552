/*
 * Tests that a recorded session plays back to the same game. The checks build up in layers:
 * InputFrame must reproduce sampled input with its edges, the recording file must give back the
 * frames written to it and reject damaged lines, and SessionRecorder must note pauses and screen
 * sizes while the frame loop runs. On top of these, whole headless and window runs are recorded
 * and passed to Replay, which plays them on a fresh save and returns the exit code with the
 * printed text. Log output is silenced around the runs, and standard output is captured wherever a
 * test reads what a run printed.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameSession.h"
#include "app/HeadlessRun.h"
#include "app/InputFrame.h"
#include "app/LogTally.h"
#include "app/RecordingFile.h"
#include "app/ReplayRun.h"
#include "app/SessionRecorder.h"
#include "app/WindowRun.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "tests/engine/save/TempDirectory.h"

namespace halvorn {
namespace {

const std::filesystem::path CONTENT = std::filesystem::path(HALVORN_SOURCE_DIR) / "assets";

// Everything the game can read of a sampled input, edges included, on one line.
std::string Reading(const Input& input) {
    std::ostringstream out;
    // Starts at 1, so the key code with value 0 is left out of the reading.
    for (int32_t key = 1; key < static_cast<int32_t>(KeyCode::Count); ++key) {
        const auto code = static_cast<KeyCode>(key);
        // The edges are asked for as well as the held state, since a key tapped between two
        // samples may be up again by the time it is read.
        if (input.GetKey(code) || input.GetKeyDown(code) || input.GetKeyUp(code))
            out << ToString(code) << input.GetKey(code) << input.GetKeyDown(code) << input.GetKeyUp(code)
                << ' ';
    }
    // Pointer buttons are printed even when idle, three digits each for held, down and up, so the
    // position in the text tells which is which.
    for (int button = 0; button < Input::POINTER_BUTTONS; ++button)
        out << 'b' << input.GetPointerButton(button) << input.GetPointerButtonDown(button)
            << input.GetPointerButtonUp(button);
    out << " p" << input.PointerPosition().x << ',' << input.PointerPosition().y;
    for (int i = 0; i < input.TouchCount(); ++i) {
        const Touch& touch = input.GetTouch(i);
        out << " t" << touch.Id << ':' << static_cast<int>(touch.Phase) << '@' << touch.Position.x << ','
            << touch.Position.y << '+' << touch.DeltaPosition.x << ',' << touch.DeltaPosition.y;
    }
    for (int32_t button = 0; button < static_cast<int32_t>(GamepadButton::Count); ++button) {
        const auto code = static_cast<GamepadButton>(button);
        if (input.GetGamepadButton(code) || input.GetGamepadButtonUp(code))
            out << " g" << button << input.GetGamepadButtonDown(code) << input.GetGamepadButtonUp(code);
    }
    const Vector2 left = input.GetGamepadStick(GamepadStick::Left);
    const Vector2 right = input.GetGamepadStick(GamepadStick::Right);
    out << " s" << left.x << ',' << left.y << ',' << right.x << ',' << right.y;
    return out.str();
}

using RawEvents = std::function<void(Input&)>;

// Runs the events twice over: once as raw platform calls, keeping a captured frame and a reading
// after each sample, and once from the captured frames alone. Both passes must read alike at every
// frame, so an edge lost or invented in the capture shows up at the frame where it happens.
TEST(InputFrame, FedBackFrameByFrameTheGameReadsTheSameInputEdgesIncluded) {
    // What a platform may do between two samples, the hard cases first: changes that undo each other
    // before the frame sees them.
    const std::vector<RawEvents> frames = {
        [](Input& in) { in.SetKey(KeyCode::W, true); },
        [](Input& in) {
            in.SetKey(KeyCode::Space, true);  // tapped between two samples
            in.SetKey(KeyCode::Space, false);
            in.SetPointerPosition({10, 20});
            in.SetPointerButton(0, true);
        },
        [](Input& in) {
            // W was already held, so the state after these two calls equals the one before; only
            // the edges can tell that something happened.
            in.SetKey(KeyCode::W, false);  // released and pressed again before the sample
            in.SetKey(KeyCode::W, true);
            in.SetPointerPosition({15, 25});
        },
        [](Input& in) {
            in.SetPointerButton(0, false);
            in.SetPointerButton(2, true);
            in.TouchDown(7, {100, 200});  // a finger down and up between two samples
            in.TouchUp(7, {105, 205});
        },
        [](Input& in) {
            in.SetPointerButton(2, false);
            in.TouchDown(8, {300, 400});
            in.TouchDown(9, {50, 60});
        },
        [](Input& in) {
            // The finger that went down first leaves while finger 9 stays, so touches have to be
            // matched by id and not by their place in the list.
            in.TouchMoved(8, {310, 390});  // the first finger lifts, the second stays
            in.TouchUp(8, {320, 380});
            in.SetGamepadButton(GamepadButton::A, true);
            in.SetGamepadButton(GamepadButton::A, false);
            in.SetGamepadAxis(GamepadAxis::LeftX, 0.7f);
            in.SetGamepadAxis(GamepadAxis::LeftY, -0.15f);
        },
        [](Input& in) {
            in.TouchMoved(9, {55, 66});
            in.SetGamepadButton(GamepadButton::Start, true);
            in.SetGamepadAxis(GamepadAxis::RightY, 1.0f);
        },
        [](Input& in) {
            in.TouchUp(9, {55, 66});
            // The pad goes away with Start held and the right stick pushed fully along one axis,
            // so the replay has to bring both back to rest.
            in.ReleaseGamepad();
            in.SetKey(KeyCode::W, false);
        },
        [](Input& in) {
            in.TouchDown(10, {1, 1});
        },
        [](Input& in) {
            // One finger replaces another within a single step, so comparing the number of touches
            // alone would miss the change.
            in.TouchUp(10, {2, 2});  // lifted after its first frame, as another finger goes down
            in.TouchDown(11, {3, 3});
        },
        [](Input& in) {
            in.TouchUp(11, {3, 3});
        },
        [](Input&) {},
    };
    Input played;
    std::vector<InputFrame> recorded;
    std::vector<std::string> seen;
    for (const RawEvents& events : frames) {
        events(played);
        played.Sample();
        // Captured after Sample, because the frame has to describe what the game reads, not the
        // raw events that led to it.
        recorded.push_back(InputFrame::Capture(played));
        seen.push_back(Reading(played));
    }
    Input replayed;
    // Each frame is fed with its neighbours: the first has an empty frame before it and the last
    // has null after it. This is why the whole list is recorded before the replay starts.
    for (size_t i = 0; i < recorded.size(); ++i) {
        recorded[i].FeedInto(replayed, i > 0 ? recorded[i - 1] : InputFrame{},
                             i + 1 < recorded.size() ? &recorded[i + 1] : nullptr);
        replayed.Sample();
        EXPECT_EQ(Reading(replayed), seen[i]) << "frame " << i;
        // The reading prints coordinates at the stream's default of six significant digits, so the
        // captured frames are compared as well.
        EXPECT_EQ(InputFrame::Capture(replayed), recorded[i]) << "frame " << i;
    }
}

std::string ReadText(const std::filesystem::path& file) {
    // Binary mode keeps the bytes as they are on platforms that would otherwise translate line
    // ends.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteText(const std::filesystem::path& file, const std::string& text) {
    // The stream is a temporary, so the file is flushed and closed by the end of this statement
    // and can be read straight afterwards.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

TEST(RecordingFile, ReadsBackWhatWasWrittenFrameForFrame) {
    TempDirectory folder;
    const RecordingHeader header{.Seed = 77,
                                 .Window = true,
                                 .Width = 540,
                                 .Height = 960,
                                 .FreshSave = false,
                                 .RemoteTuning = "file 'tuning.json'"};
    std::vector<RecordedFrame> frames(4);
    // Neither this nor the 1/3 below has a short exact decimal form, so the equality check on
    // Delta at the end tests that floats survive the trip through text.
    frames[0].Delta = 0.0173f;
    frames[0].ScreenWidth = 540;
    frames[0].ScreenHeight = 960;
    frames[1] = frames[0];
    frames[1].Input.Keys = {KeyCode::A, KeyCode::F1};
    frames[1].Input.Pointer = {12.5f, 900.25f};
    frames[1].Input.Fingers = {{3, TouchPhase::Began, {1, 2}}, {4, TouchPhase::Stationary, {5, 6}}};
    frames[2] = frames[1];  // nothing changed but the time and a pause before it
    frames[2].Delta = 1.0f / 3.0f;
    frames[2].PausedBefore = true;
    // Carries the pause flag over, so two frames in a row have a pause before them. The width then
    // changes while the height stays, and the keys go back to none, which must be read as released
    // rather than as unchanged.
    frames[3] = frames[2];
    frames[3].ScreenWidth = 1080;
    frames[3].Input.Keys.clear();
    frames[3].Input.PointerButtons = {true, false, true};
    frames[3].Input.PadButtons = {GamepadButton::B, GamepadButton::DPadLeft};
    frames[3].Input.Axes = {0.5f, -1.0f, 0.0f, 0.25f};
    {
        // The inner block destroys the writer before the file is read back.
        Result<std::unique_ptr<RecordingWriter>> writer = RecordingWriter::Open(folder / "r.jsonl", header);
        ASSERT_TRUE(writer) << writer.error();
        for (const RecordedFrame& frame : frames) writer.value()->Write(frame);
        RunReport report;
        report.Money = 42;
        report.PoolSizes = {{"Zombie", 3}};
        ASSERT_TRUE(writer.value()->Finish(report));
    }
    const Result<Recording> read = ReadRecording(folder / "r.jsonl");
    ASSERT_TRUE(read) << read.error();
    const Recording& recording = read.value();
    EXPECT_EQ(recording.Header.Seed, 77u);
    EXPECT_TRUE(recording.Header.Window);
    EXPECT_EQ(recording.Header.Width, 540);
    EXPECT_FALSE(recording.Header.FreshSave);
    EXPECT_EQ(recording.Header.RemoteTuning, "file 'tuning.json'");
    ASSERT_EQ(recording.Frames.size(), frames.size());
    for (size_t i = 0; i < frames.size(); ++i) {
        // Compared exactly and not within a tolerance: a replay that steps by a slightly different
        // time could drift away from the recorded game.
        EXPECT_EQ(recording.Frames[i].Delta, frames[i].Delta) << i;
        EXPECT_EQ(recording.Frames[i].ScreenWidth, frames[i].ScreenWidth) << i;
        EXPECT_EQ(recording.Frames[i].ScreenHeight, frames[i].ScreenHeight) << i;
        EXPECT_EQ(recording.Frames[i].PausedBefore, frames[i].PausedBefore) << i;
        EXPECT_EQ(recording.Frames[i].Input, frames[i].Input) << i;
    }
    ASSERT_TRUE(recording.ReportJson);
    EXPECT_NE(recording.ReportJson->find("\"money\":42"), std::string::npos) << *recording.ReportJson;
    EXPECT_EQ(recording.ReportJson->find("wall_seconds"), std::string::npos) << "timing is not the game's";
}

TEST(RecordingFile, ADamagedRecordingNamesItsLineAndWhatIsWrong) {
    TempDirectory folder;
    const std::string header = R"({"recording":"halvorn session","version":1,"seed":1})";
    struct Case {
        const char* Text;
        const char* Expected;
    };
    const Case cases[] = {
        {"", "is empty"},
        {"{\"seed\":1}\n", "line 1: not a recording"},
        {R"({"recording":"halvorn session","version":2,"seed":1})", "line 1: version 2"},
        {R"({"recording":"halvorn session","version":1,"seed":-4})", "line 1: no seed"},
        {"HEADER\n", "holds no frame"},
        {"HEADER\n{\"keys\":[]}\n", "line 2: the first frame has no dt"},
        {"HEADER\n{\"dt\":0.016}\n{oops\n", "line 3: not JSON"},
        {"HEADER\n{\"dt\":0}\n", "line 2: dt must be above 0"},
        {"HEADER\n{\"dt\":1e300}\n", "line 2: dt must be above 0"},
        {"HEADER\n{\"dt\":0.016,\"keys\":[\"Hyper\"]}\n", "line 2: unknown key \"Hyper\""},
        {"HEADER\n{\"dt\":0.016,\"screen\":[0,960]}\n", "line 2: screen sides"},
        {"HEADER\n{\"dt\":0.016,\"axes\":[0,2,0,0]}\n", "line 2: an axis lies outside"},
        {"HEADER\n{\"dt\":0.016,\"pad\":[99]}\n", "line 2: unknown pad button 99"},
        {"HEADER\n{\"dt\":0.016,\"fingers\":[[1,\"Hover\",0,0]]}\n", "line 2: unknown finger phase"},
        {"HEADER\n{\"dt\":0.016,\"pointer\":[1]}\n", "line 2: pointer is not [x, y]"},
        {"HEADER\n{\"dt\":0.016,\"paused\":3}\n", "line 2:"},
        {"HEADER\n{\"dt\":0.016}\n{\"report\":{}}\n{\"dt\":0.016}\n", "line 4: a line after the report"},
        {"HEADER\n[1,2]\n", "line 2: neither a frame nor the report"},
    };
    for (const Case& c : cases) {
        std::string text = c.Text;
        // Cases without the HEADER mark bring their own first line, or none at all, to test the
        // header itself.
        if (const size_t at = text.find("HEADER"); at != std::string::npos) text.replace(at, 6, header);
        // The same file is overwritten for each case, which works because WriteText truncates it.
        WriteText(folder / "bad.jsonl", text);
        const Result<Recording> read = ReadRecording(folder / "bad.jsonl");
        ASSERT_FALSE(read) << c.Text;
        EXPECT_NE(read.error().find((folder / "bad.jsonl").string()), std::string::npos) << read.error();
        EXPECT_NE(read.error().find(c.Expected), std::string::npos) << c.Text << " gave: " << read.error();
    }
    // A file that does not exist must come back as an error result too.
    EXPECT_FALSE(ReadRecording(folder / "missing.jsonl"));
}

// A window's steps as the recorder sees them: the window loses focus before the third frame (two frames
// left out) and is resized before the fourth; the pointer is held from the second frame on.
std::pair<int, std::string> Replay(const std::filesystem::path& recording);

// Scripts seven calls that yield five played frames: calls 1, 2, 5, 6 and 7 play, while 3 and 4
// skip. The pointer goes down at call 2, the second played frame, and the resize comes at call 6,
// the fourth. It keeps a plain pointer to the input, which has to outlive it.
class FocusAndResizeSteps : public FrameSteps {
public:
    explicit FocusAndResizeSteps(Input& input) : _input(&input) {}

    Next BeforeFrame() override {
        // Counts calls, not played frames, so the numbers below run two ahead of the played frames
        // after the skips.
        ++_calls;
        if (_calls == 3 || _calls == 4) return Next::Skip;
        if (_calls == 6) _input->SetScreenSize(540, 960);
        if (_calls == 2) _input->SetPointerButton(0, true);
        return Next::Play;
    }

private:
    Input* _input;
    int _calls = 0;
};

TEST(SessionRecorder, WritesEachPlayedFrameWithThePausesBeforeItAndTheScreenItWasPlayedOn) {
    TempDirectory folder;
    LogTally log;
    Log::SetSilenced(true);
    {
        GameSession session({.ContentFolder = CONTENT, .SaveDirectory = folder / "save"});
        FocusAndResizeSteps window(session.GetWorld().GetInput());
        // The recorder is given the window's steps and then takes their place in the loop below,
        // so it sees both the skipped and the played steps. It is declared after the session and
        // the window, and so is destroyed before them.
        Result<std::unique_ptr<SessionRecorder>> recorder = SessionRecorder::Open(
            folder / "r.jsonl", {.Seed = 9, .Window = true}, session.GetWorld(), window);
        ASSERT_TRUE(recorder) << recorder.error();
        // Skipped steps do not use up the five frames: seven calls to BeforeFrame are needed to
        // reach them.
        ASSERT_TRUE(RunFrameLoop(session, log, {.Frames = 5, .FixedFrames = true}, *recorder.value()));
        ASSERT_TRUE(recorder.value()->Finish());
    }
    Log::SetSilenced(false);
    const Result<Recording> read = ReadRecording(folder / "r.jsonl");
    ASSERT_TRUE(read) << read.error();
    const std::vector<RecordedFrame>& frames = read.value().Frames;
    ASSERT_EQ(frames.size(), 5u);
    // The two skipped steps merge into a single flag on the next played frame, index 2.
    const bool paused[] = {false, false, true, false, false};
    // The resize happens before the fourth frame is played, so index 3 already has the new width.
    const int widths[] = {Input::REFERENCE_SCREEN_WIDTH, Input::REFERENCE_SCREEN_WIDTH,
                          Input::REFERENCE_SCREEN_WIDTH, 540, 540};
    for (size_t i = 0; i < frames.size(); ++i) {
        EXPECT_EQ(frames[i].PausedBefore, paused[i]) << "frame " << i;
        EXPECT_EQ(frames[i].ScreenWidth, widths[i]) << "frame " << i;
        EXPECT_EQ(frames[i].Delta, FIXED_FRAME_SECONDS) << "frame " << i;
        EXPECT_EQ(frames[i].Input.PointerButtons[0], i >= 1) << "frame " << i;
    }
    ASSERT_TRUE(read.value().ReportJson);
    EXPECT_NE(read.value().ReportJson->find("\"frames\":5"), std::string::npos) << *read.value().ReportJson;
    // Played back headless, with the pause and the resize where they were.
    const auto [code, printed] = Replay(folder / "r.jsonl");
    EXPECT_EQ(code, 0) << printed;
}

// Plays the recording headless on a fresh save, as `--replay` does; the exit code and what it printed.
std::pair<int, std::string> Replay(const std::filesystem::path& recording) {
    // A new folder for each call, so no earlier run's save can influence the replay. It lasts
    // until the function returns, after the run is over.
    TempDirectory save;
    HeadlessRunOptions options;
    options.Play.Session = {.ContentFolder = CONTENT, .SaveDirectory = save.Path()};
    ::testing::internal::CaptureStdout();
    Log::SetSilenced(true);
    const int code = RunReplay(recording, options);
    Log::SetSilenced(false);
    // Fetching the text also ends the capture. GoogleTest allows one capture of standard output at
    // a time, so callers must have ended their own before calling this.
    return {code, ::testing::internal::GetCapturedStdout()};
}

// Records an autoplayed run, replays it, then falsifies one figure in the file and replays it
// again. The last step shows that the comparison can fail, without which the first success would
// prove little.
TEST(SessionReplay, AHeadlessRunReplaysToTheSameFiguresAndAChangedFigureIsNamed) {
    TempDirectory folder;
    HeadlessRunOptions options;
    options.Play.Session = {.Seed = 5, .ContentFolder = CONTENT, .SaveDirectory = folder / "save"};
    options.Play.Autoplay = true;
    options.Play.Seconds = 15;
    options.Play.RecordFile = folder / "run.jsonl";
    ::testing::internal::CaptureStdout();
    Log::SetSilenced(true);
    const int recorded = RunHeadless(options);
    Log::SetSilenced(false);
    const std::string summary = ::testing::internal::GetCapturedStdout();
    ASSERT_EQ(recorded, 0) << summary;

    const auto [same, printed] = Replay(folder / "run.jsonl");
    EXPECT_EQ(same, 0) << printed;
    EXPECT_NE(printed.find("every game figure is the recorded one"), std::string::npos) << printed;
    // The replayed summary's game figures are the recorded run's, field for field.
    const auto figures = [](const std::string& text) {
        const size_t from = text.find("money_collected=");
        const size_t to = text.find('\n', from);
        return from == std::string::npos ? std::string() : text.substr(from, to - from);
    };
    // Guards the comparison below, which would also hold if the key were missing from both texts
    // and both results were empty.
    EXPECT_FALSE(figures(summary).empty()) << summary;
    EXPECT_EQ(figures(printed), figures(summary));

    // A recording whose figures say otherwise is a failed replay that names the figure.
    std::string text = ReadText(folder / "run.jsonl");
    // Searches from the end because the report is the last line of a recording.
    const size_t report = text.rfind("\"frames\":");
    ASSERT_NE(report, std::string::npos);
    // Replaces the nine characters of the key and colon with the same text plus a 1, which puts a
    // digit in front of the recorded number: 900 would become 1900. The message is therefore
    // matched only up to that leading 1.
    text.replace(report, 9, "\"frames\":1");
    WriteText(folder / "changed.jsonl", text);
    const auto [differs, named] = Replay(folder / "changed.jsonl");
    EXPECT_EQ(differs, 1);
    EXPECT_NE(named.find("differs: frames: recorded 1"), std::string::npos) << named;
}

// Records with a window and replays without one, so the figures must not depend on which kind of
// run drives the game.
TEST(SessionReplay, AWindowRunReplaysHeadlessToTheSameFigures) {
    TempDirectory folder;
    WindowRunOptions options;
    options.Play.Session = {.Seed = 3, .ContentFolder = CONTENT, .SaveDirectory = folder / "save"};
    options.Play.Autoplay = true;
    options.Play.Frames = 600;
    options.Play.RecordFile = folder / "window.jsonl";
    options.Offscreen = true;
    options.Width = 270;
    options.Height = 480;
    ::testing::internal::CaptureStdout();
    Log::SetSilenced(true);
    const Result<int> run = RunWindow(options);
    Log::SetSilenced(false);
    // Fetched before the skip below, so that the capture is ended on that path too.
    const std::string printed = ::testing::internal::GetCapturedStdout();
    // Two kinds of failure are kept apart: no result means the window run could not be carried out
    // and the test is skipped, while a nonzero code from a finished run fails it.
    if (!run) GTEST_SKIP() << "no OpenGL ES 3.0 context offscreen: " << run.error();
    ASSERT_EQ(run.value(), 0) << printed;
    const Result<Recording> recording = ReadRecording(folder / "window.jsonl");
    ASSERT_TRUE(recording) << recording.error();
    EXPECT_TRUE(recording.value().Header.Window);
    // The recording has to hold the size the window was given, as the replay has no window to ask.
    EXPECT_EQ(recording.value().Frames.front().ScreenWidth, 270);

    const auto [code, replayed] = Replay(folder / "window.jsonl");
    EXPECT_EQ(code, 0) << replayed;
}

// A short session recorded once and kept: the game must still play it the same way.
TEST(SessionReplay, TheKeptSessionStillPlaysAsRecorded) {
    // The tests above record and replay with the same build, so a change in how the game plays
    // would alter both sides alike and pass there. This file stays fixed, so such a change shows
    // up here once it moves a compared figure.
    const auto [code, printed] =
        Replay(std::filesystem::path(HALVORN_SOURCE_DIR) / "tests/app/recordings/short-session.jsonl");
    EXPECT_EQ(code, 0) << printed;
}

}  // namespace
}  // namespace halvorn
