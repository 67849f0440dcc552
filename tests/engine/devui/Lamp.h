#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Component.h"

namespace halvorn::testing {

enum class LampMode { Off, Steady, Blink };

// A component with one field of every kind the inspector edits, one it refuses, one set through a setter
// it can read back through a getter and one set through a setter alone.
class Lamp : public Component {
public:
    bool Lit = false;
    int32_t Count = 1;
    float Brightness = 0.5f;
    std::string Label = "lamp";
    LampMode Mode = LampMode::Steady;
    Vector3 Offset{1.0f, 2.0f, 3.0f};
    Color Tint{1.0f, 1.0f, 1.0f, 1.0f};
    std::vector<float> Steps{1.0f, 2.0f};
    ResponseList OnSwitch;

    void SetGlow(float glow) { _glow = glow; }
    float Glow() const { return _glow; }
    void SetFuse(int32_t fuse) { _fuse = fuse; }
    int32_t Fuse() const { return _fuse; }

    static void Reflect(TypeBuilder<Lamp>& type) {
        type.Field("Lit", &Lamp::Lit)
            .Field("Count", &Lamp::Count)
            .Field("Brightness", &Lamp::Brightness)
            .Field("Label", &Lamp::Label)
            .Field("Mode", &Lamp::Mode)
            .Field("Offset", &Lamp::Offset)
            .Field("Tint", &Lamp::Tint)
            .Field("Steps", &Lamp::Steps)
            .Field("OnSwitch", &Lamp::OnSwitch)
            .Property("Glow", &Lamp::SetGlow, &Lamp::Glow)
            .Property("Fuse", &Lamp::SetFuse);
    }

    static void RegisterIn(TypeRegistry& registry) {
        registry.RegisterEnum<LampMode>(
            "LampMode", {{"Off", LampMode::Off}, {"Steady", LampMode::Steady}, {"Blink", LampMode::Blink}});
        registry.Register<Lamp>("Lamp");
    }

private:
    float _glow = 0.0f;
    int32_t _fuse = 0;
};

}  // namespace halvorn::testing
