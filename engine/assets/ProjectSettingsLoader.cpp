/*
 * Turns the project settings file, and the scene index it names, into one ProjectSettings.
 * LoadProjectSettings parses the file and hands its root to a SettingsReader, which walks the
 * members in file order and sends each to the method for its key. A bad value is reported and
 * passed over, so that the rest is still read. The scene index gets a reader of its own that fills
 * the same settings and report. Ignored collision pairs are the exception to file order: they are
 * collected on the way and applied at the end.
 */
#include "engine/assets/ProjectSettingsLoader.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/content/ContentReport.h"
#include "engine/content/ContentSource.h"
#include "engine/content/JsonDocument.h"
#include "engine/reflect/TypeRegistry.h"

namespace halvorn {

namespace {

// Reads one settings file into the settings; problems name the file, the line and the setting. Texts of
// the service settings are credentials, so no problem about them quotes a value.
class SettingsReader {
public:
    // Keeps references to the settings, the registry and the report, so all three must outlive the
    // reader. The file name is its own copy.
    SettingsReader(ProjectSettings& settings, const TypeRegistry& registry, ContentReport& report,
                   std::string file)
        : _settings(settings), _registry(registry), _report(report), _file(std::move(file)) {}

    // Returns void, which lets the methods below write "return Problem(...)" to report and leave
    // in one statement.
    void Problem(const JsonValue& value, std::string_view setting, std::string message) {
        ContentLocation where{_file, value.Line()};
        where.Field = std::string(setting);
        _report.Add(std::move(where), std::move(message));
    }

    // A key that is absent leaves its setting at the default without a problem, while an unknown
    // key is reported, so a misspelled setting doesn't go unnoticed.
    void ReadProject(const JsonValue& root, const ContentSource& source) {
        for (const JsonValue& member : root) {
            std::string_view key = member.Key();
            if (key == "scenes")
                ReadSceneIndexFile(member, source);
            else if (key == "layers")
                ReadLayers(member);
            else if (key == "ignoredCollisions")
                ReadIgnoredCollisions(member);
            else if (key == "fixedStep")
                ReadPositive(member, key, _settings.FixedStep);
            else if (key == "maximumDeltaTime")
                ReadPositive(member, key, _settings.MaximumDeltaTime);
            else if (key == "targetFrameRate")
                ReadInt(member, key, 1, 1000, _settings.TargetFrameRate);
            else if (key == "referenceResolution")
                ReadResolution(member);
            else if (key == "richTextSprites")
                ReadSprites(member);
            else if (key == "sounds")
                ReadAudioTable(member, key, "SoundId", _settings.Sounds);
            else if (key == "music")
                ReadAudioTable(member, key, "MusicId", _settings.Music);
            else if (key == "services")
                ReadServices(member);
            else
                Problem(member, key, "unknown setting");
        }
        // Layer names may come after the collision pairs that use them.
        for (const auto& [first, second] : _ignoredPairs) IgnorePair(*first, *second);
    }

private:
    // The path is stored before the file is read, so that later checks can name the index even
    // when reading it fails. An unreadable index is reported at the setting that names it, but
    // broken JSON is reported in the index file itself.
    void ReadSceneIndexFile(const JsonValue& value, const ContentSource& source) {
        if (!value.IsString())
            return Problem(value, "scenes", "expected the path of the scene index, got " + value.Preview());
        std::string indexFile(value.AsString());
        _settings.SceneIndexFile = indexFile;
        Result<std::string> text = source.Read(indexFile);
        if (!text) return Problem(value, "scenes", text.error());
        auto parsed = JsonDocument::Parse(text.value());
        if (!parsed) {
            _report.Add(ContentLocation{indexFile}, "not valid JSON: " + parsed.error());
            return;
        }
        // A second reader, because problems take their file name from the reader: with this one,
        // line numbers of the index would be shown against the project file.
        SettingsReader index(_settings, _registry, _report, indexFile);
        index.ReadSceneIndex(parsed.value()->Root());
    }

    void ReadSceneIndex(const JsonValue& root) {
        const JsonValue* scenes = root.Find("scenes");
        // Size 1 means that "scenes" is the sole member, so a stray extra one is refused too.
        if (!root.IsObject() || scenes == nullptr || !scenes->IsArray() || root.Size() != 1)
            return Problem(root, "", "the scene index is an object with one list, \"scenes\"");
        // Limits the resize below, where a single mistyped index such as 2000000000 would
        // otherwise ask for a list of that length.
        constexpr int64_t MOST_SCENES = 1024;
        for (const JsonValue& entry : *scenes) {
            const JsonValue* index = entry.Find("index");
            const JsonValue* file = entry.Find("file");
            if (!entry.IsObject() || entry.Size() != 2 || !index || !file || !index->IsInteger() ||
                !file->IsString()) {
                Problem(entry, "scenes",
                        "each scene is {\"index\": build index, \"file\": \"scenes/Name.json\"}");
                continue;
            }
            if (index->AsInt64() < 0 || index->AsInt64() >= MOST_SCENES) {
                Problem(*index, "scenes", "a build index is 0.." + std::to_string(MOST_SCENES - 1));
                continue;
            }
            auto slot = static_cast<size_t>(index->AsInt64());
            // Entries may come in any order and leave gaps: indices 0 and 3 alone give a list of
            // four, with empty strings at 1 and 2.
            if (_settings.Scenes.size() <= slot) _settings.Scenes.resize(slot + 1);
            // An empty string marks a free slot. When an index is listed twice, the first file
            // stays.
            if (!_settings.Scenes[slot].empty()) {
                Problem(*index, "scenes", "build index " + std::to_string(slot) + " is listed twice");
                continue;
            }
            _settings.Scenes[slot] = std::string(file->AsString());
        }
    }

    // A name's position in the list is its layer number, so a bad name is skipped without moving
    // the later ones.
    void ReadLayers(const JsonValue& value) {
        if (!value.IsArray() || value.Size() > ProjectSettings::LAYER_COUNT)
            return Problem(value, "layers", "expected a list of at most 32 layer names");
        for (uint32_t i = 0; i < value.Size(); ++i) {
            const JsonValue& name = value[i];
            if (!name.IsString()) {
                Problem(name, "layers", "a layer name is a string, got " + name.Preview());
                continue;
            }
            // Empty names may repeat, since they leave a layer unnamed. FindLayer gives an
            // optional, so a match on layer 0 counts as found.
            if (!name.AsString().empty() && _settings.FindLayer(name.AsString())) {
                Problem(name, "layers", "the layer name " + name.Preview() + " is used twice");
                continue;
            }
            _settings.LayerNames[i] = std::string(name.AsString());
        }
    }

    void ReadIgnoredCollisions(const JsonValue& value) {
        if (!value.IsArray())
            return Problem(value, "ignoredCollisions", "expected a list of layer pairs [\"A\", \"B\"]");
        for (const JsonValue& pair : value) {
            if (!pair.IsArray() || pair.Size() != 2 || !pair[0].IsString() || !pair[1].IsString()) {
                Problem(pair, "ignoredCollisions", "expected a pair of layer names [\"A\", \"B\"]");
                continue;
            }
            // Stores pointers into the parsed document rather than copies, which keeps the line
            // numbers for problems found when the pairs are applied.
            _ignoredPairs.emplace_back(&pair[0], &pair[1]);
        }
    }

    void IgnorePair(const JsonValue& first, const JsonValue& second) {
        std::optional<int> a = _settings.FindLayer(first.AsString());
        std::optional<int> b = _settings.FindLayer(second.AsString());
        // Goes through both names before giving up, so that a pair with two unknown layers gives
        // two problems.
        for (const auto& [layer, name] : {std::pair{a, &first}, std::pair{b, &second}}) {
            if (!layer) Problem(*name, "ignoredCollisions", "unknown layer " + name->Preview());
        }
        if (!a || !b) return;
        // Clears the bit in both rows to keep the table symmetric: for layers 2 and 5, row 2 loses
        // bit 5 (0x20) and row 5 loses bit 2 (0x04). A pair of the same layer twice stops that
        // layer from colliding with itself.
        _settings.LayerCollisions[*a] &= ~(1u << *b);
        _settings.LayerCollisions[*b] &= ~(1u << *a);
    }

    void ReadPositive(const JsonValue& value, std::string_view setting, float& out) {
        // Written as !(x > 0) rather than x <= 0, so that a NaN would be refused as well.
        if (!value.IsNumber() || !(value.AsDouble() > 0) || value.AsDouble() > 10)
            return Problem(value, setting, "expected a number of seconds above 0 (and at most 10)");
        out = static_cast<float>(value.AsDouble());
    }

    void ReadInt(const JsonValue& value, std::string_view setting, int64_t least, int64_t most, int& out) {
        // The range is checked in 64 bits, before the cast. Callers must pass limits that fit an
        // int, or the cast could change the value.
        if (!value.IsInteger() || value.AsInt64() < least || value.AsInt64() > most)
            return Problem(value, setting,
                           "expected a whole number " + std::to_string(least) + ".." + std::to_string(most));
        out = static_cast<int>(value.AsInt64());
    }

    void ReadResolution(const JsonValue& value) {
        if (!value.IsArray() || value.Size() != 2)
            return Problem(value, "referenceResolution", "expected [width, height]");
        // Width and height are read independently: with [0, 1080] the width is reported and keeps
        // its old value, while the height is set.
        ReadInt(value[0], "referenceResolution", 1, 16384, _settings.ReferenceWidth);
        ReadInt(value[1], "referenceResolution", 1, 16384, _settings.ReferenceHeight);
    }

    void ReadSprites(const JsonValue& value) {
        if (!value.IsObject())
            return Problem(value, "richTextSprites", "expected an object of sprite index to sprite name");
        for (const JsonValue& sprite : value) {
            int index = -1;
            std::string_view key = sprite.Key();
            // from_chars stops at the first character that doesn't fit and still succeeds, so
            // "12px" would read as 12; comparing end with the end of the key refuses it. An empty
            // key gives an error, and "-1" parses but fails the sign check.
            auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), index);
            if (error != std::errc() || end != key.data() + key.size() || index < 0) {
                Problem(sprite, "richTextSprites",
                        "a sprite index is a whole number, got \"" + std::string(key) + "\"");
                continue;
            }
            if (!sprite.IsString() || sprite.AsString().empty()) {
                Problem(sprite, "richTextSprites", "a sprite name is a non-empty string");
                continue;
            }
            _settings.RichTextSprites[index] = std::string(sprite.AsString());
        }
    }

    // Fills a table indexed by enum value, so that a clip is looked up by its id. Nothing is
    // changed if the enum isn't registered or the value isn't an object.
    void ReadAudioTable(const JsonValue& value, std::string_view setting, std::string_view enumName,
                        std::vector<AudioClipEntry>& table) {
        const EnumTable* ids = _registry.FindEnum(enumName);
        if (ids == nullptr)
            return Problem(value, setting, "the " + std::string(enumName) + " names are not registered");
        if (!value.IsObject())
            return Problem(value, setting,
                           "expected an object of " + std::string(enumName) + " name to clip");
        // One slot per enum member, which works for enums whose values run from 0 without gaps.
        // Whatever the table held before is dropped.
        table.assign(ids->Members().size(), AudioClipEntry{});
        std::vector<bool> given(table.size(), false);
        for (const JsonValue& entry : value) {
            std::string field = std::string(setting) + "." + std::string(entry.Key());
            std::optional<int64_t> id = ids->ValueOf(entry.Key());
            // The id becomes an index below, so a value outside the table is refused along with an
            // unknown name.
            if (!id || *id < 0 || static_cast<size_t>(*id) >= table.size()) {
                Problem(entry, field, "no " + std::string(enumName) + " has this name");
                continue;
            }
            const JsonValue* clip = entry.Find("clip");
            const JsonValue* volume = entry.Find("volume");
            const bool volumeOk = volume == nullptr ||
                                  (volume->IsNumber() && volume->AsDouble() >= 0 && volume->AsDouble() <= 1);
            // The volume may be left out, so the expected size depends on it: two members with a
            // volume, one without. An entry with a clip and a misspelled "volum" has size 2 where
            // 1 is expected, and is refused.
            if (!entry.IsObject() || !clip || !clip->IsString() || clip->AsString().empty() || !volumeOk ||
                entry.Size() != (volume ? 2u : 1u)) {
                Problem(entry, field, "expected {\"clip\": \"sounds/File.ogg\", \"volume\": 0..1}");
                continue;
            }
            table[*id].Clip = std::string(clip->AsString());
            table[*id].Volume = volume ? static_cast<float>(volume->AsDouble()) : 1.0f;
            // Set once an entry has passed the checks, so a faulty entry for a known name gives
            // two problems: its own, and the missing clip below.
            given[*id] = true;
        }
        for (size_t id = 0; id < table.size(); ++id) {
            if (!given[id])
                Problem(value, setting, "no clip for " + std::string(ids->NameOf(static_cast<int64_t>(id))));
        }
    }

    // Leaves the target untouched on failure. The result matters to callers that add to a list,
    // which must not take in an empty string.
    bool ReadSecret(const JsonValue& value, std::string_view setting, std::string& out) {
        if (!value.IsString() || value.AsString().empty()) {
            Problem(value, setting, "expected a non-empty string");
            return false;
        }
        out = std::string(value.AsString());
        return true;
    }

    // Problems carry the dotted name, such as "services.sdkKey", so that they can be told from
    // top-level settings.
    void ReadServices(const JsonValue& value) {
        if (!value.IsObject()) return Problem(value, "services", "expected an object");
        ServiceSettings& services = _settings.Services;
        for (const JsonValue& member : value) {
            std::string field = "services." + std::string(member.Key());
            if (member.Key() == "sdkKey") {
                ReadSecret(member, field, services.SdkKey);
            } else if (member.Key() == "platformName") {
                ReadSecret(member, field, services.PlatformName);
            } else if (member.Key() == "adUnitIds") {
                if (!member.IsArray()) {
                    Problem(member, field, "expected a list of strings");
                    continue;
                }
                for (const JsonValue& unit : member) {
                    std::string id;
                    // Good ids are appended in file order and a bad one leaves no gap: if the
                    // second of three is refused, the third takes its place in the list.
                    if (ReadSecret(unit, field, id)) services.AdUnitIds.push_back(std::move(id));
                }
            } else if (member.Key() == "attributionTokens") {
                ReadTokens(member, field);
            } else if (member.Key() == "rewardedVideoRevenue") {
                ReadRevenue(member, field);
            } else {
                Problem(member, field, "unknown setting");
            }
        }
    }

    void ReadRevenue(const JsonValue& value, const std::string& field) {
        constexpr double MOST_DOLLARS = 1000;
        // Zero is allowed here, unlike in ReadPositive, and the negated comparison again refuses a
        // NaN.
        if (!value.IsNumber() || !(value.AsDouble() >= 0) || value.AsDouble() > MOST_DOLLARS)
            return Problem(value, field, "expected US dollars per rewarded video, 0..1000");
        _settings.Services.RewardedVideoRevenue = value.AsDouble();
    }

    void ReadTokens(const JsonValue& value, const std::string& field) {
        if (!value.IsObject()) return Problem(value, field, "expected an object of base level to token");
        for (const JsonValue& token : value) {
            int level = 0;
            std::string_view key = token.Key();
            auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), level);
            // The same whole-key check as for sprite indices, except that levels start at 1, so
            // "0" is refused.
            if (error != std::errc() || end != key.data() + key.size() || level < 1) {
                Problem(token, field, "a key is a base level (a whole number from 1)");
                continue;
            }
            ReadSecret(token, field, _settings.Services.AttributionTokens[level]);
        }
    }

    ProjectSettings& _settings;
    const TypeRegistry& _registry;
    ContentReport& _report;
    std::string _file;
    // Pairs of layer names waiting for the end of ReadProject. They point into the document, which
    // must stay alive until then.
    std::vector<std::pair<const JsonValue*, const JsonValue*>> _ignoredPairs;
};

}  // namespace

// Returns settings in every case: plain defaults if the file can't be read, isn't JSON or isn't an
// object, otherwise the defaults overlaid with what was valid. Success shows in the report alone,
// so callers have to look there.
ProjectSettings LoadProjectSettings(const ContentSource& source, const TypeRegistry& registry,
                                    ContentReport& report, std::string_view file) {
    ProjectSettings settings;
    Result<std::string> text = source.Read(file);
    if (!text) {
        report.Add(ContentLocation{std::string(file)}, text.error());
        return settings;
    }
    auto parsed = JsonDocument::Parse(text.value());
    if (!parsed) {
        report.Add(ContentLocation{std::string(file)}, "not valid JSON: " + parsed.error());
        return settings;
    }
    // The root belongs to the parsed document, which lives to the end of this function and so
    // outlasts the reader's pointers into it. The settings hold copies of the texts and don't
    // depend on it.
    const JsonValue& root = parsed.value()->Root();
    SettingsReader reader(settings, registry, report, std::string(file));
    if (!root.IsObject()) {
        reader.Problem(root, "", "the project settings are an object");
        return settings;
    }
    reader.ReadProject(root, source);
    return settings;
}

}  // namespace halvorn
