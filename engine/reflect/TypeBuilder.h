#pragma once

#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/core/AssetDatabase.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/reflect/ValueCodec.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectTemplate.h"

namespace halvorn {

namespace reflect_detail {

// Field reads and operation calls get the object as its kind's root type; the static casts down to the
// declaring class are exact because the registry only hands an object to the table of its own type.
template <class C>
C* FromRoot(void* root) {
    if constexpr (std::is_base_of_v<Component, C>) {
        return static_cast<C*>(static_cast<Component*>(root));
    } else if constexpr (std::is_base_of_v<DataAsset, C>) {
        return static_cast<C*>(static_cast<DataAsset*>(root));
    } else {
        return static_cast<C*>(root);
    }
}

template <class C>
const C* FromRoot(const void* root) {
    return FromRoot<C>(const_cast<void*>(root));
}

template <class C>
C* FromTarget(const BindTarget& target) {
    if constexpr (std::is_base_of_v<Component, C>) {
        return static_cast<C*>(target.TargetComponent);
    } else if constexpr (std::is_base_of_v<DataAsset, C>) {
        return static_cast<C*>(target.Asset);
    } else {
        static_assert(std::is_same_v<C, GameObject>,
                      "operations belong to components, data assets or objects");
        return target.Object;
    }
}

template <class V>
constexpr bool IsSceneHandle = false;
template <class V>
constexpr bool IsSceneHandle<Ref<V>> = true;

// How a fixed argument is kept between binding and calling. Scene objects and components are kept by
// handle, so a call made after the argument's object is gone passes null instead of a dangling pointer.
template <class P>
struct ArgumentStorage {
    using Value = std::remove_cvref_t<P>;
    using Pointee = std::remove_pointer_t<Value>;
    static constexpr bool BY_HANDLE = std::is_pointer_v<Value> && (std::is_base_of_v<Component, Pointee> ||
                                                                   std::is_same_v<Pointee, GameObject> ||
                                                                   std::is_same_v<Pointee, Transform>);
    using Type = std::conditional_t<BY_HANDLE, Ref<Pointee>, Value>;

    static decltype(auto) Unwrap(const Type& stored) {
        if constexpr (BY_HANDLE) {
            return stored.Get();
        } else {
            return (stored);
        }
    }
};

template <class V>
std::optional<V> FromArgument(const OperationArgument& argument) {
    if constexpr (std::is_same_v<V, bool> || std::is_same_v<V, int32_t> || std::is_same_v<V, std::string>) {
        if (const V* held = std::get_if<V>(&argument)) return *held;
    } else if constexpr (std::is_same_v<V, float>) {
        if (const float* held = std::get_if<float>(&argument)) return *held;
        if (const int32_t* held = std::get_if<int32_t>(&argument)) return static_cast<float>(*held);
    }
    return std::nullopt;
}

// A field's Write from how to get its value; empty for a type whose codec cannot write.
template <class V, class Get>
std::function<std::string(const void*, const WriteContext&)> Writer(Get get) {
    if constexpr (HasValueWriter<V>) {
        return [get](const void* object, const WriteContext& context) {
            std::string text;
            ValueCodec<V>::Write(get(object), text, context);
            return text;
        };
    } else {
        return {};
    }
}

void RefuseField(const TypeInfo& info, std::string_view field, std::string_view why);
bool IsRunTimeName(std::string_view name);

}  // namespace reflect_detail

// Fills a type's table from its `static void Reflect(TypeBuilder<T>&)`: fields by their data names,
// operations content may bind, and the base type's part of the table.
template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : _info(&info) {}

    // A field of T or of one of its bases. Run-time state (a leading underscore) is never content.
    template <class C, class V>
    TypeBuilder& Field(std::string name, V C::*member) {
        static_assert(std::is_base_of_v<C, T>, "the field must belong to this type or a base");
        static_assert(HasValueCodec<V>, "this field type cannot be read from content (no ValueCodec)");
        if (!Accept(name)) return *this;
        _info->_fields.push_back(
            FieldInfo{std::move(name), ValueCodec<V>::TypeName(),
                      [member](void* object, const JsonValue& value, ContentContext& context) {
                          ValueCodec<V>::Read(value, reflect_detail::FromRoot<C>(object)->*member, context);
                      },
                      reflect_detail::Writer<V>([member](const void* object) -> const V& {
                          return reflect_detail::FromRoot<C>(object)->*member;
                      })});
        return *this;
    }

    // A content field written through a setter, for state the type keeps private. The setter runs at the
    // end of the load, after the references in the value are resolved, and only for a value that read
    // without a problem. Without a getter the field's value cannot be read back (tools show none).
    template <class C, class V>
    TypeBuilder& Property(std::string name, void (C::*setter)(V)) {
        return AddProperty<C, V>(std::move(name), setter, {});
    }
    template <class C, class V, class G, class R>
    TypeBuilder& Property(std::string name, void (C::*setter)(V), R (G::*getter)() const) {
        static_assert(std::is_base_of_v<G, T>, "the getter must belong to this type or a base");
        static_assert(std::is_same_v<std::remove_cvref_t<R>, std::remove_cvref_t<V>>,
                      "the getter must give the type the setter takes");
        return AddProperty<C, V>(
            std::move(name), setter,
            reflect_detail::Writer<std::remove_cvref_t<V>>([getter](const void* object) -> R {
                return (reflect_detail::FromRoot<G>(object)->*getter)();
            }));
    }

    template <class C>
    TypeBuilder& Operation(std::string name, void (C::*operation)()) {
        static_assert(std::is_base_of_v<C, T>, "the operation must belong to this type or a base");
        OperationInfo info;
        info.Name = std::move(name);
        info.Bind = [operation, name = info.Name](const BindTarget& target, const JsonValue* argument,
                                                  ContentContext& context) -> std::function<void()> {
            if (argument != nullptr) {
                context.Problem(*argument, name + " takes no argument");
                return {};
            }
            C* self = reflect_detail::FromTarget<C>(target);
            return [self, operation] { (self->*operation)(); };
        };
        info.Call = [operation](const BindTarget& target, const OperationArgument*) {
            (reflect_detail::FromTarget<C>(target)->*operation)();
            return true;
        };
        _info->_operations.push_back(std::move(info));
        return *this;
    }

    // One fixed argument: bool, int, float, string, enum, vector, colour, a data asset, a template, a
    // scene object, node or component, or a record for operations that need several values.
    template <class C, class P>
    TypeBuilder& Operation(std::string name, void (C::*operation)(P)) {
        static_assert(std::is_base_of_v<C, T>, "the operation must belong to this type or a base");
        using Storage = reflect_detail::ArgumentStorage<P>;
        using Stored = typename Storage::Type;
        static_assert(HasValueCodec<Stored>,
                      "this argument type cannot be read from content (no ValueCodec)");
        OperationInfo info;
        info.Name = std::move(name);
        info.ParameterType = ValueCodec<Stored>::TypeName();
        info.Bind = [operation, name = info.Name](const BindTarget& target, const JsonValue* argument,
                                                  ContentContext& context) -> std::function<void()> {
            if (argument == nullptr) {
                context.Problem(name + " needs an argument (" + ValueCodec<Stored>::TypeName() + ")");
                return {};
            }
            // Boxed: a handle argument is filled in after binding, once its object is known.
            auto stored = std::make_shared<Stored>();
            const size_t before = context.ProblemCount();
            ValueCodec<Stored>::Read(*argument, *stored, context);
            if (context.ProblemCount() != before) {
                context.Defer([stored] {});  // kept until the pending resolutions have run
                return {};
            }
            C* self = reflect_detail::FromTarget<C>(target);
            return [self, operation, stored] { (self->*operation)(Storage::Unwrap(*stored)); };
        };
        info.Call = [operation](const BindTarget& target, const OperationArgument* argument) {
            if constexpr (std::is_same_v<Stored, typename Storage::Value>) {
                if (argument == nullptr) return false;
                std::optional<Stored> value = reflect_detail::FromArgument<Stored>(*argument);
                if (!value) return false;
                (reflect_detail::FromTarget<C>(target)->*operation)(*value);
                return true;
            } else {
                (void)target;
                (void)argument;
                return false;  // events carry no scene objects
            }
        };
        _info->_operations.push_back(std::move(info));
        return *this;
    }

    // The base type's fields and operations, from its own Reflect.
    template <class B>
    TypeBuilder& Base() {
        static_assert(std::is_base_of_v<B, T> && !std::is_same_v<B, T>,
                      "Base<B> takes a base class of this type");
        static_assert(std::is_base_of_v<Component, B> || std::is_base_of_v<DataAsset, B>,
                      "only component and data-asset types chain their bases");
        TypeBuilder<B> base(*_info);
        B::Reflect(base);
        return *this;
    }

private:
    template <class C, class V>
    TypeBuilder& AddProperty(std::string name, void (C::*setter)(V),
                             std::function<std::string(const void*, const WriteContext&)> write) {
        static_assert(std::is_base_of_v<C, T>, "the setter must belong to this type or a base");
        using Value = std::remove_cvref_t<V>;
        static_assert(HasValueCodec<Value>, "this property type cannot be read from content (no ValueCodec)");
        if (!Accept(name)) return *this;
        _info->_fields.push_back(FieldInfo{
            std::move(name), ValueCodec<Value>::TypeName(),
            [setter](void* object, const JsonValue& value, ContentContext& context) {
                // Boxed, and set once the load has resolved what the value refers to.
                auto decoded = std::make_shared<Value>();
                C* self = reflect_detail::FromRoot<C>(object);
                const size_t problems = context.ProblemCount();
                const size_t mark = context.DeferredMark();
                ValueCodec<Value>::Read(value, *decoded, context);
                context.FinishRead(
                    mark, context.ProblemCount() == problems, [&context, self, setter, decoded](bool whole) {
                        if (whole)
                            context.Defer([self, setter, decoded] { (self->*setter)(std::move(*decoded)); });
                    });
            },
            std::move(write)});
        return *this;
    }

    bool Accept(const std::string& name) {
        if (reflect_detail::IsRunTimeName(name)) {
            reflect_detail::RefuseField(*_info, name,
                                        "run-time state (a leading underscore) is never content");
            return false;
        }
        if (_info->FindField(name) != nullptr) {
            reflect_detail::RefuseField(*_info, name, "the name is already a field of the type");
            return false;
        }
        return true;
    }

    TypeInfo* _info;
};

template <class T>
void TypeRegistry::Register(std::string name) {
    constexpr bool IS_COMPONENT = std::is_base_of_v<Component, T>;
    static_assert(
        IS_COMPONENT || std::is_base_of_v<DataAsset, T>,
        "only component and data-asset types are registered; records are read through their fields");
    if (!Claim(name, std::type_index(typeid(T)))) return;
    auto info =
        std::make_unique<TypeInfo>(std::move(name), IS_COMPONENT ? TypeKind::Component : TypeKind::DataAsset);
    TypeBuilder<T> builder(*info);
    if constexpr (IS_COMPONENT) {
        if constexpr (!std::is_abstract_v<T>)
            info->_addComponent = [](GameObject& object) -> Component* { return &object.AddComponent<T>(); };
        info->_isComponent = [](const Component& component) {
            return dynamic_cast<const T*>(&component) != nullptr;
        };
        builder.Operation("SetEnabled", &Component::SetEnabled);
    } else {
        if constexpr (!std::is_abstract_v<T>) {
            info->_createAsset = [](AssetDatabase& assets, const std::string& path) -> DataAsset* {
                return assets.Create<T>(path);
            };
        }
        info->_isAsset = [](const DataAsset& asset) { return dynamic_cast<const T*>(&asset) != nullptr; };
    }
    T::Reflect(builder);
    Store(std::move(info), std::type_index(typeid(T)));
}

template <class R>
const TypeInfo& TypeRegistry::RecordInfo() const {
    std::unique_ptr<TypeInfo>& slot = _records[std::type_index(typeid(R))];
    if (!slot) {
        slot = std::make_unique<TypeInfo>("record", TypeKind::Record);
        TypeBuilder<R> builder(*slot);
        R::Reflect(builder);
    }
    return *slot;
}

}  // namespace halvorn
