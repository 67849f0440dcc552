#pragma once

#if HALVORN_DEV_FEATURES

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/HandleTable.h"
#include "engine/scene/WorldModule.h"

namespace halvorn {

class GameObject;

enum class DevCommandKind { Button, Toggle, Slider };

// One entry of the cheats panel. Only the callbacks of its kind are set.
struct DevCommand {
    std::string Section;
    std::string Label;
    DevCommandKind Kind = DevCommandKind::Button;
    std::function<void()> OnPress;
    std::function<bool()> ReadToggle;
    std::function<void(bool)> WriteToggle;
    std::function<float()> ReadValue;
    std::function<void(float)> WriteValue;
    float Minimum = 0.0f;
    float Maximum = 1.0f;
    HandleId Owner;  // none for commands that live as long as the world
};

// The buttons, toggles and sliders the game offers its developers (cheats, equipping a weapon, granting
// money...), by section and label, drawn as the cheats panel. The engine knows none of them: game code
// finds this module on its world (`FindModule<DevCommands>()`) and registers into it; where the module
// is missing (headless runs) there is nothing to register into.
//
// A command registered for an owner object goes when that object is freed (destroyed, or its scene
// unloaded), so a cheat never calls into a component that is gone. Registering a label that its section
// already has replaces the old entry: a reloaded scene registers its cheats again.
class DevCommands : public WorldModule {
public:
    void AddButton(std::string section, std::string label, std::function<void()> onPress,
                   const GameObject* owner = nullptr);
    void AddToggle(std::string section, std::string label, std::function<bool()> read,
                   std::function<void(bool)> write, const GameObject* owner = nullptr);
    // Values written through the panel or SetValue are clamped to [minimum, maximum].
    void AddSlider(std::string section, std::string label, float minimum, float maximum,
                   std::function<float()> read, std::function<void(float)> write,
                   const GameObject* owner = nullptr);
    bool Remove(std::string_view section, std::string_view label);

    // In registration order (a replaced entry keeps its place).
    const std::vector<DevCommand>& Commands() const { return _commands; }
    // Section names in the order they first appear.
    std::vector<std::string> Sections() const;
    const DevCommand* Find(std::string_view section, std::string_view label) const;

    // What the panel does on a click; false when there is no such command of that kind. The callback
    // may add or remove commands (a cheat that reloads the scene frees their owners).
    bool Press(std::string_view section, std::string_view label);
    bool SetToggle(std::string_view section, std::string_view label, bool on);
    bool SetValue(std::string_view section, std::string_view label, float value);

    void OnObjectFreed(GameObject& object) override;

private:
    void Put(DevCommand command, const GameObject* owner);
    const DevCommand* FindOfKind(std::string_view section, std::string_view label, DevCommandKind kind) const;

    std::vector<DevCommand> _commands;
};

}  // namespace halvorn

#endif
