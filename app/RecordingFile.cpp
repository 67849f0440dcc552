/*
 * Turns played frames into lines of JSON and back. The writer puts out a header, then one object
 * per frame with the parts that differ from the frame before, then the report; the reader copies
 * the previous frame and overwrites the parts a line names. Both sides must therefore agree on
 * what a missing part means: unchanged, except for the paused flag, where it means false. Bad
 * content is thrown inside the reader, and ReadRecording turns it into an error with the line
 * number.
 */
#include "app/RecordingFile.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <nlohmann/json.hpp>

#include "app/GameFigures.h"

namespace halvorn {

namespace {

using nlohmann::json;

// ReadHeader accepts exactly this name and this version, so raising the version makes every
// recording written before it unreadable.
constexpr const char* FORMAT_NAME = "halvorn session";
constexpr int FORMAT_VERSION = 1;
// A frame longer than this is not a frame the game plays (the loop never measures one that long).
constexpr float LONGEST_FRAME_SECONDS = 60.0f;
// 32768, which is itself still allowed.
constexpr int LARGEST_SCREEN = 1 << 15;

// Written by using the TouchPhase value as the index and read by turning the index back into the
// value, so the order must be that of the enum and a new phase needs its name here.
constexpr const char* PHASE_NAMES[] = {"Began", "Moved", "Stationary", "Ended"};

// Thrown inside the reader only, and turned into its Result there.
struct BadRecording {
    // Only what is wrong; ReadRecording puts the file and the line number in front.
    std::string What;
};

// ReadHeader looks these keys up by name, so a key renamed here has to be renamed there too.
json EncodeHeader(const RecordingHeader& header) {
    return {{"recording", FORMAT_NAME},
            {"version", FORMAT_VERSION},
            {"seed", header.Seed},
            {"window", header.Window},
            {"width", header.Width},
            {"height", header.Height},
            {"autoplay", header.Autoplay},
            {"fixed_dt", header.FixedFrameTime},
            {"frames", header.Frames},
            {"seconds", header.Seconds},
            {"fresh_save", header.FreshSave},
            {"remote_tuning", header.RemoteTuning}};
}

json Point(Vector2 point) {
    return json::array({point.x, point.y});
}

// Keys are stored by name, so each name ToString gives has to be one that ParseKeyCode turns back
// into the same key; otherwise the recording cannot be read.
json Keys(const InputFrame& input) {
    json keys = json::array();
    for (KeyCode key : input.Keys) keys.push_back(std::string(ToString(key)));
    return keys;
}

json Fingers(const InputFrame& input) {
    json fingers = json::array();
    for (const InputFrame::Finger& finger : input.Fingers)
        fingers.push_back({finger.Id, PHASE_NAMES[static_cast<size_t>(finger.Phase)], finger.Position.x,
                           finger.Position.y});
    return fingers;
}

// Buttons are stored as their enum values, unlike keys, so renumbering GamepadButton would change
// what existing recordings mean.
json PadButtons(const InputFrame& input) {
    json buttons = json::array();
    for (GamepadButton button : input.PadButtons) buttons.push_back(static_cast<int32_t>(button));
    return buttons;
}

// The first frame has every part; later ones only the parts that changed.
json EncodeFrame(const RecordedFrame& frame, const std::optional<RecordedFrame>& previous) {
    // Starts as an object because a default json value is null: a frame in which nothing changed
    // must come out as {}, which the reader counts as a frame, while null would be refused.
    json line = json::object();
    const bool first = !previous.has_value();
    // Compared exactly, since a replay needs the very same frame length; a run at a fixed length
    // writes it in the first frame only.
    if (first || frame.Delta != previous->Delta) line["dt"] = frame.Delta;
    if (first || frame.ScreenWidth != previous->ScreenWidth || frame.ScreenHeight != previous->ScreenHeight)
        line["screen"] = {frame.ScreenWidth, frame.ScreenHeight};
    // This belongs to one frame and is not a level that lasts, so it is not compared with the
    // frame before: two paused frames in a row both carry it.
    if (frame.PausedBefore) line["paused"] = true;
    const InputFrame& input = frame.Input;
    if (first || input.Keys != previous->Input.Keys) line["keys"] = Keys(input);
    if (first || input.PointerButtons != previous->Input.PointerButtons)
        line["buttons"] = input.PointerButtons;
    if (first || !(input.Pointer == previous->Input.Pointer)) line["pointer"] = Point(input.Pointer);
    if (first || input.Fingers != previous->Input.Fingers) line["fingers"] = Fingers(input);
    if (first || input.PadButtons != previous->Input.PadButtons) line["pad"] = PadButtons(input);
    if (first || input.Axes != previous->Input.Axes) line["axes"] = input.Axes;
    return line;
}

// The writer's floats were widened to double, so narrowing them again gives back the recorded
// value. A NaN or an infinity is dumped as null by the JSON library and so fails the first check.
float Finite(const json& value, const char* what) {
    if (!value.is_number()) throw BadRecording{std::string(what) + " is not a number"};
    const double number = value.get<double>();
    if (!std::isfinite(number)) throw BadRecording{std::string(what) + " is not a finite number"};
    return static_cast<float>(number);
}

Vector2 ReadPoint(const json& value, const char* what) {
    if (!value.is_array() || value.size() != 2) throw BadRecording{std::string(what) + " is not [x, y]"};
    return {Finite(value[0], what), Finite(value[1], what)};
}

// The range is checked in 64 bits before narrowing to int, so 4294967297 is refused and does not
// wrap round to 1.
int ReadScreenSide(const json& value) {
    if (!value.is_number_integer() || value.get<int64_t>() <= 0 || value.get<int64_t>() > LARGEST_SCREEN)
        throw BadRecording{"screen sides must be whole numbers from 1 to " + std::to_string(LARGEST_SCREEN)};
    return value.get<int>();
}

// On entry the input still holds the frame before, so a list that is present is cleared and read
// anew as a whole. An empty list and a missing one differ: "keys": [] means that all keys were
// released, no "keys" at all means that the same ones are still held.
void ReadFrameInput(const json& line, InputFrame& input) {
    if (line.contains("keys")) {
        input.Keys.clear();
        if (!line["keys"].is_array()) throw BadRecording{"keys is not a list"};
        for (const json& name : line["keys"]) {
            const std::optional<KeyCode> key =
                name.is_string() ? ParseKeyCode(name.get<std::string>()) : std::nullopt;
            // KeyCode::None is refused like an unknown name, so that the list of held keys names
            // real keys only.
            if (!key || *key == KeyCode::None) throw BadRecording{"unknown key " + name.dump()};
            input.Keys.push_back(*key);
        }
    }
    if (line.contains("buttons")) {
        const json& buttons = line["buttons"];
        if (!buttons.is_array() || buttons.size() != input.PointerButtons.size())
            throw BadRecording{"buttons is not a list of " + std::to_string(input.PointerButtons.size()) +
                               " true or false"};
        for (size_t i = 0; i < input.PointerButtons.size(); ++i) {
            if (!buttons[i].is_boolean()) throw BadRecording{"buttons holds " + buttons[i].dump()};
            input.PointerButtons[i] = buttons[i].get<bool>();
        }
    }
    if (line.contains("pointer")) input.Pointer = ReadPoint(line["pointer"], "pointer");
    if (line.contains("fingers")) {
        input.Fingers.clear();
        if (!line["fingers"].is_array()) throw BadRecording{"fingers is not a list"};
        for (const json& finger : line["fingers"]) {
            if (!finger.is_array() || finger.size() != 4 || !finger[0].is_number_integer() ||
                !finger[1].is_string())
                throw BadRecording{"a finger is not [id, phase, x, y]: " + finger.dump()};
            // The place in the table is the enum value: "Stationary" is found at index 2 and
            // becomes the TouchPhase with value 2.
            const auto phase =
                std::find(std::begin(PHASE_NAMES), std::end(PHASE_NAMES), finger[1].get<std::string>());
            if (phase == std::end(PHASE_NAMES))
                throw BadRecording{"unknown finger phase " + finger[1].dump()};
            input.Fingers.push_back({finger[0].get<int64_t>(),
                                     static_cast<TouchPhase>(phase - std::begin(PHASE_NAMES)),
                                     {Finite(finger[2], "a finger's x"), Finite(finger[3], "a finger's y")}});
        }
    }
    if (line.contains("pad")) {
        input.PadButtons.clear();
        if (!line["pad"].is_array()) throw BadRecording{"pad is not a list"};
        for (const json& button : line["pad"]) {
            // Count is one past the last button, so it is refused as well. The type is tested
            // first because get throws on a value that is not a number.
            if (!button.is_number_integer() || button.get<int64_t>() < 0 ||
                button.get<int64_t>() >= static_cast<int64_t>(GamepadButton::Count))
                throw BadRecording{"unknown pad button " + button.dump()};
            input.PadButtons.push_back(static_cast<GamepadButton>(button.get<int32_t>()));
        }
    }
    if (line.contains("axes")) {
        const json& axes = line["axes"];
        if (!axes.is_array() || axes.size() != input.Axes.size())
            throw BadRecording{"axes is not a list of " + std::to_string(input.Axes.size()) + " numbers"};
        for (size_t i = 0; i < input.Axes.size(); ++i) {
            const float value = Finite(axes[i], "an axis");
            if (value < -1.0f || value > 1.0f) throw BadRecording{"an axis lies outside [-1, 1]"};
            input.Axes[i] = value;
        }
    }
}

// Copying the frame before undoes the writer's leaving out: lines with a dt of 0.016, no dt and a
// dt of 0.033 give frames of 0.016, 0.016 and 0.033.
RecordedFrame ReadFrame(const json& line, const RecordedFrame& previous, bool first) {
    RecordedFrame frame = previous;
    // Only the first frame must name its length, as there is no earlier one to take it from and
    // the default of 0 is not a valid length. Its other parts fall back to the defaults of
    // RecordedFrame when missing.
    if (line.contains("dt")) {
        const float delta = Finite(line["dt"], "dt");
        if (delta <= 0.0f || delta > LONGEST_FRAME_SECONDS)
            throw BadRecording{"dt must be above 0 and at most " +
                               std::to_string(static_cast<int>(LONGEST_FRAME_SECONDS)) + " seconds"};
        frame.Delta = delta;
    } else if (first) {
        throw BadRecording{"the first frame has no dt"};
    }
    if (line.contains("screen")) {
        const json& screen = line["screen"];
        if (!screen.is_array() || screen.size() != 2) throw BadRecording{"screen is not [width, height]"};
        frame.ScreenWidth = ReadScreenSide(screen[0]);
        frame.ScreenHeight = ReadScreenSide(screen[1]);
    }
    // Set for every line, present or not, so that a pause copied from the frame before does not
    // carry on into this one.
    frame.PausedBefore = line.value("paused", false);
    ReadFrameInput(line, frame.Input);
    return frame;
}

// Name and version are settled before any other field is looked at. Of the rest only the seed is
// required; the others take a default when missing, but one of the wrong type makes value() throw
// a json exception, which ReadRecording reports too.
RecordingHeader ReadHeader(const json& line) {
    if (!line.is_object() || line.value("recording", "") != FORMAT_NAME)
        throw BadRecording{"not a recording of a session (its first line names none)"};
    if (line.value("version", 0) != FORMAT_VERSION)
        throw BadRecording{"version " + line.value("version", json()).dump() + " is not " +
                           std::to_string(FORMAT_VERSION)};
    RecordingHeader header;
    // The JSON library parses a whole number without a sign as unsigned, so this turns away
    // negative and fractional seeds and still takes the full 64 bits.
    if (!line.contains("seed") || !line["seed"].is_number_unsigned()) throw BadRecording{"no seed"};
    header.Seed = line["seed"].get<uint64_t>();
    header.Window = line.value("window", false);
    header.Width = line.value("width", 0);
    header.Height = line.value("height", 0);
    header.Autoplay = line.value("autoplay", false);
    header.FixedFrameTime = line.value("fixed_dt", false);
    header.Frames = line.value("frames", 0);
    header.Seconds = line.value("seconds", 0.0);
    header.FreshSave = line.value("fresh_save", true);
    header.RemoteTuning = line.value("remote_tuning", header.RemoteTuning);
    return header;
}

}  // namespace

// Binary mode keeps each line end a single byte on every platform, and trunc discards what the
// file held before.
RecordingWriter::RecordingWriter(const std::filesystem::path& file)
    : _file(file), _out(file, std::ios::binary | std::ios::trunc) {}

Result<std::unique_ptr<RecordingWriter>> RecordingWriter::Open(const std::filesystem::path& file,
                                                               const RecordingHeader& header) {
    // Uses new directly because std::make_unique cannot reach the private constructor.
    std::unique_ptr<RecordingWriter> writer(new RecordingWriter(file));
    if (!writer->_out)
        return Result<std::unique_ptr<RecordingWriter>>::Error("cannot open " + file.string() +
                                                               " for writing");
    writer->_out << EncodeHeader(header).dump() << '\n';
    return Result<std::unique_ptr<RecordingWriter>>::Ok(std::move(writer));
}

// _previous is empty on the first call, which makes EncodeFrame write every part. After that it
// holds the whole frame and not just its changes, since the next frame is compared part by part.
void RecordingWriter::Write(const RecordedFrame& frame) {
    _out << EncodeFrame(frame, _previous).dump() << '\n';
    _previous = frame;
}

Status RecordingWriter::Finish(const RunReport& report) {
    // Parsed and dumped again so that the report takes up one line, however GameFiguresJson lays
    // it out; the reader goes line by line.
    _out << json{{"report", json::parse(GameFiguresJson(report))}}.dump() << '\n';
    // Closing writes out what is still buffered, so the check has to come after it. A stream stays
    // failed once a write fails, so this also catches errors from earlier calls of Write, which
    // reports none itself.
    _out.close();
    if (!_out) return Status::Error("could not write all of " + _file.string());
    return Status::Ok();
}

// Expects the header on the first line, then frames, then at most one report with nothing after
// it. A recording without a report is accepted and leaves ReportJson empty; one without a frame is
// an error.
Result<Recording> ReadRecording(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return Result<Recording>::Error("cannot open the recording " + file.string());
    Recording recording;
    RecordedFrame previous;
    std::string text;
    int lineNumber = 0;
    try {
        while (std::getline(in, text)) {
            ++lineNumber;
            // With exceptions turned off, parse returns a discarded value for bad text, which is
            // then reported in the reader's own words.
            const json line = json::parse(text, nullptr, false);
            if (line.is_discarded()) throw BadRecording{"not JSON"};
            if (lineNumber == 1) {
                recording.Header = ReadHeader(line);
            } else if (recording.ReportJson) {
                throw BadRecording{"a line after the report"};
            } else if (line.is_object() && line.contains("report")) {
                recording.ReportJson = line["report"].dump();
            } else if (line.is_object()) {
                // The whole decoded frame is kept as the base for the next line. Each frame read
                // is added to the list, so the list is empty just for the first one, which is the
                // one that must bring its own dt.
                previous = ReadFrame(line, previous, recording.Frames.empty());
                recording.Frames.push_back(previous);
            } else {
                throw BadRecording{"neither a frame nor the report"};
            }
        }
    } catch (const BadRecording& bad) {
        return Result<Recording>::Error("recording " + file.string() + " line " + std::to_string(lineNumber) +
                                        ": " + bad.What);
    } catch (const json::exception& bad) {
        return Result<Recording>::Error("recording " + file.string() + " line " + std::to_string(lineNumber) +
                                        ": " + bad.what());
    }
    // Tested before the missing frames, so that an empty file is named as such.
    if (lineNumber == 0) return Result<Recording>::Error("recording " + file.string() + " is empty");
    if (recording.Frames.empty())
        return Result<Recording>::Error("recording " + file.string() + " holds no frame");
    return Result<Recording>::Ok(std::move(recording));
}

}  // namespace halvorn
