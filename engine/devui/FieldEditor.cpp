/*
 * Shows and changes a component's fields as text, using the read and write functions that its
 * registered type holds for each field. Fields writes the present values out as text; Apply goes
 * the other way, from finding the field through parsing the text to reading it into the component.
 * No value type is handled here by itself, and an edit counts as done only if the ContentReport is
 * still empty at the end.
 */
#include "engine/devui/FieldEditor.h"

#if HALVORN_DEV_FEATURES

#include "engine/content/ContentReport.h"
#include "engine/content/JsonDocument.h"
#include "engine/devui/EditText.h"
#include "engine/reflect/ContentContext.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/reflect/WriteContext.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace halvorn {

namespace {

// The test compares the registry's type name, so a renamed type must be changed here too. Fields
// uses it to mark the view and Apply to refuse the edit.
bool IsEditable(const FieldInfo& field) {
    return field.TypeName != "response list";
}

}  // namespace

FieldEditor::FieldEditor(const TypeRegistry& registry, AssetDatabase& assets, const ProjectSettings* settings)
    : _registry(&registry), _assets(&assets), _settings(settings) {}

std::vector<FieldView> FieldEditor::Fields(const Component& component) const {
    std::vector<FieldView> views;
    const TypeInfo* type = _registry->TypeOf(component);
    if (type == nullptr) return views;
    views.reserve(type->Fields().size());
    const WriteContext writer(*_registry, _settings);
    for (const FieldInfo& field : type->Fields()) {
        FieldView view{field.Name, field.TypeName, IsEditable(field), static_cast<bool>(field.Write)};
        // A field without a writer has an empty function, which would throw if called, so its Text
        // stays empty.
        if (view.Readable) view.Text = field.Write(static_cast<const void*>(&component), writer);
        views.push_back(std::move(view));
    }
    return views;
}

Status FieldEditor::Apply(Component& component, std::string_view fieldName, std::string_view text) {
    const TypeInfo* type = _registry->TypeOf(component);
    if (type == nullptr) return Status::Error("the component's type is not registered");
    const FieldInfo* field = type->FindField(fieldName);
    if (field == nullptr)
        return Status::Error(type->Name() + " has no field '" + std::string(fieldName) + "'");
    if (!IsEditable(*field))
        return Status::Error(field->Name + " is a " + field->TypeName +
                             ": response lists are edited in the content files");

    const std::shared_ptr<const JsonDocument> document = ParseTypedValue(text);
    if (!document) return Status::Error("the text cannot be read as a value");
    ContentReport report;
    ContentContext context(*_registry, *_assets, _settings, report);
    // The place is set before Read, so that it is already in the context when a problem is
    // reported. The object is given by its own name only.
    context.Where().ObjectPath = component.GetGameObject().Name();
    context.Where().Component = type->Name();
    context.Where().Field = field->Name;
    field->Read(static_cast<void*>(&component), document->Root(), context);
    // Setters and references finish here; a property whose value was refused is never set.
    context.RunDeferred();
    // Checked only after the deferred steps, since they can add problems just as Read can.
    if (!report.Empty()) return Status::Error(ProblemLine(report));
    return Status::Ok();
}

}  // namespace halvorn

#endif
