#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/content/ContentReport.h"
#include "engine/reflect/TypeRegistry.h"

namespace halvorn {

class AssetDatabase;
class Component;
class DataAsset;
class GameObject;
class JsonValue;
struct ProjectSettings;

// How object ids written in one file map to the ids of a load. A template's objects are known in the
// load as "<instance id>.<id in the template>", and the template's root as the instance id itself, so
// that every file refers to its own objects by the ids written in it.
struct IdScope {
    std::string Prefix;       // empty for the file being loaded at the top
    std::string RootLocalId;  // the template root's own id, which stands for the instance

    std::string Resolve(std::string_view localId) const;
    // The same into `out`, reusing its storage.
    void Resolve(std::string_view localId, std::string& out) const;
};

// A place in the content, kept by work that runs after the build (references, response lists).
struct ContentSite {
    ContentLocation Where;
    std::shared_ptr<const IdScope> Scope;
};

// The state of one load: what it reads from, where in the content it is, the objects it has made by id,
// and the work that waits until every object exists. Codecs report through it at the current location.
class ContentContext {
public:
    ContentContext(const TypeRegistry& registry, AssetDatabase& assets, const ProjectSettings* settings,
                   ContentReport& report);

    const TypeRegistry& Registry() const { return *_registry; }
    AssetDatabase& Assets() const { return *_assets; }
    const ProjectSettings* Settings() const { return _settings; }

    ContentLocation& Where() { return _where; }
    const std::shared_ptr<const IdScope>& Scope() const { return _scope; }
    void SetScope(std::shared_ptr<const IdScope> scope) { _scope = std::move(scope); }

    void Problem(std::string message);
    // At the line of `value`.
    void Problem(const JsonValue& value, std::string message);
    void Problem(const ContentSite& site, std::string message);
    size_t ProblemCount() const { return _report->Count(); }

    ContentSite Here(const JsonValue& value) const;

    // Continues at a kept site (deferred work does, before it reports anything).
    void EnterSite(const ContentSite& site);

    // Adds a part to the current field ("[2]", ".Speed") for the life of the guard.
    class FieldPart {
    public:
        FieldPart(ContentContext& context, std::string_view part);
        FieldPart(ContentContext& context, size_t index);
        ~FieldPart();
        FieldPart(const FieldPart&) = delete;
        FieldPart& operator=(const FieldPart&) = delete;

    private:
        ContentContext& _context;
        size_t _length;
    };

    // Scene objects by load id. A second object with an id already taken is refused (false).
    bool RegisterObject(std::string loadId, GameObject& object);
    // The object a file-local id names in `scope`, or null (reported at `site`).
    GameObject* ResolveObject(const ContentSite& site, std::string_view localId);
    // The same in the current scope, reported at `at`.
    GameObject* ResolveObject(std::string_view localId, const JsonValue& at);
    // The first component of `object` of the registered type named `typeName`, or null (reported).
    Component* ResolveComponent(const ContentSite& site, GameObject& object, std::string_view typeName);
    Component* ResolveComponent(GameObject& object, std::string_view typeName, const JsonValue& at);
    // "asset:path" or "template:path" resolved in the asset database, or null (reported at `value`).
    DataAsset* ResolveAsset(const JsonValue& value);

    // Work that needs every object of the load: it runs in `RunDeferred`, in the order it was asked for.
    void Defer(std::function<void()> work) { _deferred.push_back(std::move(work)); }
    void RunDeferred();

    // Where the work of a read that starts now will be queued; see `FinishRead`.
    size_t DeferredMark() const { return _deferred.size(); }
    // Ends the read of one value that began at `mark`: `finish` learns whether the value was read whole,
    // that is the read was `clean` and the work it left for later (resolving references) reports nothing
    // either. That work is held together with `finish`, which runs right after it; with no such work,
    // `finish` runs at once.
    void FinishRead(size_t mark, bool clean, std::function<void(bool whole)> finish);

private:
    GameObject* FindObject(const IdScope* scope, std::string_view localId);
    std::optional<std::string> FindComponent(GameObject& object, std::string_view typeName,
                                             Component*& found) const;

    const TypeRegistry* _registry;
    AssetDatabase* _assets;
    const ProjectSettings* _settings;
    ContentReport* _report;
    ContentLocation _where;
    std::shared_ptr<const IdScope> _scope;
    std::unordered_map<std::string, GameObject*, TransparentStringHash, std::equal_to<>> _objects;
    std::string _idScratch;
    std::vector<std::function<void()>> _deferred;
};

// The text of a reference to a scene object: "#objectId" or "#objectId/Type".
struct ObjectReference {
    std::string_view Id;
    std::string_view Type;  // empty: the object itself, or its first component of the field's type
};
// Null (and reported) when the value is not a reference of that form.
std::optional<ObjectReference> ParseObjectReference(const JsonValue& value, ContentContext& context);

}  // namespace halvorn
