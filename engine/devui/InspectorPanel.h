#pragma once

#if HALVORN_DEV_FEATURES

#include <map>
#include <string>
#include <tuple>

#include "engine/core/Ref.h"

namespace halvorn {

class Component;
class FieldEditor;
class OperationCaller;
struct FieldView;
class GameObject;
class TypeRegistry;
class World;

// The object tree (names, active flags, layers) and, for the selected object, its node and each
// component with its reflected fields, editable through the field editor, and a button for each of its
// operations, with a box for the argument of those that take one.
class InspectorPanel {
public:
    bool Open = true;

    void Draw(World& world, const TypeRegistry& registry, FieldEditor& editor, OperationCaller& operations);
    void Select(GameObject& object);

private:
    // The text in a field's box follows the field's value, except while it is being typed in and while
    // it holds an edit the field refused.
    struct FieldEdit {
        std::string Text;
        std::string Problem;
        bool Typing = false;
    };
    // An operation's argument stays as typed; a refused call keeps its reason until the next press.
    struct OperationPress {
        std::string Argument;
        std::string Problem;
    };
    // A component's handle and a field's or an operation's name.
    using FieldKey = std::tuple<uint32_t, uint32_t, std::string>;

    void DrawTree(World& world);
    void DrawSelection(GameObject& object, const TypeRegistry& registry, FieldEditor& editor,
                       OperationCaller& operations);
    void DrawComponent(Component& component, const TypeRegistry& registry, FieldEditor& editor,
                       OperationCaller& operations);
    void DrawOperations(Component& component, OperationCaller& operations);
    static void DrawField(Component& component, const FieldView& field, FieldEdit& edit, FieldEditor& editor);

    Ref<GameObject> _selected;
    std::map<FieldKey, FieldEdit> _edits;
    std::map<FieldKey, OperationPress> _presses;
};

}  // namespace halvorn

#endif
