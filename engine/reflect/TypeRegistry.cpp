/*
 * Keeps reflected types and enum tables and answers lookups by name or by C++ type. Adding a type
 * takes two steps: Claim tests the name and the type, then Store files the entry in two maps that
 * point into one owning list. Finding something unregistered gives null, and a refused
 * registration is logged and leaves the tables as they were.
 */
#include "engine/reflect/TypeRegistry.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Ease.h"

namespace halvorn {

std::optional<int64_t> EnumTable::ValueOf(std::string_view member) const {
    for (const auto& [name, value] : _members) {
        if (name == member) return value;
    }
    return std::nullopt;
}

// Two names may share a value; the one listed first is returned.
std::string_view EnumTable::NameOf(int64_t value) const {
    for (const auto& [name, member] : _members) {
        if (member == value) return name;
    }
    return {};
}

const FieldInfo* TypeInfo::FindField(std::string_view name) const {
    for (const FieldInfo& field : _fields) {
        if (field.Name == name) return &field;
    }
    return nullptr;
}

const OperationInfo* TypeInfo::FindOperation(std::string_view name) const {
    // Bases are listed first, so the last match is the most derived one.
    for (size_t i = _operations.size(); i-- > 0;) {
        if (_operations[i].Name == name) return &_operations[i];
    }
    return nullptr;
}

namespace {

// Needs members that run from 0 to `last` without gaps, as each number is cast and passed to
// ToString; a `last` of 2 gives three pairs.
template <class E>
std::vector<std::pair<std::string, E>> MembersUpTo(E last) {
    std::vector<std::pair<std::string, E>> members;
    for (int value = 0; value <= static_cast<int>(last); ++value) {
        auto member = static_cast<E>(value);
        members.emplace_back(std::string(ToString(member)), member);
    }
    return members;
}

}  // namespace

TypeRegistry::TypeRegistry() : _objectType(std::make_unique<TypeInfo>("GameObject", TypeKind::Object)) {
    TypeBuilder<GameObject> object(*_objectType);
    object.Operation("SetActive", &GameObject::SetActive);
    RegisterEnum("Ease", MembersUpTo(Ease::InOutBounce));
    // Count stands one past the last key, so it gets no entry of its own.
    RegisterEnum("KeyCode", MembersUpTo(static_cast<KeyCode>(static_cast<int>(KeyCode::Count) - 1)));
}

TypeRegistry::~TypeRegistry() = default;

void TypeRegistry::RefuseSecondRegistration(std::string_view name) {
    Log::Error(
        "The type name " + std::string(name) + " or its type is already registered; the first one stays",
        "TypeRegistry");
}

bool TypeRegistry::Claim(const std::string& name, std::type_index type) {
    // The object type is in neither map, so its name needs a test of its own.
    if (_byName.count(name) || _byType.count(type) || name == _objectType->Name()) {
        RefuseSecondRegistration(name);
        return false;
    }
    return true;
}

// The maps take raw pointers before the move empties `info`; the TypeInfo itself stays put when
// `_types` grows. Claim must come first, since `_byName` would be overwritten.
void TypeRegistry::Store(std::unique_ptr<TypeInfo> info, std::type_index type) {
    _byName[info->Name()] = info.get();
    _byType.emplace(type, info.get());
    _types.push_back(std::move(info));
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    auto found = _byName.find(name);
    return found == _byName.end() ? nullptr : found->second;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
    auto found = _byType.find(type);
    return found == _byType.end() ? nullptr : found->second;
}

// typeid gives the run-time class, so an unregistered subclass yields null even if its base is
// registered.
const TypeInfo* TypeRegistry::TypeOf(const Component& component) const {
    return Find(std::type_index(typeid(component)));
}

const TypeInfo* TypeRegistry::TypeOf(const DataAsset& asset) const {
    return Find(std::type_index(typeid(asset)));
}

std::string TypeRegistry::NameOf(std::type_index type, std::string_view fallback) const {
    const TypeInfo* info = Find(type);
    return info ? info->Name() : std::string(fallback);
}

const EnumTable* TypeRegistry::FindEnum(std::type_index type) const {
    auto found = _enumsByType.find(type);
    return found == _enumsByType.end() ? nullptr : found->second;
}

const EnumTable* TypeRegistry::FindEnum(std::string_view name) const {
    auto found = _enumsByName.find(name);
    return found == _enumsByName.end() ? nullptr : found->second;
}

// In registration order, without the object type and the record types.
std::vector<const TypeInfo*> TypeRegistry::Types() const {
    std::vector<const TypeInfo*> types;
    types.reserve(_types.size());
    for (const auto& info : _types) types.push_back(info.get());
    return types;
}

}  // namespace halvorn
