/*
 * Keeps the commands in one flat vector in which section and label together are the key. The Add
 * methods build an entry of their kind and pass it to Put, which overwrites the entry with the
 * same key or appends a new one. Press, SetToggle and SetValue look an entry up by key and kind
 * and run its callback. An entry may carry the handle id of an owner, and OnObjectFreed drops the
 * entries of the object it is given.
 */
#include "engine/devui/DevCommands.h"

#if HALVORN_DEV_FEATURES

#include <algorithm>

#include "engine/scene/GameObject.h"

namespace halvorn {

void DevCommands::AddButton(std::string section, std::string label, std::function<void()> onPress,
                            const GameObject* owner) {
    DevCommand command{std::move(section), std::move(label), DevCommandKind::Button};
    command.OnPress = std::move(onPress);
    Put(std::move(command), owner);
}

void DevCommands::AddToggle(std::string section, std::string label, std::function<bool()> read,
                            std::function<void(bool)> write, const GameObject* owner) {
    DevCommand command{std::move(section), std::move(label), DevCommandKind::Toggle};
    command.ReadToggle = std::move(read);
    command.WriteToggle = std::move(write);
    Put(std::move(command), owner);
}

void DevCommands::AddSlider(std::string section, std::string label, float minimum, float maximum,
                            std::function<float()> read, std::function<void(float)> write,
                            const GameObject* owner) {
    DevCommand command{std::move(section), std::move(label), DevCommandKind::Slider};
    command.ReadValue = std::move(read);
    command.WriteValue = std::move(write);
    // Bounds given in reverse are put in order, since the clamp in SetValue relies on Minimum not
    // exceeding Maximum: 10 and 2 become the range 2 to 10.
    command.Minimum = std::min(minimum, maximum);
    command.Maximum = std::max(minimum, maximum);
    Put(std::move(command), owner);
}

// Kind and owner are not part of the key, so a toggle replaces a button of the same section and
// label. The new entry's owner counts from then on: freeing the old owner no longer removes it.
void DevCommands::Put(DevCommand command, const GameObject* owner) {
    if (owner != nullptr) command.Owner = owner->GetHandleId();
    for (DevCommand& existing : _commands) {
        if (existing.Section == command.Section && existing.Label == command.Label) {
            existing = std::move(command);
            return;
        }
    }
    _commands.push_back(std::move(command));
}

bool DevCommands::Remove(std::string_view section, std::string_view label) {
    auto found = std::find_if(_commands.begin(), _commands.end(), [&](const DevCommand& command) {
        return command.Section == section && command.Label == label;
    });
    if (found == _commands.end()) return false;
    _commands.erase(found);
    return true;
}

// Entries in sections A, B, A give A, B. The list is built anew on each call, so it stays valid
// when commands change.
std::vector<std::string> DevCommands::Sections() const {
    std::vector<std::string> sections;
    for (const DevCommand& command : _commands) {
        if (std::find(sections.begin(), sections.end(), command.Section) == sections.end())
            sections.push_back(command.Section);
    }
    return sections;
}

// The result points into the vector, so it may dangle after the next add, remove or freed owner.
// Use it at once and do not store it.
const DevCommand* DevCommands::Find(std::string_view section, std::string_view label) const {
    for (const DevCommand& command : _commands) {
        if (command.Section == section && command.Label == label) return &command;
    }
    return nullptr;
}

// A key has at most one entry, so one of another kind means there is no match: Press with a
// slider's label gets null here and returns false.
const DevCommand* DevCommands::FindOfKind(std::string_view section, std::string_view label,
                                          DevCommandKind kind) const {
    const DevCommand* command = Find(section, label);
    return command != nullptr && command->Kind == kind ? command : nullptr;
}

// Each call runs a copy of the callback: the callback may replace or remove its own entry.
bool DevCommands::Press(std::string_view section, std::string_view label) {
    const DevCommand* command = FindOfKind(section, label, DevCommandKind::Button);
    // Calling an empty std::function throws, so a button registered without a callback reports
    // false instead.
    if (command == nullptr || !command->OnPress) return false;
    std::function<void()> onPress = command->OnPress;
    onPress();
    return true;
}

// The writer is called even if the toggle already has this state; ReadToggle is not asked.
bool DevCommands::SetToggle(std::string_view section, std::string_view label, bool on) {
    const DevCommand* command = FindOfKind(section, label, DevCommandKind::Toggle);
    if (command == nullptr || !command->WriteToggle) return false;
    std::function<void(bool)> write = command->WriteToggle;
    write(on);
    return true;
}

// With a range of 0 to 10, 12 is written as 10 and -3 as 0. NaN also becomes 0, because `NaN >= 0`
// is false and the minimum is chosen.
bool DevCommands::SetValue(std::string_view section, std::string_view label, float value) {
    const DevCommand* command = FindOfKind(section, label, DevCommandKind::Slider);
    if (command == nullptr || !command->WriteValue) return false;
    // A NaN would pass a plain clamp.
    const float clamped = value >= command->Minimum ? std::min(value, command->Maximum) : command->Minimum;
    std::function<void(float)> write = command->WriteValue;
    write(clamped);
    return true;
}

void DevCommands::OnObjectFreed(GameObject& object) {
    const HandleId freed = object.GetHandleId();
    // One object may own several commands, so the whole list is swept rather than stopping at the
    // first match.
    std::erase_if(_commands, [freed](const DevCommand& command) { return command.Owner == freed; });
}

}  // namespace halvorn

#endif
