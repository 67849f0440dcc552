/*
 * Turns JSON content into live objects: data assets and templates go into the world's
 * AssetDatabase, and scenes are built under an inactive holder until they are activated. A library
 * load creates its assets before it reads their fields, so files may refer to one another in any
 * order, and then builds each template once to report its problems. ObjectBuilder builds the trees
 * of scenes and templates alike; it recurses through nested templates while overrides collect in
 * one list, outermost file first, and that order decides which value wins. Problems go to a
 * ContentReport and loading goes on, but a scene that adds one is thrown away.
 */
#include "engine/assets/ContentLoader.h"

#include <algorithm>
#include <initializer_list>
#include <unordered_map>

#include "engine/assets/ContentTemplate.h"
#include "engine/content/ContentSource.h"
#include "engine/content/ProjectSettings.h"
#include "engine/core/AssetDatabase.h"
#include "engine/reflect/ContentContext.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/reflect/ValueCodec.h"
#include "engine/scene/World.h"

namespace halvorn {

namespace {

constexpr std::string_view DATA_FOLDER = "data/";
constexpr std::string_view TEMPLATE_FOLDER = "templates/";
// Put before a template's path so that data/lamp.json and templates/lamp.json, which both shorten
// to lamp, get different keys in the one AssetDatabase.
constexpr std::string_view TEMPLATE_PREFIX = "template:";

// The file an entry was written in, and how that file's ids map to the load's.
struct Source {
    // Each placement of a template gets a scope of its own, so BuildInstance can compare these
    // pointers to tell which overrides were written by the placement it is working on.
    std::shared_ptr<const IdScope> Scope;
    // Not owned: the string must outlive the Source and the copies of it kept in OverrideRecord.
    const std::string* File = nullptr;
    const JsonValue* TemplateRoot = nullptr;  // the root object of a template file; null in a scene
};

// The keys of an object entry, found in one pass over it.
struct ObjectEntry {
    // Read tells Instance from Object by the "template" key; Override is known to the caller, from
    // where the entry stands.
    enum class Kind { Object, Instance, Override };

    const JsonValue* Self = nullptr;
    const JsonValue* Id = nullptr;
    const JsonValue* Name = nullptr;
    const JsonValue* Active = nullptr;
    const JsonValue* Layer = nullptr;
    const JsonValue* Position = nullptr;
    const JsonValue* Rotation = nullptr;
    const JsonValue* Scale = nullptr;
    const JsonValue* Components = nullptr;
    const JsonValue* Children = nullptr;
    const JsonValue* Template = nullptr;
    const JsonValue* Overrides = nullptr;

    // Sorts the members into their slots, then reports and clears those the kind does not allow,
    // so the builder can act on a slot that is not null without asking for the kind again.
    static ObjectEntry Read(const JsonValue& entry, Kind kind, ContentContext& context) {
        ObjectEntry keys;
        keys.Self = &entry;
        bool unknown = false;
        for (const JsonValue& member : entry) {
            // An unknown key is only noted here, because its message names the kind of entry, and
            // the "template" key that settles the kind may come later in the object.
            if (const JsonValue** slot = keys.Slot(member.Key()))
                *slot = &member;
            else
                unknown = true;
        }
        if (keys.Template != nullptr && kind == Kind::Object) kind = Kind::Instance;
        const bool instance = kind == Kind::Instance;
        const bool change = kind == Kind::Override;
        const char* what = instance ? "a template instance" : change ? "an override" : "an object";
        // Takes the slot by reference in order to clear it: a refused key is reported once and
        // then treated as if it had not been written.
        auto refuse = [&](const JsonValue*& value) {
            if (value == nullptr) return;
            context.Problem(*value, "unknown key '" + std::string(value->Key()) + "' in " + what);
            value = nullptr;
        };
        // An instance gets its children and components from its template. Changes to its
        // components are written under "overrides", so an override entry may list components and
        // the instance itself may not.
        if (instance || change) {
            refuse(keys.Children);
            if (instance) refuse(keys.Components);
        }
        if (!instance) {
            if (!change) refuse(keys.Template);
            refuse(keys.Overrides);
        }
        // The key an override is written under already names its object.
        if (change) refuse(keys.Id);
        if (unknown) {
            for (const JsonValue& member : entry) {
                if (keys.Slot(member.Key()) == nullptr)
                    context.Problem(member, "unknown key '" + std::string(member.Key()) + "' in " + what);
            }
        }
        return keys;
    }

private:
    // The first letter leaves at most two names to compare; null means an unknown key. A new key
    // has to be added under its own first letter, or it is reported as unknown.
    const JsonValue** Slot(std::string_view key) {
        switch (key.empty() ? '\0' : key[0]) {
            case 'a':
                return key == "active" ? &Active : nullptr;
            case 'c':
                return key == "components" ? &Components : key == "children" ? &Children : nullptr;
            case 'i':
                return key == "id" ? &Id : nullptr;
            case 'l':
                return key == "layer" ? &Layer : nullptr;
            case 'n':
                return key == "name" ? &Name : nullptr;
            case 'o':
                return key == "overrides" ? &Overrides : nullptr;
            case 'p':
                return key == "position" ? &Position : nullptr;
            case 'r':
                return key == "rotation" ? &Rotation : nullptr;
            case 's':
                return key == "scale" ? &Scale : nullptr;
            case 't':
                return key == "template" ? &Template : nullptr;
            default:
                return nullptr;
        }
    }
};

// Per-instance changes to an object of a nested template, and where they were written.
struct OverrideRecord {
    // Holds pointers into the JSON, so the document has to stay alive until the builder is done.
    ObjectEntry Entry;
    Source From;
    // The id of the object to change, resolved for the whole load rather than as written in the
    // file.
    std::string LoadId;
    // Set when a plain object with this load id is built. A record that is still unused after its
    // instance is built gets reported by BuildInstance.
    bool Used = false;
    bool TemplateTaken = false;  // its "template" replaced the nested instance it names
};

// Reports each key outside the list and leaves the decision to the caller; both callers here
// ignore the result and read the rest of the entry.
bool CheckKeys(const JsonValue& entry, std::initializer_list<std::string_view> allowed, std::string_view what,
               ContentContext& context) {
    bool clean = true;
    for (const JsonValue& member : entry) {
        if (std::find(allowed.begin(), allowed.end(), member.Key()) == allowed.end()) {
            context.Problem(member,
                            "unknown key '" + std::string(member.Key()) + "' in " + std::string(what));
            clean = false;
        }
    }
    return clean;
}

Result<std::shared_ptr<const JsonDocument>> ParseFile(const ContentFile& file, ContentReport& report) {
    auto parsed = JsonDocument::Parse(file.Text);
    if (!parsed) report.Add(ContentLocation{file.Path}, "not valid JSON: " + parsed.error());
    return parsed;
}

// Builds object trees of one load: a scene, a template instance, or a template's check.
class ObjectBuilder {
public:
    ObjectBuilder(World& world, ContentContext& context) : _world(world), _context(context) {}

    // A template's own tree into the root the world made for it.
    void BuildTemplate(const ContentTemplate& objectTemplate, GameObject& root) {
        // The prefix is empty because this template is the top of its own load.
        auto scope = std::make_shared<const IdScope>(IdScope{{}, objectTemplate.RootId()});
        // On the stack from the start, so that an instance of this same template further down is
        // caught as a cycle.
        _stack.push_back(&objectTemplate);
        Build(objectTemplate.Root(), nullptr, Source{scope, &objectTemplate.File(), &objectTemplate.Root()},
              {}, 0, &root);
        _stack.pop_back();
    }

    // Builds one entry with its subtree and returns its object, or null when the entry is refused.
    // An entry with a template goes to BuildInstance, which calls back here with that template's
    // root, and so on until a plain object is reached; a variant of a variant therefore ends as
    // one GameObject. When into is given it is filled in place of a new object and keeps the name
    // it was made with.
    GameObject* Build(const JsonValue& value, Transform* parent, const Source& source,
                      const std::string& parentPath, int depth, GameObject* into = nullptr) {
        Enter(source);
        _context.Where().ObjectPath.assign(parentPath);
        _context.Where().Component.clear();
        if (!value.IsObject()) {
            _context.Problem(value, "expected an object, got " + value.Preview());
            return nullptr;
        }
        // Each level of children and each template entered adds one to the depth, which bounds the
        // recursion.
        if (depth > ContentLoader::MAX_OBJECT_DEPTH) {
            _context.Problem(value, "objects are nested deeper than " +
                                        std::to_string(ContentLoader::MAX_OBJECT_DEPTH) + " levels");
            return nullptr;
        }
        const ObjectEntry entry = ObjectEntry::Read(value, ObjectEntry::Kind::Object, _context);
        std::string id = ReadId(entry);
        // A plain object without a valid id is still built, but nothing can refer to it or
        // override it.
        std::string loadId = id.empty() ? std::string() : source.Scope->Resolve(id);
        if (entry.Template != nullptr)
            return BuildInstance(entry, loadId, parent, source, parentPath, depth, into);

        std::vector<size_t>* overrides = OverridesOf(loadId);
        // The name is settled before the object exists, because CreateObject takes it and it forms
        // the path that problems are reported under.
        std::string name = NameOf(entry, id, overrides);
        GameObject& object = into ? *into : _world.CreateObject(name, parent);
        std::string path = parentPath.empty() ? name : parentPath + "/" + name;
        _context.Where().ObjectPath.assign(path);
        // The second object with an id is built all the same, so that problems further down its
        // tree show up in the same load.
        if (!loadId.empty() && !_context.RegisterObject(loadId, object))
            _context.Problem(*entry.Id, "the id '" + id + "' is already used by another object");

        ApplyPose(entry, object);
        if (overrides) {
            // Goes from the innermost to the outermost, so the outermost is applied last and wins:
            // with layer 1 in the template, 2 in the template that nests it and 3 in the scene,
            // the object ends on layer 3.
            for (size_t i = overrides->size(); i-- > 0;) {
                OverrideRecord& record = _overrides[(*overrides)[i]];
                record.Used = true;
                // Problems in an override belong to the file it was written in, so the context
                // moves there for the time being.
                Enter(record.From);
                ApplyPose(record.Entry, object);
                if (record.Entry.Template != nullptr && !record.TemplateTaken)
                    _context.Problem(
                        *record.Entry.Template,
                        "'" + std::string(record.Entry.Self->Key()) +
                            "' is an object, not a template instance, so no template can replace it");
            }
            Enter(source);
        }
        BuildComponents(entry, object, source, path, overrides);

        if (entry.Children != nullptr) {
            // BuildComponents may have left the context on the file of an override.
            Enter(source);
            _context.Where().ObjectPath.assign(path);
            if (!entry.Children->IsArray()) {
                _context.Problem(*entry.Children, "\"children\" should be a list of objects");
            } else {
                for (const JsonValue& child : *entry.Children)
                    Build(child, &object.GetTransform(), source, path, depth + 1);
            }
        }
        return &object;
    }

private:
    // Has to be called again after work on another file: the scope decides what the ids in a value
    // refer to, and the file decides where a problem is reported.
    void Enter(const Source& source) {
        _context.SetScope(source.Scope);
        if (_context.Where().File != *source.File) _context.Where().File = *source.File;
    }

    std::string ReadId(const ObjectEntry& entry) {
        if (entry.Id == nullptr) {
            _context.Problem(*entry.Self, "an object needs an \"id\"");
            return {};
        }
        std::string_view text = entry.Id->AsString();
        // A dot separates the levels of a load id, so an id 'a.b' could be mistaken for the object
        // 'b' inside an instance 'a'.
        if (!entry.Id->IsString() || text.empty() || text.find_first_of("./#") != std::string_view::npos) {
            _context.Problem(
                *entry.Id, "an id is a non-empty string without '.', '/' or '#', got " + entry.Id->Preview());
            return {};
        }
        return std::string(text);
    }

    // The name written outermost wins: an instance's or an override's over the template's.
    std::string NameOf(const ObjectEntry& entry, const std::string& id,
                       const std::vector<size_t>* overrides) {
        // The list starts with the outermost override, so the first usable name is the right one.
        // A name that is not a string is passed over here and reported by ApplyPose.
        if (overrides) {
            for (size_t index : *overrides) {
                if (const JsonValue* name = _overrides[index].Entry.Name; name && name->IsString())
                    return std::string(name->AsString());
            }
        }
        if (entry.Name && entry.Name->IsString()) return std::string(entry.Name->AsString());
        return id.empty() ? std::string("Object") : id;
    }

    // Null stands for no overrides. The pointer stays valid while more are registered under other
    // ids, because an unordered_map does not move its elements.
    std::vector<size_t>* OverridesOf(const std::string& loadId) {
        if (loadId.empty() || _overridesById.empty()) return nullptr;
        auto found = _overridesById.find(loadId);
        return found == _overridesById.end() ? nullptr : &found->second;
    }

    // Applies the keys the entry has and leaves the rest of the object alone, so it can run
    // several times on one object: for the template's entry first, then for each override. Each
    // read starts from the object's current value. The name is only checked here, since NameOf has
    // already chosen it.
    void ApplyPose(const ObjectEntry& entry, GameObject& object) {
        if (entry.Name && !entry.Name->IsString()) {
            ContentContext::FieldPart part(_context, "name");
            _context.Problem(*entry.Name, "a name is a string, got " + entry.Name->Preview());
        }
        if (entry.Active) {
            bool value = object.ActiveSelf();
            ContentContext::FieldPart part(_context, "active");
            ValueCodec<bool>::Read(*entry.Active, value, _context);
            object.SetActive(value);
        }
        if (entry.Layer) ApplyLayer(*entry.Layer, object);
        Transform& node = object.GetTransform();
        if (entry.Position) {
            Vector3 value = node.LocalPosition();
            ContentContext::FieldPart part(_context, "position");
            ValueCodec<Vector3>::Read(*entry.Position, value, _context);
            node.SetLocalPosition(value);
        }
        if (entry.Rotation) {
            Vector3 degrees = node.LocalEulerAngles();
            ContentContext::FieldPart part(_context, "rotation");
            ValueCodec<Vector3>::Read(*entry.Rotation, degrees, _context);
            node.SetLocalEulerAngles(degrees);
        }
        if (entry.Scale) {
            Vector3 value = node.LocalScale();
            ContentContext::FieldPart part(_context, "scale");
            ValueCodec<Vector3>::Read(*entry.Scale, value, _context);
            node.SetLocalScale(value);
        }
    }

    void ApplyLayer(const JsonValue& layer, GameObject& object) {
        ContentContext::FieldPart part(_context, "layer");
        // The range is tested on the 64-bit value, before the cast: 4294967297 would otherwise
        // turn into layer 1.
        if (layer.IsInteger() && layer.AsInt64() >= 0 && layer.AsInt64() < ProjectSettings::LAYER_COUNT) {
            object.SetLayer(static_cast<int>(layer.AsInt64()));
            return;
        }
        if (layer.IsString()) {
            const ProjectSettings* settings = _context.Settings();
            // Without project settings no layer name is known, so each one is reported; numbers
            // still work.
            if (std::optional<int> index = settings ? settings->FindLayer(layer.AsString()) : std::nullopt) {
                object.SetLayer(*index);
                return;
            }
            _context.Problem(layer, "unknown layer " + layer.Preview());
            return;
        }
        _context.Problem(layer, "expected a layer 0..31 or a layer name, got " + layer.Preview());
    }

    struct FieldSource {
        const JsonValue* Value;
        // Points at the caller's Source or into _overrides, so it is good only until another
        // override is registered. That cannot happen before the children are built, and
        // BuildComponents is done by then.
        const Source* From;
    };
    struct MadeComponent {
        const TypeInfo* Type;
        Component* Instance;
        // Counts from 0. Together with the type's name it lets an override pick one of several
        // components of the same type.
        int Occurrence;  // among the object's components of the same type
        // One source for each field that is set, taken from the outermost file that sets it.
        std::vector<FieldSource> Fields;
        // Not reduced to one as the fields are: all are kept, innermost first, and read in that
        // order, so the last one stands.
        std::vector<FieldSource> Enabled;
    };

    // Works in three steps: add the components, let the overrides replace the sources of their
    // fields, then read what is left. Because reading comes last, a value that an outer file
    // replaces is not read at all, and a problem in it is not reported either.
    void BuildComponents(const ObjectEntry& entry, GameObject& object, const Source& source,
                         const std::string& path, std::vector<size_t>* overrides) {
        std::vector<MadeComponent> made;
        if (entry.Components != nullptr) {
            if (!entry.Components->IsArray()) {
                _context.Problem(*entry.Components, "\"components\" should be a list");
            } else {
                made.reserve(entry.Components->Size());
                for (const JsonValue& component : *entry.Components)
                    MakeComponent(component, object, source, made);
            }
        }
        if (overrides) {
            // Innermost first, as each match replaces the sources gathered before it.
            for (size_t i = overrides->size(); i-- > 0;)
                MatchOverrides(_overrides[(*overrides)[i]], made, path);
        }
        for (MadeComponent& component : made) {
            // This is the address of the Component base, which in a type with several bases need
            // not be where the whole object starts.
            void* root = static_cast<void*>(component.Instance);
            _context.Where().ObjectPath.assign(path);
            _context.Where().Component.assign(component.Type->Name());
            for (const FieldSource& field : component.Fields) {
                Enter(*field.From);
                ReadField(*component.Type, root, *field.Value, _context);
            }
            // Comes after the fields, so a component already has the values from its content when
            // it is switched on or off.
            for (const FieldSource& enabled : component.Enabled) {
                Enter(*enabled.From);
                bool value = component.Instance->Enabled();
                ContentContext::FieldPart part(_context, "enabled");
                ValueCodec<bool>::Read(*enabled.Value, value, _context);
                component.Instance->SetEnabled(value);
            }
        }
        _context.Where().Component.clear();
    }

    // The "type", "enabled" and "fields" of a component entry, in one pass.
    struct ComponentEntry {
        const JsonValue* Type = nullptr;
        const JsonValue* Enabled = nullptr;
        const JsonValue* Fields = nullptr;
    };
    // An unknown key is reported and skipped; the other keys of the entry still count.
    ComponentEntry ReadComponentEntry(const JsonValue& entry, std::string_view what) {
        ComponentEntry keys;
        for (const JsonValue& member : entry) {
            std::string_view key = member.Key();
            if (key == "type")
                keys.Type = &member;
            else if (key == "fields")
                keys.Fields = &member;
            else if (key == "enabled")
                keys.Enabled = &member;
            else
                _context.Problem(member, "unknown key '" + std::string(key) + "' in " + std::string(what));
        }
        return keys;
    }

    void MakeComponent(const JsonValue& entry, GameObject& object, const Source& source,
                       std::vector<MadeComponent>& made) {
        _context.Where().Component.clear();
        if (!entry.IsObject()) {
            _context.Problem(entry, "expected a component {\"type\": ...}, got " + entry.Preview());
            return;
        }
        // The type is looked for ahead of the other keys, so that a problem with one of them can
        // name the component it belongs to.
        const JsonValue* typeName = nullptr;
        for (const JsonValue& member : entry) {
            if (member.Key() == "type") typeName = &member;
        }
        if (typeName == nullptr || !typeName->IsString()) {
            _context.Problem(entry, "a component needs a \"type\"");
            return;
        }
        _context.Where().Component.assign(typeName->AsString());
        const ComponentEntry keys = ReadComponentEntry(entry, "a component");
        const TypeInfo* type = _context.Registry().Find(typeName->AsString());
        if (type == nullptr || type->Kind() != TypeKind::Component) {
            _context.Problem(*typeName, "unknown component type");
            return;
        }
        Component* component = type->AddTo(object);
        if (component == nullptr) {
            _context.Problem(*typeName, "an abstract type cannot be added; use one of its subtypes");
            return;
        }
        // Compares exact types, so a component of a derived type does not count. The third
        // component of a type finds two before it and gets 2.
        int occurrence = 0;
        for (const MadeComponent& other : made) occurrence += other.Type == type ? 1 : 0;
        MadeComponent& result = made.emplace_back(MadeComponent{type, component, occurrence, {}, {}});
        AddFieldSources(keys, source, result);
    }

    // Called for the component's own entry first and then for each override that matches it, from
    // the inside out.
    void AddFieldSources(const ComponentEntry& entry, const Source& source, MadeComponent& component) {
        if (entry.Enabled != nullptr) component.Enabled.push_back(FieldSource{entry.Enabled, &source});
        if (entry.Fields == nullptr) return;
        if (!entry.Fields->IsObject()) {
            _context.Problem(*entry.Fields, "\"fields\" should be an object");
            return;
        }
        // With no fields gathered so far there is nothing to replace, and the search can be
        // skipped.
        const bool first = component.Fields.empty();
        // A source is replaced in place and as a whole. With speed 2 in the template, 3 in an
        // inner override and 5 in the scene, one source is left and 5 is read; a list or an object
        // is not merged with the one it replaces.
        for (const JsonValue& field : *entry.Fields) {
            auto same = first ? component.Fields.end()
                              : std::find_if(component.Fields.begin(), component.Fields.end(),
                                             [&](const FieldSource& other) {
                                                 return other.Value->Key() == field.Key();
                                             });
            // Each field is read once, from the outermost file that sets it.
            if (same != component.Fields.end())
                *same = FieldSource{&field, &source};
            else
                component.Fields.push_back(FieldSource{&field, &source});
        }
    }

    void MatchOverrides(OverrideRecord& record, std::vector<MadeComponent>& made, const std::string& path) {
        const JsonValue* components = record.Entry.Components;
        if (components == nullptr) return;
        Enter(record.From);
        _context.Where().ObjectPath.assign(path);
        if (!components->IsArray()) {
            _context.Problem(*components, "\"components\" should be a list");
            return;
        }
        // Holds, for each type name met in this override, the occurrence number its latest entry
        // was given.
        std::vector<std::pair<std::string_view, int>> seen;
        for (const JsonValue& entry : *components) {
            _context.Where().Component.clear();
            const JsonValue* typeName = entry.IsObject() ? entry.Find("type") : nullptr;
            if (typeName == nullptr || !typeName->IsString()) {
                _context.Problem(entry, "an override of a component needs its \"type\"");
                continue;
            }
            _context.Where().Component.assign(typeName->AsString());
            const ComponentEntry keys = ReadComponentEntry(entry, "an override of a component");
            // The first entry of a type finds nothing, takes 0 and is added with 0; the second
            // raises that to 1 and takes 1, the third takes 2. To change just the second component
            // of a type, an override lists the type twice, the first time with nothing else in the
            // entry.
            int occurrence = 0;
            for (auto& [type, count] : seen) {
                if (type == typeName->AsString()) occurrence = ++count;
            }
            if (occurrence == 0) seen.emplace_back(typeName->AsString(), 0);
            auto target = std::find_if(made.begin(), made.end(), [&](const MadeComponent& component) {
                return component.Type->Name() == typeName->AsString() && component.Occurrence == occurrence;
            });
            if (target == made.end()) {
                _context.Problem(*typeName, "the object has no such component to override");
                continue;
            }
            // The address of record.From is kept until the fields are read, which is why the
            // record comes in by reference and not as a copy.
            AddFieldSources(keys, record.From, *target);
        }
        _context.Where().Component.clear();
    }

    // A template named by an instance or by an override that replaces one, or null (reported).
    ObjectTemplate* ResolveTemplate(const JsonValue& value) {
        if (!value.AsString().starts_with(TEMPLATE_PREFIX)) {
            _context.Problem(value, "expected \"template:path\", got " + value.Preview());
            return nullptr;
        }
        DataAsset* asset = _context.ResolveAsset(value);
        auto* found = dynamic_cast<ObjectTemplate*>(asset);
        // Only an asset of the wrong kind is reported here; a null one is left to the lookup, so
        // that it does not get two messages.
        if (asset != nullptr && found == nullptr)
            _context.Problem(value, value.Preview() + " is not a template");
        return found;
    }

    // An override from an outer file that puts another template in place of a nested instance.
    struct Replacement {
        const JsonValue* Template = nullptr;
        Source From;
    };

    // The outermost replacement of the instance with this load id; the inner ones it outranks are spent
    // with it. The root of a template is the template it inherits from and is never replaced.
    Replacement ReplacementOf(const std::string& loadId, bool templateRoot) {
        Replacement found;
        std::vector<size_t>* overrides = OverridesOf(loadId);
        if (overrides == nullptr) return found;
        // The first record with a template is the outermost and is returned. The inner ones are
        // marked as well, or Build would later report them as aimed at a plain object.
        for (size_t index : *overrides) {
            OverrideRecord& record = _overrides[index];
            // The root of a variant is itself an instance with the same load id, so this runs
            // again for it. A replacement already used for the outer instance must not be reported
            // there as aimed at the root.
            if (record.Entry.Template == nullptr || record.TemplateTaken) continue;
            record.TemplateTaken = true;
            if (templateRoot) {
                Enter(record.From);
                _context.Problem(*record.Entry.Template,
                                 "the root of a template instance is the template it inherits from; "
                                 "only nested instances can be replaced");
            } else if (found.Template == nullptr) {
                found = Replacement{record.Entry.Template, record.From};
            }
        }
        return found;
    }

    // Places a template: settles which one, registers this entry's changes, then builds the
    // template's root through Build. Registering before building puts the changes ahead of those
    // written inside the template, which gives the outermost-first order that NameOf, ApplyPose
    // and the component overrides count on.
    GameObject* BuildInstance(const ObjectEntry& entry, const std::string& loadId, Transform* parent,
                              const Source& source, const std::string& parentPath, int depth,
                              GameObject* into) {
        // Compared by address, so only the entry that is the root of its template file matches; in
        // a scene TemplateRoot is null and no entry does.
        const bool templateRoot = entry.Self == source.TemplateRoot;
        Replacement replacement = ReplacementOf(loadId, templateRoot);
        ObjectTemplate* nested = nullptr;
        if (replacement.Template != nullptr) {
            Enter(replacement.From);
            nested = ResolveTemplate(*replacement.Template);
            // A replacement that names no template is reported; the instance's own template stands in.
            if (nested == nullptr) replacement = Replacement{};
        }
        // ReplacementOf and the lookup above may have moved the context to the file of an
        // override.
        Enter(source);
        if (nested == nullptr) nested = ResolveTemplate(*entry.Template);
        if (nested == nullptr) return nullptr;
        const JsonValue& templateValue = replacement.Template ? *replacement.Template : *entry.Template;
        auto* content = dynamic_cast<ContentTemplate*>(nested);
        // A template that is not a ContentTemplate has no JSON tree to walk, so the world makes
        // the instance.
        if (content == nullptr) return BuildCodeInstance(entry, *nested, loadId, parent, into);
        // The depth limit would end a cycle too, but without naming it. If a places b and b places
        // a, the message for a reads template:a -> template:b -> template:a.
        if (std::find(_stack.begin(), _stack.end(), content) != _stack.end()) {
            std::string cycle;
            for (const ContentTemplate* outer : _stack) cycle += outer->Path() + " -> ";
            if (replacement.Template != nullptr) Enter(replacement.From);
            _context.Problem(templateValue, "templates nest in a cycle: " + cycle + content->Path());
            return nullptr;
        }
        if (loadId.empty())
            return nullptr;  // the missing id is reported; without it the instance's ids would be ambiguous
        // The id is there to read, since a load id comes only from a valid one. The two root ids
        // must be equal because both files share one prefix and their roots are one object, which
        // needs one load id.
        if (templateRoot && entry.Id->AsString() != content->RootId()) {
            ContentContext::FieldPart part(_context, "id");
            _context.Problem(*entry.Id, "a template whose root is an instance of " + PathOf(*content) +
                                            " shares its ids, so its root's id is '" + content->RootId() +
                                            "' too");
            return nullptr;
        }
        // Kept for the messages of MissingTarget; the build itself does not read it.
        if (replacement.Template != nullptr) _replacements.emplace_back(loadId, content);

        // A template's root instance adds no level to the ids: the variant and its base are one tree,
        // so the overrides of an instance reach the same objects whichever of the two it places.
        auto scope = std::make_shared<IdScope>(
            IdScope{templateRoot ? source.Scope->Prefix : loadId, content->RootId()});
        // Records from this index on come from this instance or from something nested in it.
        const size_t firstOverride = _overrides.size();
        // The instance's own name, flags and pose are overrides of the template's root.
        ObjectEntry own = entry;
        // Left in place, the template would look like a replacement aimed at the root: Build would
        // report it on a plain object, and ReplacementOf on a variant's root.
        own.Template = nullptr;
        own.Overrides = nullptr;
        // Registered ahead of the entries in "overrides", so what is written on the instance
        // itself outranks an override of the same object written there.
        RegisterOverride(loadId, own, source);
        if (const JsonValue* overrides = entry.Overrides) {
            if (!overrides->IsObject()) {
                _context.Problem(*overrides, "\"overrides\" should be an object keyed by the template's ids");
            } else {
                for (const JsonValue& change : *overrides) {
                    if (!change.IsObject()) {
                        _context.Problem(change, "an override is an object, got " + change.Preview());
                        continue;
                    }
                    // The key may reach into a nested instance, as in 'lamp.bulb'. The record then
                    // waits until an object with the resolved load id is built, however deep that
                    // is.
                    RegisterOverride(scope->Resolve(change.Key()),
                                     ObjectEntry::Read(change, ObjectEntry::Kind::Override, _context),
                                     source);
                }
            }
        }

        // On the stack only while its tree is being built, so two instances of one template side
        // by side are not taken for a cycle.
        _stack.push_back(content);
        // The parent's path is passed on unchanged, because the instance and the template's root
        // are one object and not two levels.
        GameObject* instance =
            Build(content->Root(), parent, Source{scope, &content->File(), &content->Root()}, parentPath,
                  depth + 1, into);
        _stack.pop_back();

        Enter(source);
        _context.Where().ObjectPath.assign(parentPath);
        // Starts after the instance's own entry. Nested instances have added records since and
        // have reported their own unused ones, so the scope test keeps this loop to what was
        // written in the current file.
        for (size_t i = firstOverride + 1; i < _overrides.size(); ++i) {
            const OverrideRecord& record = _overrides[i];
            if (!record.Used && record.From.Scope == source.Scope)
                _context.Problem(*record.Entry.Self, MissingTarget(record, *content, entry, replacement));
        }
        return instance;
    }

    static std::string PathOf(const ContentTemplate& objectTemplate) {
        return objectTemplate.Path().substr(TEMPLATE_PREFIX.size());
    }

    // Why an override found no object, naming the template that was built where a replacement changed it.
    std::string MissingTarget(const OverrideRecord& record, const ContentTemplate& content,
                              const ObjectEntry& entry, const Replacement& replacement) const {
        const std::string key(record.Entry.Self->Key());
        std::string message = "the template " + PathOf(content);
        if (replacement.Template != nullptr) {
            message += ", which replaces " +
                       std::string(entry.Template->AsString().substr(TEMPLATE_PREFIX.size())) + " here,";
        }
        message += " has no object '" + key + "'";
        for (const auto& [replacedId, by] : _replacements) {
            // The test for the dot keeps a replaced 'lamp' from matching an override of
            // 'lamp2.bulb'.
            if (!record.LoadId.starts_with(replacedId) || record.LoadId.size() <= replacedId.size() ||
                record.LoadId[replacedId.size()] != '.')
                continue;
            // An override 'lamp.bulb' on the instance 'hall' has the load id 'hall.lamp.bulb'. If
            // 'hall.lamp' was replaced, inner is 5 for '.bulb' and the key has 9 characters, so
            // its first 4, 'lamp', name the replaced instance. For a key 'bulb' written on the
            // replaced instance itself, 5 is not less than 4 and nothing is added: the message has
            // named the replacement already.
            const size_t inner = record.LoadId.size() - replacedId.size();
            if (inner < key.size())
                message += " ('" + key.substr(0, key.size() - inner) + "' is an instance of " + PathOf(*by) +
                           " here)";
        }
        return message;
    }

    GameObject* BuildCodeInstance(const ObjectEntry& entry, const ObjectTemplate& nested,
                                  const std::string& loadId, Transform* parent, GameObject* into) {
        // When into is given, the world has already made the object to fill, while Instantiate
        // makes one of its own.
        if (into != nullptr || entry.Overrides != nullptr) {
            _context.Problem(*entry.Self, "a template made by code can only be placed, not overridden");
            return nullptr;
        }
        GameObject& instance = _world.Instantiate(nested, parent);
        // Only the instance itself is registered; the objects inside it get no load ids here.
        if (!loadId.empty()) _context.RegisterObject(loadId, instance);
        ApplyPose(entry, instance);
        return &instance;
    }

    void RegisterOverride(std::string loadId, const ObjectEntry& entry, const Source& source) {
        // The order of these two lines matters: the size is the new record's index only before it
        // is added, and loadId is empty or unspecified once it has been moved into the record.
        _overridesById[loadId].push_back(_overrides.size());
        _overrides.push_back(OverrideRecord{entry, source, std::move(loadId)});
    }

    World& _world;
    ContentContext& _context;
    // The templates being built at the moment, outermost first.
    std::vector<const ContentTemplate*> _stack;
    // Only grows during a load, so indices into it stay good, while a reference may dangle after
    // the next registration.
    std::vector<OverrideRecord> _overrides;
    std::vector<std::pair<std::string, const ContentTemplate*>> _replacements;  // by the replaced load id
    // Indices into _overrides, in the order they were registered and so outermost first.
    std::unordered_map<std::string, std::vector<size_t>> _overridesById;
};

// Builds a template's tree into `root` with a load of its own; what goes wrong goes to the log.
void BuildTemplate(const ContentTemplate& objectTemplate, GameObject& root, const TypeRegistry& registry,
                   const ProjectSettings* settings, ContentReport& report) {
    // A context for this instance alone, so that its ids do not clash with those of another
    // instance of the same template.
    ContentContext context(registry, root.GetWorld().Assets(), settings, report);
    ObjectBuilder(root.GetWorld(), context).BuildTemplate(objectTemplate, root);
    // Comes last, when the objects of the tree are registered and a reference to one further down
    // can be resolved.
    context.RunDeferred();
}

// Empty when the root has no id. That is reported when the template is built, not here.
std::string TemplateRootId(const JsonValue& root) {
    const JsonValue* id = root.Find("id");
    return id ? std::string(id->AsString()) : std::string();
}

// A template's root is named as its file says or, failing that, as the nearest template it inherits from.
std::string InheritedRootName(const ContentTemplate& objectTemplate, const AssetDatabase& assets) {
    const ContentTemplate* current = &objectTemplate;
    // Templates that inherit from each other in a cycle have not been refused at this point, so
    // the level count is what ends the walk.
    for (int level = 0; current != nullptr && level <= ContentLoader::MAX_OBJECT_DEPTH; ++level) {
        const JsonValue& root = current->Root();
        if (const JsonValue* name = root.Find("name"); name && name->IsString())
            return std::string(name->AsString());
        const JsonValue* base = root.Find("template");
        current = base ? assets.Find<ContentTemplate>(base->AsString()) : nullptr;
    }
    // The fallback is the path of the template that was asked for, not of the last one reached.
    return ContentLoader::AssetPathOf(objectTemplate.File());
}

}  // namespace

// The world pointer doubles as the mark that something is staged: it is null once the scene has
// been activated, discarded or moved away.
StagedScene::StagedScene(World& world, GameObject& holder, std::vector<Ref<GameObject>> roots)
    : _world(&world), _holder(holder.Handle()), _roots(std::move(roots)) {}

// The other's world becomes null so that its destructor does not destroy the holder taken over
// here.
StagedScene::StagedScene(StagedScene&& other) noexcept
    : _world(std::exchange(other._world, nullptr)),
      _holder(std::exchange(other._holder, {})),
      _roots(std::move(other._roots)) {}

StagedScene& StagedScene::operator=(StagedScene&& other) noexcept {
    if (this != &other) {
        // The scene held so far goes first; otherwise its holder would stay in the world with no
        // owner.
        Discard();
        _world = std::exchange(other._world, nullptr);
        _holder = std::exchange(other._holder, {});
        _roots = std::move(other._roots);
    }
    return *this;
}

StagedScene::~StagedScene() {
    Discard();
}

std::vector<GameObject*> StagedScene::Activate() {
    std::vector<GameObject*> roots;
    // Nothing is staged, or it was activated before: a second call returns no roots.
    if (_world == nullptr) return roots;
    // The holder's children are the scene's roots, in order.
    if (GameObject* holder = _holder.Get()) holder->GetTransform().DetachChildren();
    // The roots are held by handle, and one that no longer exists is left out of the result.
    for (const Ref<GameObject>& root : _roots) {
        if (GameObject* object = root.Get()) roots.push_back(object);
    }
    _roots.clear();
    // Has to follow the detaching above: the roots are no longer under the holder, so only the
    // holder itself is destroyed.
    Discard();
    return roots;
}

// Does nothing the second time, so the destructor can follow Activate or an earlier Discard.
void StagedScene::Discard() {
    if (_world == nullptr) return;
    if (GameObject* holder = _holder.Get()) _world->Destroy(*holder);
    _world = nullptr;
    _holder = {};
    _roots.clear();
}

// Keeps plain pointers. The world must outlive the loader; the registry and the settings must also
// outlive the loaded templates, whose builders hold on to them. The settings may be null.
ContentLoader::ContentLoader(World& world, const TypeRegistry& registry, const ProjectSettings* settings)
    : _world(&world), _registry(&registry), _settings(settings) {}

// data/items/key.json becomes items/key and templates/props/lamp.json becomes props/lamp. At most
// one folder is taken off, so data/templates/a.json gives templates/a.
std::string ContentLoader::AssetPathOf(std::string_view file) {
    for (std::string_view folder : {DATA_FOLDER, TEMPLATE_FOLDER}) {
        if (file.starts_with(folder)) {
            file.remove_prefix(folder.size());
            break;
        }
    }
    if (file.ends_with(".json")) file.remove_suffix(5);
    return std::string(file);
}

void ContentLoader::LoadLibrary(const ContentSource& source, ContentReport& report) {
    std::vector<ContentFile> files;
    for (std::string_view folder : {"data", "templates"}) {
        for (const std::string& path : source.List(folder)) {
            Result<std::string> text = source.Read(path);
            // A file that cannot be read is reported and left out; the others still load.
            if (!text) {
                report.Add(ContentLocation{path}, text.error());
                continue;
            }
            files.push_back(ContentFile{path, std::move(text).value()});
        }
    }
    LoadLibrary(files, report);
}

void ContentLoader::LoadLibrary(const std::vector<ContentFile>& files, ContentReport& report) {
    AssetDatabase& assets = _world->Assets();
    ContentContext context(*_registry, assets, _settings, report);
    struct PendingAsset {
        const ContentFile* File;
        // Keeps the parsed JSON alive until the later pass that reads the fields.
        std::shared_ptr<const JsonDocument> Document;
        const TypeInfo* Type;
        DataAsset* Asset;
    };
    std::vector<PendingAsset> pendingAssets;
    std::vector<ContentTemplate*> templates;

    for (const ContentFile& file : files) {
        const bool isData = file.Path.starts_with(DATA_FOLDER);
        if (!isData && !file.Path.starts_with(TEMPLATE_FOLDER)) {
            report.Add(ContentLocation{file.Path},
                       "neither a data asset (data/...) nor a template (templates/...)");
            continue;
        }
        auto parsed = ParseFile(file, report);
        if (!parsed) continue;
        std::shared_ptr<const JsonDocument> document = parsed.value();
        const JsonValue& root = document->Root();
        context.Where() = ContentLocation{file.Path};
        if (!root.IsObject()) {
            context.Problem(root, "expected an object, got " + root.Preview());
            continue;
        }
        std::string path = AssetPathOf(file.Path);
        if (!isData) {
            // For a path that already has a template, Create returns that one. Pointers to it stay
            // good, and SetSource gives it the new content.
            auto* objectTemplate = assets.Create<ContentTemplate>(std::string(TEMPLATE_PREFIX) + path);
            if (objectTemplate == nullptr) {
                context.Problem(root, "the path is taken by an asset that is not a template");
                continue;
            }
            // The template shares the document, because its JSON is walked again for each
            // instance.
            objectTemplate->SetSource(file.Path, document, TemplateRootId(root));
            templates.push_back(objectTemplate);
            continue;
        }
        CheckKeys(root, {"type", "fields"}, "a data asset", context);
        const JsonValue* typeName = root.Find("type");
        if (typeName == nullptr || !typeName->IsString()) {
            context.Problem(root, "a data asset needs a \"type\"");
            continue;
        }
        context.Where().Component = std::string(typeName->AsString());
        const TypeInfo* type = _registry->Find(typeName->AsString());
        if (type == nullptr || type->Kind() != TypeKind::DataAsset) {
            context.Problem(*typeName, "unknown data asset type");
            continue;
        }
        if (type->IsAbstract()) {
            context.Problem(*typeName, "an abstract type cannot be made; use one of its subtypes");
            continue;
        }
        DataAsset* asset = type->CreateIn(assets, path);
        // Fields are read only into the asset that the database holds under this path, so a clash
        // of types leaves the existing asset as it was.
        if (asset == nullptr || assets.Find(path) != asset) {
            context.Problem(*typeName, "the asset path " + path + " is taken by an asset of another type");
            continue;
        }
        pendingAssets.push_back(PendingAsset{&file, std::move(document), type, asset});
    }

    // Every template exists now, so each can take its root's name from the templates it inherits from.
    for (ContentTemplate* objectTemplate : templates) {
        // Local copies let the builder capture these pointers instead of the loader, which may be
        // gone by the time an instance is made.
        const TypeRegistry* registry = _registry;
        const ProjectSettings* settings = _settings;
        objectTemplate->SetBuilder(InheritedRootName(*objectTemplate, assets),
                                   [objectTemplate, registry, settings](GameObject& instance) {
                                       ContentReport problems;
                                       BuildTemplate(*objectTemplate, instance, *registry, settings,
                                                     problems);
                                       problems.WriteToLog();
                                   });
    }

    // Every asset exists now, so fields may refer to any of them.
    for (const PendingAsset& pending : pendingAssets) {
        context.Where() = ContentLocation{pending.File->Path};
        context.Where().Component = pending.Type->Name();
        // An asset without "fields" keeps the values it was made with.
        if (const JsonValue* fields = pending.Document->Root().Find("fields"))
            ReadFields(*pending.Type, static_cast<void*>(pending.Asset), *fields, context);
    }
    context.RunDeferred();

    // Each template is built once and thrown away, so that its problems reach the caller's report
    // at load time and not the log when the game first places it. The data assets have been filled
    // by then.
    for (ContentTemplate* objectTemplate : templates) {
        GameObject& holder = _world->CreateObject("[TemplateCheck]");
        holder.SetActive(false);
        GameObject& instance = _world->CreateObject(objectTemplate->RootName(), &holder.GetTransform());
        BuildTemplate(*objectTemplate, instance, *_registry, _settings, report);
        _world->Destroy(holder);
    }
}

StagedScene ContentLoader::Stage(const ContentFile& file, ContentReport& report) {
    auto parsed = ParseFile(file, report);
    if (!parsed) return {};
    return Stage(file.Path, *parsed.value(), report);
}

StagedScene ContentLoader::Stage(std::string_view file, const JsonDocument& document, ContentReport& report) {
    // The report may hold problems of other files already; only those added from here on count
    // against this scene.
    const size_t before = report.Count();
    ContentContext context(*_registry, _world->Assets(), _settings, report);
    // The Source below points at this string, so it has to live until the builder is done.
    const std::string fileName(file);
    context.Where() = ContentLocation{fileName};
    const JsonValue& root = document.Root();
    const JsonValue* objects = root.Find("objects");
    if (!root.IsObject() || objects == nullptr || !objects->IsArray()) {
        context.Problem(root, "a scene is an object with a list of \"objects\"");
        return {};
    }
    // An unknown key adds to the report, so it is enough to refuse the whole scene.
    CheckKeys(root, {"objects"}, "a scene", context);

    // Persistent while it waits, so that the unload of the scene it replaces leaves it alone.
    GameObject& holder = _world->CreateObject("[Loading]");
    // Switched off before the first object is made under it, so that no part of the scene is
    // active while it is half built.
    holder.SetActive(false);
    _world->MarkPersistent(holder);
    // One builder and one context serve all the roots, so an id used in two of them is found as a
    // duplicate.
    ObjectBuilder builder(*_world, context);
    Source source{context.Scope(), &fileName};
    std::vector<Ref<GameObject>> roots;
    roots.reserve(objects->Size());
    for (const JsonValue& entry : *objects) {
        // A refused root is skipped and the others are still built, so that one load reports the
        // problems of the whole file.
        if (GameObject* object = builder.Build(entry, &holder.GetTransform(), source, {}, 0))
            roots.push_back(object->Handle());
    }
    // Waits until the last root is built, because a reference may lead from one root to an object
    // in a later one.
    context.RunDeferred();
    StagedScene staged(*_world, holder, std::move(roots));
    if (report.Count() != before) return {};  // the staged scene is discarded on the way out
    return staged;
}

std::vector<GameObject*> ContentLoader::LoadScene(const ContentFile& file, ContentReport& report) {
    StagedScene staged = Stage(file, report);
    // A refused scene comes back as an empty StagedScene, so no roots are returned; the report
    // tells it from a scene that has no objects.
    return staged.Activate();
}

}  // namespace halvorn
