#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <variant>
#include <vector>

namespace halvorn {

class AssetDatabase;
class Component;
class ContentContext;
class DataAsset;
class GameObject;
class JsonValue;
class WriteContext;

template <class T>
class TypeBuilder;

// Lets maps keyed by std::string be searched with a string_view, without making a string.
struct TransparentStringHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

enum class TypeKind {
    Component,
    DataAsset,
    Record,  // a plain value type nested in fields
    Object,  // the scene object itself, for its built-in operations
};

// The argument an animation event carries to the operation it names.
using OperationArgument = std::variant<bool, int32_t, float, std::string>;

// What a response-list call or an animation event is aimed at. Only the member matching the kind of the
// operation's type is set.
struct BindTarget {
    GameObject* Object = nullptr;
    Component* TargetComponent = nullptr;
    DataAsset* Asset = nullptr;
};

// A field by its data name. `Read` and `Write` take the object as a pointer to the kind's root type
// (Component, DataAsset, or the record itself) passed as void*.
struct FieldInfo {
    std::string Name;
    std::string TypeName;  // "float", "list of asset", ... for tools and problem texts
    std::function<void(void* object, const JsonValue& value, ContentContext& context)> Read;
    // The field's current value as JSON text that `Read` takes back. Empty for a property set through a
    // setter that has no getter: its value cannot be read.
    std::function<std::string(const void* object, const WriteContext& context)> Write;
};

// A public operation that content may call by name: with no argument or one fixed argument.
struct OperationInfo {
    std::string Name;
    std::string ParameterType;  // empty for an operation without argument
    // The call with its fixed argument decoded and checked; empty (and reported) when it does not fit.
    std::function<std::function<void()>(const BindTarget& target, const JsonValue* argument,
                                        ContentContext& context)>
        Bind;
    // Calls at once with an event's argument; false when the argument does not fit the parameter.
    std::function<bool(const BindTarget& target, const OperationArgument* argument)> Call;

    bool HasParameter() const { return !ParameterType.empty(); }
};

// Member names of one enumeration, for content (by name) and for logs.
class EnumTable {
public:
    EnumTable(std::string name, std::vector<std::pair<std::string, int64_t>> members)
        : _name(std::move(name)), _members(std::move(members)) {}

    const std::string& Name() const { return _name; }
    const std::vector<std::pair<std::string, int64_t>>& Members() const { return _members; }
    std::optional<int64_t> ValueOf(std::string_view member) const;
    // Empty for a value that is no member.
    std::string_view NameOf(int64_t value) const;

private:
    std::string _name;
    std::vector<std::pair<std::string, int64_t>> _members;
};

// One registered type: its fields, its operations and how to make one.
class TypeInfo {
public:
    TypeInfo(std::string name, TypeKind kind) : _name(std::move(name)), _kind(kind) {}

    const std::string& Name() const { return _name; }
    TypeKind Kind() const { return _kind; }
    bool IsAbstract() const { return !_addComponent && !_createAsset; }

    const std::vector<FieldInfo>& Fields() const { return _fields; }
    const FieldInfo* FindField(std::string_view name) const;
    const std::vector<OperationInfo>& Operations() const { return _operations; }
    // A type's own operation wins over one of the same name from a base.
    const OperationInfo* FindOperation(std::string_view name) const;

    // Components through GameObject::AddComponent, so that the world sees the type's per-frame hooks.
    // Null for abstract types and other kinds.
    Component* AddTo(GameObject& object) const { return _addComponent ? _addComponent(object) : nullptr; }
    DataAsset* CreateIn(AssetDatabase& assets, const std::string& path) const {
        return _createAsset ? _createAsset(assets, path) : nullptr;
    }
    // Whether the component or asset is of this type (or derives from it).
    bool IsInstance(const Component& component) const { return _isComponent && _isComponent(component); }
    bool IsInstance(const DataAsset& asset) const { return _isAsset && _isAsset(asset); }

private:
    template <class T>
    friend class TypeBuilder;
    friend class TypeRegistry;

    std::string _name;
    TypeKind _kind;
    std::vector<FieldInfo> _fields;
    std::vector<OperationInfo> _operations;
    std::function<Component*(GameObject&)> _addComponent;
    std::function<DataAsset*(AssetDatabase&, const std::string&)> _createAsset;
    std::function<bool(const Component&)> _isComponent;
    std::function<bool(const DataAsset&)> _isAsset;
};

// Component and data-asset types by the game's class names, with their fields and bindable operations;
// enum member tables. Filled at start-up by one ordered list of registration calls (no type registers
// itself), then only read: by the content loader, response lists, animation events, the validator and the
// developer inspector. Knows the scene object's and the component's built-in operations from the start.
class TypeRegistry {
public:
    TypeRegistry();
    TypeRegistry(const TypeRegistry&) = delete;
    TypeRegistry& operator=(const TypeRegistry&) = delete;
    ~TypeRegistry();

    // A component or data-asset type under its class name; T::Reflect lists its fields and operations.
    // A second registration of a name or a type is refused with a log line.
    template <class T>
    void Register(std::string name);

    template <class E>
    void RegisterEnum(std::string name, std::vector<std::pair<std::string, E>> members);

    const TypeInfo* Find(std::string_view name) const;
    const TypeInfo* Find(std::type_index type) const;
    template <class T>
    const TypeInfo* Find() const {
        return Find(std::type_index(typeid(T)));
    }
    // The registered type of exactly this object's class (not a base), or null.
    const TypeInfo* TypeOf(const Component& component) const;
    const TypeInfo* TypeOf(const DataAsset& asset) const;
    // The registered name of a type, or `fallback`.
    std::string NameOf(std::type_index type, std::string_view fallback) const;
    // The scene object's built-in operations (SetActive).
    const TypeInfo& ObjectType() const { return *_objectType; }

    const EnumTable* FindEnum(std::type_index type) const;
    const EnumTable* FindEnum(std::string_view name) const;

    // The field table of a plain record type, made from R::Reflect on first use.
    template <class R>
    const TypeInfo& RecordInfo() const;

    std::vector<const TypeInfo*> Types() const;

private:
    bool Claim(const std::string& name, std::type_index type);
    void Store(std::unique_ptr<TypeInfo> info, std::type_index type);
    static void RefuseSecondRegistration(std::string_view name);

    std::vector<std::unique_ptr<TypeInfo>> _types;
    std::unordered_map<std::string, TypeInfo*, TransparentStringHash, std::equal_to<>> _byName;
    std::unordered_map<std::type_index, TypeInfo*> _byType;
    std::unique_ptr<TypeInfo> _objectType;
    std::vector<std::unique_ptr<EnumTable>> _enums;
    std::unordered_map<std::type_index, const EnumTable*> _enumsByType;
    std::unordered_map<std::string, const EnumTable*, TransparentStringHash, std::equal_to<>> _enumsByName;
    mutable std::unordered_map<std::type_index, std::unique_ptr<TypeInfo>> _records;
};

template <class E>
void TypeRegistry::RegisterEnum(std::string name, std::vector<std::pair<std::string, E>> members) {
    static_assert(std::is_enum_v<E>);
    const std::type_index type(typeid(E));
    if (_enumsByType.count(type) || _enumsByName.count(name)) {
        RefuseSecondRegistration(name);
        return;
    }
    std::vector<std::pair<std::string, int64_t>> values;
    values.reserve(members.size());
    for (auto& [member, value] : members) values.emplace_back(std::move(member), static_cast<int64_t>(value));
    auto table = std::make_unique<EnumTable>(std::move(name), std::move(values));
    _enumsByType[type] = table.get();
    _enumsByName[table->Name()] = table.get();
    _enums.push_back(std::move(table));
}

}  // namespace halvorn
