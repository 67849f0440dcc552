#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace halvorn {

// Credentials and identifiers of the outside services. They come from the project settings file (with
// placeholder values in the repository) and are handed only to the services that need them. Nothing may
// log, print or send them: this type deliberately has no text form, and loading problems never quote them.
class ServiceSettings {
public:
    std::string SdkKey;
    std::vector<std::string> AdUnitIds;
    std::map<int, std::string> AttributionTokens;  // by completed base level
    std::string PlatformName;
    // What one shown rewarded video earns, in US dollars, where no ad mediation reports it.
    double RewardedVideoRevenue = 0;
};

struct AudioClipEntry {
    std::string Clip;  // file relative to the content folder
    float Volume = 1.0f;
};

// The project-wide settings of `assets/project.json`.
struct ProjectSettings {
    static constexpr int LAYER_COUNT = 32;

    // Scene files (relative to the content folder) by build index; empty where an index has no scene.
    std::vector<std::string> Scenes;
    std::string SceneIndexFile;  // where that table was read from
    std::array<std::string, LAYER_COUNT> LayerNames;
    // Bit b of entry a: layers a and b collide. Everything collides unless the file says otherwise.
    std::array<uint32_t, LAYER_COUNT> LayerCollisions;
    float FixedStep = 0.02f;
    float MaximumDeltaTime = 1.0f / 3.0f;
    int TargetFrameRate = 60;
    int ReferenceWidth = 1242;
    int ReferenceHeight = 2208;
    // Rich-text sprite index to sprite name ("<sprite=0>" is the money icon).
    std::map<int, std::string> RichTextSprites;
    std::vector<AudioClipEntry> Sounds;  // by sound id
    std::vector<AudioClipEntry> Music;   // by music id
    ServiceSettings Services;

    ProjectSettings() { LayerCollisions.fill(~0u); }

    std::optional<int> FindLayer(std::string_view name) const;
    bool LayersCollide(int a, int b) const;
    // The scene file of a build index; empty for an index without one.
    std::string_view SceneFile(int buildIndex) const;
};

}  // namespace halvorn
