#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/content/JsonDocument.h"
#include "engine/core/Color.h"
#include "engine/core/DataAsset.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/reflect/ContentContext.h"
#include "engine/reflect/JsonText.h"
#include "engine/reflect/ResponseList.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/reflect/WriteContext.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectTemplate.h"

namespace halvorn {

// How a field type is read from content and written back. `Read` leaves the value as it was and reports
// when the content does not fit; `Write` appends the value as content would hold it, so that reading that
// text gives the same value back (scene references need ids the write context knows, and response lists
// are written as a summary); `TypeName` names the expected content for tools and problem texts. A type
// without a codec cannot be a field: the compiler says so where the field is declared.
template <class V, class = void>
struct ValueCodec;

// Codecs made elsewhere may read without writing; a field of such a type shows no value in tools.
template <class V>
concept HasValueWriter = requires(const V& value, std::string& out, const WriteContext& context) {
    ValueCodec<V>::Write(value, out, context);
};

#define HALVORN_BASIC_CODEC(Type, Name)                                                      \
    template <>                                                                              \
    struct ValueCodec<Type> {                                                                \
        static void Read(const JsonValue& value, Type& out, ContentContext& context);        \
        static void Write(const Type& value, std::string& out, const WriteContext& context); \
        static std::string TypeName() { return Name; }                                       \
    }

HALVORN_BASIC_CODEC(bool, "bool");
HALVORN_BASIC_CODEC(int32_t, "int");
// 32-bit masks are layer masks: a number, or a list of layer names from the project settings.
HALVORN_BASIC_CODEC(uint32_t, "layer mask");
HALVORN_BASIC_CODEC(float, "float");
HALVORN_BASIC_CODEC(double, "double");
HALVORN_BASIC_CODEC(std::string, "string");
HALVORN_BASIC_CODEC(Vector2, "Vector2");
HALVORN_BASIC_CODEC(Vector3, "Vector3");
HALVORN_BASIC_CODEC(Color, "colour");
// Bound once every object of the load exists. Written as its content ("[]") when empty, else as a
// summary of its calls: a bound call no longer knows the ids and arguments it was written with.
HALVORN_BASIC_CODEC(ResponseList, "response list");

#undef HALVORN_BASIC_CODEC

// Small bit sets such as Rigidbody::Constraints: the sum of the flag values.
template <>
struct ValueCodec<uint8_t> {
    static void Read(const JsonValue& value, uint8_t& out, ContentContext& context) {
        if (!value.IsInteger() || value.AsInt64() < 0 || value.AsInt64() > 255)
            return context.Problem(value, "expected a whole number 0..255, got " + value.Preview());
        out = static_cast<uint8_t>(value.AsInt64());
    }
    static void Write(uint8_t value, std::string& out, const WriteContext&) {
        AppendJsonNumber(out, static_cast<int64_t>(value));
    }
    static std::string TypeName() { return "byte"; }
};

namespace codec_detail {

// Null (and reported) when the value is not a member name or member value of the registered enum.
std::optional<int64_t> ReadEnum(const JsonValue& value, std::type_index type, ContentContext& context);
bool ExpectList(const JsonValue& value, ContentContext& context);
// The member name, or the number for a value that is no member.
void WriteEnum(int64_t value, std::type_index type, std::string& out, const WriteContext& context);
// "asset:path", "template:path" or null.
void WriteAsset(const DataAsset* asset, std::string& out);
// "#id" or "#id/Type" where the object's id is known, else a placeholder naming the object by its path.
// `component` is null for a reference to the object or its node.
void WriteObjectReference(const GameObject& object, const Component* component, std::string& out,
                          const WriteContext& context);

// Reads a value in place through `read` and puts `saved`, the value from before, back unless neither the
// read nor the references it resolves later report a problem: a bad element leaves the field as it was.
// In place, because references resolved later, and checks of the asset that holds the value, point at
// the field's own elements.
template <class V, class Read>
void ReadOrRestore(V& out, V saved, ContentContext& context, Read&& read) {
    const size_t problems = context.ProblemCount();
    const size_t mark = context.DeferredMark();
    read();
    const bool clean = context.ProblemCount() == problems;
    if (context.DeferredMark() == mark) {
        if (!clean) out = std::move(saved);
        return;
    }
    context.FinishRead(mark, clean, [&out, kept = std::make_shared<V>(std::move(saved))](bool whole) {
        if (!whole) out = std::move(*kept);
    });
}

template <class V>
void WriteElements(const V& list, std::string& out, const WriteContext& context);
void ReportWrongAssetType(const JsonValue& value, const DataAsset& asset, std::type_index wanted,
                          ContentContext& context);
void ReportMissingComponent(const ContentSite& site, std::string_view id, std::type_index wanted,
                            ContentContext& context);
void ReportWrongComponentType(const ContentSite& site, std::string_view id, std::string_view type,
                              std::type_index wanted, ContentContext& context);
void ReportTypeOnObject(const ContentSite& site, ContentContext& context);

template <class C>
Component* AsComponent(C* pointer) {
    if constexpr (std::is_base_of_v<Component, C>) {
        return pointer;
    } else {
        return dynamic_cast<Component*>(pointer);
    }
}

}  // namespace codec_detail

template <class E>
struct ValueCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static void Read(const JsonValue& value, E& out, ContentContext& context) {
        if (auto member = codec_detail::ReadEnum(value, std::type_index(typeid(E)), context))
            out = static_cast<E>(*member);
    }
    static void Write(E value, std::string& out, const WriteContext& context) {
        codec_detail::WriteEnum(static_cast<int64_t>(value), std::type_index(typeid(E)), out, context);
    }
    static std::string TypeName() { return "enum"; }
};

// A data asset ("asset:economy/Money") or a template ("template:enemies/Walker"), checked against the
// field's class. Assets live for the whole run, so a plain pointer is safe. `null` clears the field.
template <class X>
struct ValueCodec<X*, std::enable_if_t<std::is_base_of_v<DataAsset, std::remove_const_t<X>>>> {
    static void Read(const JsonValue& value, X*& out, ContentContext& context) {
        if (value.IsNull()) {
            out = nullptr;
            return;
        }
        DataAsset* asset = context.ResolveAsset(value);
        if (asset == nullptr) return;
        auto* typed = dynamic_cast<X*>(asset);
        if (typed == nullptr) {
            codec_detail::ReportWrongAssetType(value, *asset, std::type_index(typeid(std::remove_const_t<X>)),
                                               context);
            return;
        }
        out = typed;
    }
    static void Write(const X* value, std::string& out, const WriteContext&) {
        codec_detail::WriteAsset(value, out);
    }
    static std::string TypeName() { return "asset"; }
};

// A scene object ("#gate"), its node, or one of its components ("#gate/GateController", or "#gate" for
// the first component of the field's type). Resolved once every object of the load exists.
template <class C>
struct ValueCodec<Ref<C>> {
    static void Read(const JsonValue& value, Ref<C>& out, ContentContext& context) {
        if (value.IsNull()) {
            out = Ref<C>();
            return;
        }
        auto reference = ParseObjectReference(value, context);
        if (!reference) return;
        context.Defer([&out, &context, site = context.Here(value), reference = *reference] {
            GameObject* object = context.ResolveObject(site, reference.Id);
            if (object == nullptr) return;
            // A reference that does not resolve (reported) leaves the field as it was.
            if (Ref<C> resolved = Resolve(context, site, *object, reference); resolved.RawPointer())
                out = resolved;
        });
    }
    static void Write(const Ref<C>& value, std::string& out, const WriteContext& context) {
        C* target = value.Get();
        if (target == nullptr) {
            out += "null";
        } else if constexpr (std::is_same_v<C, GameObject>) {
            codec_detail::WriteObjectReference(*target, nullptr, out, context);
        } else if constexpr (std::is_same_v<C, Transform>) {
            codec_detail::WriteObjectReference(target->GetGameObject(), nullptr, out, context);
        } else if (const Component* component = codec_detail::AsComponent(target)) {
            codec_detail::WriteObjectReference(component->GetGameObject(), component, out, context);
        } else {
            out += "null";  // an interface implemented by something that is no component: nothing to name
        }
    }
    static std::string TypeName() {
        if constexpr (std::is_same_v<C, GameObject> || std::is_same_v<C, Transform>) {
            return "object";
        } else {
            return "component";
        }
    }

private:
    static Ref<C> Resolve(ContentContext& context, const ContentSite& site, GameObject& object,
                          const ObjectReference& reference) {
        if constexpr (std::is_same_v<C, GameObject> || std::is_same_v<C, Transform>) {
            if (!reference.Type.empty()) {
                codec_detail::ReportTypeOnObject(site, context);
                return Ref<C>();
            }
            if constexpr (std::is_same_v<C, GameObject>) {
                return object.Handle();
            } else {
                return Ref<Transform>(&object.GetTransform(), object.GetHandleId());
            }
        } else {
            C* match = nullptr;
            if (reference.Type.empty()) {
                match = object.GetComponent<C>();
                if (match == nullptr)
                    codec_detail::ReportMissingComponent(site, reference.Id, typeid(C), context);
            } else if (Component* component = context.ResolveComponent(site, object, reference.Type)) {
                match = dynamic_cast<C*>(component);
                if (match == nullptr)
                    codec_detail::ReportWrongComponentType(site, reference.Id, reference.Type, typeid(C),
                                                           context);
            }
            if (match == nullptr) return Ref<C>();
            Component* component = codec_detail::AsComponent(match);
            return Ref<C>(match, component ? component->GetHandleId() : HandleId{});
        }
    }
};

// The content replaces the whole list; a list with a bad element is put back as it was.
template <class V>
struct ValueCodec<std::vector<V>> {
    static void Read(const JsonValue& value, std::vector<V>& out, ContentContext& context) {
        if (!codec_detail::ExpectList(value, context)) return;
        // Sized once: references resolved later keep pointing at these elements.
        std::vector<V> saved = std::move(out);
        out = std::vector<V>(value.Size());
        codec_detail::ReadOrRestore(out, std::move(saved), context, [&] {
            for (uint32_t i = 0; i < value.Size(); ++i) {
                ContentContext::FieldPart part(context, i);
                if constexpr (std::is_same_v<V, bool>) {
                    bool element = false;
                    ValueCodec<bool>::Read(value[i], element, context);
                    out[i] = element;
                } else {
                    ValueCodec<V>::Read(value[i], out[i], context);
                }
            }
        });
    }
    static void Write(const std::vector<V>& value, std::string& out,
                      const WriteContext& context) requires HasValueWriter<V> {
        codec_detail::WriteElements(value, out, context);
    }
    static std::string TypeName() { return "list of " + ValueCodec<V>::TypeName(); }
};

// Fixed-size lists (one entry per axis, per slot): the content must have exactly N elements, since a
// missing one would leave a default in play that nobody wrote.
template <class V, size_t N>
struct ValueCodec<std::array<V, N>> {
    static void Read(const JsonValue& value, std::array<V, N>& out, ContentContext& context) {
        if (!codec_detail::ExpectList(value, context)) return;
        if (value.Size() != N) {
            context.Problem(value, "expected a " + TypeName() + ", got " + std::to_string(value.Size()) +
                                       " elements: " + value.Preview());
            return;
        }
        codec_detail::ReadOrRestore(out, out, context, [&] {
            for (uint32_t i = 0; i < N; ++i) {
                ContentContext::FieldPart part(context, i);
                ValueCodec<V>::Read(value[i], out[i], context);
            }
        });
    }
    static void Write(const std::array<V, N>& value, std::string& out,
                      const WriteContext& context) requires HasValueWriter<V> {
        codec_detail::WriteElements(value, out, context);
    }
    static std::string TypeName() { return "list of " + std::to_string(N) + " " + ValueCodec<V>::TypeName(); }
};

// Plain value types nested in fields, with their own Reflect.
template <class R>
concept ReflectedRecord = std::is_class_v<R> && !std::is_base_of_v<Component, R> &&
                          !std::is_base_of_v<DataAsset, R> && requires(TypeBuilder<R> & builder) {
    R::Reflect(builder);
};

// Every member of `fields` (a JSON object) into the fields of `info`; unknown and run-time ("_") names
// are reported. `object` points at the kind's root type, as FieldInfo::Read takes it.
void ReadFields(const TypeInfo& info, void* object, const JsonValue& fields, ContentContext& context);
// Every field of `info` that can be read back, as one JSON object.
void WriteFields(const TypeInfo& info, const void* object, std::string& out, const WriteContext& context);
// One member of such an object: the field of its key.
void ReadField(const TypeInfo& info, void* object, const JsonValue& member, ContentContext& context);

// Fields absent from the content keep their values; the record changes only if every member reads.
template <ReflectedRecord R>
struct ValueCodec<R> {
    static void Read(const JsonValue& value, R& out, ContentContext& context) {
        codec_detail::ReadOrRestore(out, out, context, [&] {
            ReadFields(context.Registry().template RecordInfo<R>(), &out, value, context);
        });
    }
    static void Write(const R& value, std::string& out, const WriteContext& context) {
        WriteFields(context.Registry().template RecordInfo<R>(), &value, out, context);
    }
    static std::string TypeName() { return "record"; }
};

template <class V>
concept HasValueCodec = requires(const JsonValue& value, V& out, ContentContext& context) {
    ValueCodec<V>::Read(value, out, context);
};

template <class V>
void codec_detail::WriteElements(const V& list, std::string& out, const WriteContext& context) {
    using Element = typename V::value_type;
    out += '[';
    bool first = true;
    for (const auto& element : list) {
        if (!first) out += ", ";
        first = false;
        ValueCodec<Element>::Write(static_cast<const Element&>(element), out, context);
    }
    out += ']';
}

}  // namespace halvorn
