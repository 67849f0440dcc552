/*
 * Shows the scene as a tree and lets the selected object, its components and their reflected
 * fields and operations be changed. The whole panel is redrawn from the world on each Draw: the
 * tree sets the selection, and the selection is then drawn component by component. Only the
 * selection and the text and refusal reasons of the input boxes outlive a frame, the latter in
 * maps keyed by component handle and name. Field changes go through FieldEditor and calls through
 * OperationCaller, and a refusal from either is shown beside its widget.
 */
#include "engine/devui/InspectorPanel.h"

#if HALVORN_DEV_FEATURES

#include <imgui.h>
#include <imgui_stdlib.h>

#include <algorithm>

#include "engine/devui/FieldEditor.h"
#include "engine/devui/OperationCaller.h"
#include "engine/devui/PanelLayout.h"
#include "engine/devui/SceneTree.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/World.h"

namespace halvorn {

namespace {

const ImVec4 PROBLEM_COLOUR{0.95f, 0.35f, 0.3f, 1.0f};
const ImVec4 INACTIVE_COLOUR{0.55f, 0.55f, 0.55f, 1.0f};

// Edits copies and writes one back only when its widget reports a change, so merely showing a node
// does not set its transform. DragFloat3 reads three floats from the address of x, so Vector3 must
// keep its components adjacent.
void DrawNode(Transform& node) {
    Vector3 position = node.LocalPosition();
    if (ImGui::DragFloat3("position", &position.x, 0.05f)) node.SetLocalPosition(position);
    Vector3 angles = node.LocalEulerAngles();
    if (ImGui::DragFloat3("rotation", &angles.x, 0.5f)) node.SetLocalEulerAngles(angles);
    Vector3 scale = node.LocalScale();
    if (ImGui::DragFloat3("scale", &scale.x, 0.01f)) node.SetLocalScale(scale);
}

// The reason a press was refused; empty once it called.
std::string Press(OperationCaller& operations, const Ref<Component>& target, const OperationView& operation,
                  std::string_view argument) {
    const Status called = operations.Call(target, operation.Name, argument);
    return called ? std::string() : called.error();
}

}  // namespace

void InspectorPanel::Draw(World& world, const TypeRegistry& registry, FieldEditor& editor,
                          OperationCaller& operations) {
    PlaceNextPanel(0, 0.55f, 0.6f);
    if (!ImGui::Begin("Inspector", &Open)) return ImGui::End();
    if (ImGui::BeginChild("tree", ImVec2(0, ImGui::GetContentRegionAvail().y * 0.45f), true)) DrawTree(world);
    // Unlike most ImGui pairs, EndChild is due even when BeginChild returned false.
    ImGui::EndChild();
    // The handle is resolved anew for each frame, so a selected object that has gone leads to the
    // hint and not to a stale pointer.
    if (GameObject* selected = _selected.Get()) {
        DrawSelection(*selected, registry, editor, operations);
    } else {
        ImGui::TextDisabled("Select an object above.");
    }
    ImGui::End();
}

void InspectorPanel::Select(GameObject& object) {
    _selected = object.Handle();
}

// The rows come depth first; a collapsed node skips the rows below it.
void InspectorPanel::DrawTree(World& world) {
    const std::vector<SceneTreeRow> rows = ListSceneTree(world);
    int openDepth = 0;  // tree nodes pushed, which is the depth of the next visible row
    for (size_t i = 0; i < rows.size(); ++i) {
        const SceneTreeRow& row = rows[i];
        // Deeper than the open nodes means below a collapsed one. For depths 0, 1, 2, 1 with the
        // first depth 1 row collapsed, openDepth stays 1, the depth 2 row is skipped and the last
        // row is shown.
        if (row.Depth > openDepth) continue;
        for (; openDepth > row.Depth; --openDepth) ImGui::TreePop();
        GameObject& object = *row.Object;
        ImGui::PushID(static_cast<int>(object.GetHandleId().Index));
        bool active = object.ActiveSelf();
        // Changed before the colour is pushed, so the two ActiveInHierarchy tests around the tree
        // node agree and push and pop stay balanced.
        if (ImGui::Checkbox("##active", &active)) object.SetActive(active);
        ImGui::SameLine();
        ImGuiTreeNodeFlags flags = ImGuiTreeNodeFlags_OpenOnArrow | ImGuiTreeNodeFlags_SpanAvailWidth;
        if (!row.HasChildren) flags |= ImGuiTreeNodeFlags_Leaf;
        if (_selected.Get() == &object) flags |= ImGuiTreeNodeFlags_Selected;
        if (!object.ActiveInHierarchy()) ImGui::PushStyleColor(ImGuiCol_Text, INACTIVE_COLOUR);
        const bool open =
            ImGui::TreeNodeEx("##node", flags, "%s  [layer %d]", object.Name().c_str(), object.Layer());
        if (!object.ActiveInHierarchy()) ImGui::PopStyleColor();
        if (ImGui::IsItemClicked()) Select(object);
        ImGui::PopID();
        // ImGui reports a leaf as open too and pushes it, so leaves count here and are popped by
        // the next row or after the loop.
        if (open) ++openDepth;
    }
    for (; openDepth > 0; --openDepth) ImGui::TreePop();
}

void InspectorPanel::DrawSelection(GameObject& object, const TypeRegistry& registry, FieldEditor& editor,
                                   OperationCaller& operations) {
    ImGui::Text("%s", object.Name().c_str());
    int layer = object.Layer();
    // Typing 40 sets layer 31, and -2 sets layer 0.
    if (ImGui::InputInt("layer", &layer)) object.SetLayer(std::clamp(layer, 0, 31));
    DrawNode(object.GetTransform());
    // By index: a pressed operation may add a component to the object.
    for (size_t i = 0; i < object.Components().size(); ++i) {
        Component& component = *object.Components()[i];
        // A destroyed component can still be in the object's list, so it is passed over.
        if (!component.IsDestroyed()) DrawComponent(component, registry, editor, operations);
    }
}

void InspectorPanel::DrawComponent(Component& component, const TypeRegistry& registry, FieldEditor& editor,
                                   OperationCaller& operations) {
    const TypeInfo* type = registry.TypeOf(component);
    const HandleId handle = component.GetHandleId();
    ImGui::PushID(static_cast<int>(handle.Index));
    bool enabled = component.Enabled();
    if (ImGui::Checkbox("##enabled", &enabled)) component.SetEnabled(enabled);
    ImGui::SameLine();
    const bool open = ImGui::CollapsingHeader(type ? type->Name().c_str() : "(unregistered component)",
                                              ImGuiTreeNodeFlags_DefaultOpen);
    if (open) {
        for (const FieldView& field : editor.Fields(component)) {
            ImGui::PushID(field.Name.c_str());
            // The first sight of a field creates an empty entry. The generation is part of the
            // key, so a handle that shares only the index does not pick up another component's
            // text.
            DrawField(component, field, _edits[FieldKey{handle.Index, handle.Generation, field.Name}],
                      editor);
            ImGui::PopID();
        }
        DrawOperations(component, operations);
    }
    ImGui::PopID();
}

// Once an operation has run, the loop uses only the copied views, the handle and the Ref, and no
// longer the component itself, which the operation may have destroyed.
void InspectorPanel::DrawOperations(Component& component, OperationCaller& operations) {
    const HandleId handle = component.GetHandleId();
    const Ref<Component> target = component.Handle();
    for (const OperationView& operation : operations.Operations(component)) {
        ImGui::PushID(operation.Name.c_str());
        OperationPress& press = _presses[FieldKey{handle.Index, handle.Generation, operation.Name}];
        if (operation.ParameterType.empty()) {
            if (ImGui::Button(operation.Name.c_str()))
                press.Problem = Press(operations, target, operation, {});
        } else {
            ImGui::SetNextItemWidth(ImGui::GetContentRegionAvail().x * 0.55f);
            const bool entered =
                ImGui::InputTextWithHint("##argument", operation.ParameterType.c_str(), &press.Argument,
                                         ImGuiInputTextFlags_EnterReturnsTrue);
            ImGui::SameLine();
            // The button comes first in the condition because it must be drawn even when Enter was
            // pressed; the other order would skip it for that frame.
            if (ImGui::Button(operation.Name.c_str()) || entered)
                press.Problem = Press(operations, target, operation, press.Argument);
        }
        if (!press.Problem.empty()) ImGui::TextColored(PROBLEM_COLOUR, "%s", press.Problem.c_str());
        ImGui::PopID();
    }
}

void InspectorPanel::DrawField(Component& component, const FieldView& field, FieldEdit& edit,
                               FieldEditor& editor) {
    // Typing still holds the state of the previous frame here. Leaving the box without Enter
    // therefore drops the typed text in the next frame, if the field is readable.
    if (!edit.Typing && edit.Problem.empty() && field.Readable) edit.Text = field.Text;
    if (!field.Editable) {
        ImGui::TextDisabled("%s (%s, edited in content): %s", field.Name.c_str(), field.TypeName.c_str(),
                            field.Text.c_str());
        return;
    }
    ImGui::SetNextItemWidth(ImGui::GetContentRegionAvail().x * 0.55f);
    const bool entered = ImGui::InputTextWithHint(
        "##value", field.Readable ? field.TypeName.c_str() : (field.TypeName + ", set only").c_str(),
        &edit.Text, ImGuiInputTextFlags_EnterReturnsTrue);
    // Asks about the last widget drawn, so this must directly follow the text box.
    edit.Typing = ImGui::IsItemActive();
    if (entered) {
        const Status applied = editor.Apply(component, field.Name, edit.Text);
        // Success clears the reason, so the next frame shows the value as the field reports it; a
        // refusal keeps the typed text for correction.
        edit.Problem = applied ? std::string() : applied.error();
        edit.Typing = false;
    }
    ImGui::SameLine();
    ImGui::Text("%s", field.Name.c_str());
    if (edit.Problem.empty()) return;
    ImGui::TextColored(PROBLEM_COLOUR, "%s", edit.Problem.c_str());
    ImGui::SameLine();
    // Clearing the reason gives up the refused text: the next frame reloads a readable field's
    // value.
    if (ImGui::SmallButton("show value")) edit.Problem.clear();
}

}  // namespace halvorn

#endif
