/*
 * Looks up a component's operations in the type registry and calls one by name. A call passes
 * through stages that can each end it with a reason: finding the component, type and operation,
 * parsing the argument, and binding it. Binding only prepares a function; that function runs last,
 * once the report is empty.
 */
#include "engine/devui/OperationCaller.h"

#if HALVORN_DEV_FEATURES

#include <functional>
#include <memory>

#include "engine/content/ContentReport.h"
#include "engine/content/JsonDocument.h"
#include "engine/devui/EditText.h"
#include "engine/reflect/ContentContext.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace halvorn {

OperationCaller::OperationCaller(const TypeRegistry& registry, AssetDatabase& assets,
                                 const ProjectSettings* settings)
    : _registry(&registry), _assets(&assets), _settings(settings) {}

std::vector<OperationView> OperationCaller::Operations(const Component& component) const {
    std::vector<OperationView> views;
    const TypeInfo* type = _registry->TypeOf(component);
    if (type == nullptr) return views;
    views.reserve(type->Operations().size());
    for (const OperationInfo& operation : type->Operations())
        views.push_back({operation.Name, operation.ParameterType});
    return views;
}

Status OperationCaller::Call(const Ref<Component>& target, std::string_view operationName,
                             std::string_view argument) {
    Component* component = target.Get();
    if (component == nullptr) return Status::Error("the component is gone");
    const TypeInfo* type = _registry->TypeOf(*component);
    if (type == nullptr) return Status::Error("the component's type is not registered");
    const OperationInfo* operation = type->FindOperation(operationName);
    if (operation == nullptr)
        return Status::Error(type->Name() + " has no operation '" + std::string(operationName) + "'");

    // Declared outside the branch so that the parsed argument stays alive through binding and the
    // call; it stays null for an operation without a parameter.
    std::shared_ptr<const JsonDocument> document;
    if (operation->HasParameter()) {
        document = ParseTypedValue(argument);
        if (!document) return Status::Error("the text cannot be read as a value");
    }
    ContentReport report;
    ContentContext context(*_registry, *_assets, _settings, report);
    // Tells the context which object, component type and operation the binding is for.
    context.Where().ObjectPath = component->GetGameObject().Name();
    context.Where().Component = type->Name();
    context.Where().Field = operation->Name;
    BindTarget bound;
    bound.TargetComponent = component;
    const std::function<void()> call =
        operation->Bind(bound, document ? &document->Root() : nullptr, context);
    // References in the argument resolve here.
    context.RunDeferred();
    if (!report.Empty()) return Status::Error(ProblemLine(report));
    // The target is resolved a second time, because binding and the deferred work have run since
    // the first check.
    if (!call || !target.Get()) return Status::Error("the call could not be made");
    call();
    return Status::Ok();
}

}  // namespace halvorn

#endif
