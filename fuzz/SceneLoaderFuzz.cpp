// Feeds arbitrary bytes to the content loader as a scene, a template, a data asset or the project
// settings. The first byte picks which; the rest is the file. Loading must report, never crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/assets/ContentLoader.h"
#include "engine/assets/ProjectSettingsLoader.h"
#include "engine/content/ContentSource.h"
#include "engine/content/ProjectSettings.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/ObjectPool.h"
#include "engine/scene/World.h"
#include "game/RegisterGameTypes.h"

namespace {

const halvorn::TypeRegistry& Registry() {
    static const halvorn::TypeRegistry* registry = [] {
        auto* made = new halvorn::TypeRegistry();
        halvorn::RegisterGameTypes(*made);
        return made;
    }();
    return *registry;
}

// A little content for fuzzed files to refer to.
const std::vector<halvorn::ContentFile>& Library() {
    static const std::vector<halvorn::ContentFile> files = {
        {"data/events/BossDied.json", R"({"type": "GameEvent"})"},
        {"data/values/Level.json", R"({"type": "IntRef", "fields": {"Value": 1}})"},
        {"templates/props/Crate.json", R"({"id": "crate", "name": "Crate", "children": [
            {"id": "lid", "name": "Lid", "components": [{"type": "EventRaiser"}]}]})"},
    };
    return files;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    halvorn::Log::SetSilenced(true);
    halvorn::LogCapture log;  // keeps what the loaded hooks write from piling up on stderr
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    halvorn::ProjectSettings settings;
    settings.LayerNames[0] = "Default";
    halvorn::ContentReport report;
    halvorn::World world;
    halvorn::ContentLoader loader(world, Registry(), &settings);
    switch (data[0] % 4) {
        case 0:
            loader.LoadLibrary(Library(), report);
            loader.LoadScene({"scenes/Fuzz.json", text}, report);
            world.Tick(0.02f);
            break;
        case 1: {
            std::vector<halvorn::ContentFile> files = Library();
            files.push_back({"templates/fuzz/Fuzz.json", text});
            loader.LoadLibrary(files, report);
            if (const auto* made = world.Assets().Find<halvorn::ObjectTemplate>("template:fuzz/Fuzz"))
                world.Pool().Spawn(*made, {}, halvorn::Quaternion::Identity());
            world.Tick(0.02f);
            break;
        }
        case 2: {
            std::vector<halvorn::ContentFile> files = Library();
            files.push_back({"data/fuzz/Fuzz.json", text});
            loader.LoadLibrary(files, report);
            break;
        }
        default:
            halvorn::LoadProjectSettings(
                halvorn::ContentSource::FromMemory({{"project.json", text}, {"scenes/index.json", text}}),
                Registry(), report);
    }
    return 0;
}
