/*
 * Carries one content load from reading values to linking them. During reading, the location and
 * id scope follow the place in the content, problems go to the report, and objects are entered
 * under their load ids. Work that needs other objects is queued, and a ContentSite lets it resolve
 * ids and report as if still at its place. RunDeferred drains that queue, so it must come after
 * the objects are registered, or references to them are not found.
 */
#include "engine/reflect/ContentContext.h"

#include "engine/content/JsonDocument.h"
#include "engine/core/AssetDatabase.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/GameObject.h"

namespace halvorn {

std::string IdScope::Resolve(std::string_view localId) const {
    std::string id;
    Resolve(localId, id);
    return id;
}

void IdScope::Resolve(std::string_view localId, std::string& out) const {
    // With Prefix "door1" and RootLocalId "root", "root" becomes "door1" and "hinge" becomes
    // "door1.hinge". `localId` must not view `out`, which is overwritten before the id is
    // appended.
    if (Prefix.empty()) {
        out.assign(localId);
    } else if (localId == RootLocalId) {
        out.assign(Prefix);
    } else {
        out.assign(Prefix);
        out += '.';
        out += localId;
    }
}

// Registry, assets, settings and report are held by pointer and must outlive the context. The
// first scope has no prefix, so ids resolve to themselves until another scope is set.
ContentContext::ContentContext(const TypeRegistry& registry, AssetDatabase& assets,
                               const ProjectSettings* settings, ContentReport& report)
    : _registry(&registry),
      _assets(&assets),
      _settings(settings),
      _report(&report),
      _scope(std::make_shared<const IdScope>()) {}

void ContentContext::Problem(std::string message) {
    _report->Add(_where, std::move(message));
}

void ContentContext::Problem(const JsonValue& value, std::string message) {
    ContentLocation where = _where;
    where.Line = value.Line();
    _report->Add(std::move(where), std::move(message));
}

void ContentContext::Problem(const ContentSite& site, std::string message) {
    _report->Add(site.Where, std::move(message));
}

// The location is copied and the scope shared, so the site stays valid after the field guards have
// unwound and the scope has changed.
ContentSite ContentContext::Here(const JsonValue& value) const {
    ContentSite site{_where, _scope};
    site.Where.Line = value.Line();
    return site;
}

void ContentContext::EnterSite(const ContentSite& site) {
    _where = site.Where;
    _scope = site.Scope;
}

// Inside "Points", index 2 and then "Speed" give "Points[2].Speed". Each guard cuts the field back
// to the length it found, so guards must end in the reverse order of their creation.
ContentContext::FieldPart::FieldPart(ContentContext& context, std::string_view part)
    : _context(context), _length(context._where.Field.size()) {
    if (_length > 0) context._where.Field += '.';
    context._where.Field += part;
}

ContentContext::FieldPart::FieldPart(ContentContext& context, size_t index)
    : _context(context), _length(context._where.Field.size()) {
    context._where.Field += '[';
    context._where.Field += std::to_string(index);
    context._where.Field += ']';
}

ContentContext::FieldPart::~FieldPart() {
    _context._where.Field.resize(_length);
}

bool ContentContext::RegisterObject(std::string loadId, GameObject& object) {
    return _objects.emplace(std::move(loadId), &object).second;
}

// A null scope means the id is already a load id. The scratch string keeps its storage between
// lookups, and the map is searched by view, so no key string is built for each call.
GameObject* ContentContext::FindObject(const IdScope* scope, std::string_view localId) {
    if (scope)
        scope->Resolve(localId, _idScratch);
    else
        _idScratch.assign(localId);
    auto found = _objects.find(std::string_view(_idScratch));
    return found == _objects.end() ? nullptr : found->second;
}

GameObject* ContentContext::ResolveObject(const ContentSite& site, std::string_view localId) {
    if (GameObject* object = FindObject(site.Scope.get(), localId)) return object;
    Problem(site, "no object has the id '" + std::string(localId) + "'");
    return nullptr;
}

GameObject* ContentContext::ResolveObject(std::string_view localId, const JsonValue& at) {
    if (GameObject* object = FindObject(_scope.get(), localId)) return object;
    Problem(at, "no object has the id '" + std::string(localId) + "'");
    return nullptr;
}

// Null when found; else what is wrong.
std::optional<std::string> ContentContext::FindComponent(GameObject& object, std::string_view typeName,
                                                         Component*& found) const {
    // Cleared first, so the callers can return it as null on either failure below.
    found = nullptr;
    const TypeInfo* type = _registry->Find(typeName);
    if (type == nullptr || type->Kind() != TypeKind::Component)
        return "unknown component type '" + std::string(typeName) + "'";
    for (const auto& component : object.Components()) {
        // IsInstance also accepts derived types, so naming a base type finds the first live
        // component that inherits from it.
        if (!component->IsDestroyed() && type->IsInstance(*component)) {
            found = component.get();
            return std::nullopt;
        }
    }
    return "object '" + object.Name() + "' has no " + type->Name();
}

Component* ContentContext::ResolveComponent(const ContentSite& site, GameObject& object,
                                            std::string_view typeName) {
    Component* found = nullptr;
    if (std::optional<std::string> problem = FindComponent(object, typeName, found))
        Problem(site, std::move(*problem));
    return found;
}

Component* ContentContext::ResolveComponent(GameObject& object, std::string_view typeName,
                                            const JsonValue& at) {
    Component* found = nullptr;
    if (std::optional<std::string> problem = FindComponent(object, typeName, found))
        Problem(at, std::move(*problem));
    return found;
}

DataAsset* ContentContext::ResolveAsset(const JsonValue& value) {
    constexpr std::string_view ASSET = "asset:";
    constexpr std::string_view TEMPLATE = "template:";
    std::string_view text = value.AsString();
    std::string_view key;
    if (text.starts_with(ASSET)) {
        // "asset:props/lamp" is looked up as "props/lamp", while "template:props/lamp" keeps its
        // prefix, so the two cannot be confused.
        key = text.substr(ASSET.size());
    } else if (text.starts_with(TEMPLATE)) {
        key = text;  // templates are kept under their full reference, apart from data assets
    } else {
        Problem(value, "expected \"asset:path\" or \"template:path\", got " + value.Preview());
        return nullptr;
    }
    if (DataAsset* asset = _assets->Find(key)) return asset;
    Problem(value, text.starts_with(TEMPLATE) ? "no template " + std::string(text.substr(TEMPLATE.size()))
                                              : "no data asset " + std::string(key));
    return nullptr;
}

void ContentContext::RunDeferred() {
    // By index: resolving one piece of work may ask for more (a response list binding its arguments).
    for (size_t i = 0; i < _deferred.size(); ++i) {
        // Moved out before it runs: work that defers more may make the vector reallocate, which
        // would destroy the function while it is executing.
        std::function<void()> work = std::move(_deferred[i]);
        work();
    }
    // Cleared only at the end, so marks taken by work that reads further values remain valid
    // positions during the loop.
    _deferred.clear();
}

void ContentContext::FinishRead(size_t mark, bool clean, std::function<void(bool whole)> finish) {
    // Nothing was queued since `mark`, so the result is already known.
    if (_deferred.size() == mark) return finish(clean);
    // Work queued while this work runs lands after it, so only the read's own work is in the group.
    auto pending = std::make_shared<std::vector<std::function<void()>>>(
        std::make_move_iterator(_deferred.begin() + static_cast<std::ptrdiff_t>(mark)),
        std::make_move_iterator(_deferred.end()));
    // With mark 3 and five entries queued, entries 3 and 4 move into the group, the queue shrinks
    // to three, and the group takes position 3. A nested read's group is itself one entry of the
    // outer group, so a problem in it also makes the outer value incomplete.
    _deferred.resize(mark);
    Defer([this, pending, clean, finish = std::move(finish)] {
        // Counted when the group starts, not when it was queued, so problems from other work run
        // in between are not held against this value.
        const size_t before = ProblemCount();
        for (std::function<void()>& work : *pending) work();
        finish(clean && ProblemCount() == before);
    });
}

std::optional<ObjectReference> ParseObjectReference(const JsonValue& value, ContentContext& context) {
    std::string_view text = value.AsString();
    if (!value.IsString() || !text.starts_with('#') || text.size() < 2) {
        context.Problem(value, "expected \"#objectId\" or \"#objectId/Type\", got " + value.Preview());
        return std::nullopt;
    }
    text.remove_prefix(1);
    ObjectReference reference;
    size_t slash = text.find('/');
    // Splits at the first slash: "#door/Hinge" gives Id "door" and Type "Hinge", and "#door"
    // leaves Type empty. Both are views into the value's text, so the reference must not outlive
    // it.
    reference.Id = text.substr(0, slash);
    if (slash != std::string_view::npos) {
        reference.Type = text.substr(slash + 1);
        // A slash promises both parts, so "#door/" and "#/Hinge" are refused.
        if (reference.Type.empty() || reference.Id.empty()) {
            context.Problem(value, "expected \"#objectId\" or \"#objectId/Type\", got " + value.Preview());
            return std::nullopt;
        }
    }
    return reference;
}

}  // namespace halvorn
