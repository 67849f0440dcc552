/*
 * Turns JSON content into typed field values and back. ReadFields walks the members of a JSON
 * object, ReadField finds each in the TypeInfo, and the field's own Read converts it; the codecs
 * here do this for the basic types. A basic value that fails its checks is reported to the context
 * and leaves the target as it was. Response lists take two steps: their shape is checked at once,
 * their targets are bound in a deferred call, so the JSON, the list and the context must live
 * until then. Writing appends JSON text to a string.
 */
#include "engine/reflect/ValueCodec.h"

#include <cfloat>
#include <cmath>
#include <limits>

#include "engine/content/ProjectSettings.h"
#include "engine/core/Log.h"
#include "engine/reflect/TypeBuilder.h"

namespace halvorn {

namespace {

// Returns nothing, so a codec's Read can report and leave in one return statement.
void Expected(const JsonValue& value, std::string_view what, ContentContext& context) {
    context.Problem(value, "expected " + std::string(what) + ", got " + value.Preview());
}

// `out` changes only on success. The float codec can therefore ignore the result, while ReadFloats
// uses it to stop at the first bad number.
bool ReadFloat(const JsonValue& value, float& out, ContentContext& context) {
    if (!value.IsNumber()) {
        Expected(value, "a number", context);
        return false;
    }
    double number = value.AsDouble();
    // Tested while still a double, because converting a finite double beyond the float range is
    // undefined. 1e39 is finite but above FLT_MAX (about 3.4e38), so it is reported.
    if (!std::isfinite(number) || std::fabs(number) > FLT_MAX) {
        context.Problem(value, value.Preview() + " is out of the float range");
        return false;
    }
    out = static_cast<float>(number);
    return true;
}

// A list of exactly `count` numbers, or nothing written.
bool ReadFloats(const JsonValue& value, float* out, uint32_t count, std::string_view what,
                ContentContext& context) {
    if (!value.IsArray() || value.Size() != count) {
        Expected(value, what, context);
        return false;
    }
    // Four numbers are the most a codec here asks for, for a colour; a larger `count` would run
    // past this buffer.
    float read[4] = {};
    for (uint32_t i = 0; i < count; ++i) {
        if (!ReadFloat(value[i], read[i], context)) return false;
    }
    std::copy(read, read + count, out);
    return true;
}

// Keeps problem texts short: a table of 13 members shows the first 12 and then ", ...".
std::string MemberList(const EnumTable& table) {
    constexpr size_t SHOWN = 12;
    std::string list;
    for (size_t i = 0; i < table.Members().size() && i < SHOWN; ++i) {
        if (i > 0) list += ", ";
        list += table.Members()[i].first;
    }
    if (table.Members().size() > SHOWN) list += ", ...";
    return list;
}

// Names from the root down, for references to objects that have no known id.
std::string PathOf(const GameObject& object) {
    // Each step up puts the parent's name in front, so Door under House under Town becomes
    // Town/House/Door.
    std::string path = object.Name();
    for (const Transform* node = object.GetTransform().Parent(); node != nullptr; node = node->Parent())
        path = node->GetGameObject().Name() + "/" + path;
    return path;
}

void WriteFloats(const float* values, size_t count, std::string& out) {
    out += '[';
    for (size_t i = 0; i < count; ++i) {
        if (i > 0) out += ", ";
        AppendJsonNumber(out, values[i]);
    }
    out += ']';
}

// Runs in the deferred step of ResponseList::Read, whose shape check has made sure that `target`
// and `op` are strings, so both are used without a test. `arg` may be null and goes to Bind as it
// is. Each early return drops this one entry, so the finished list can be shorter than the JSON
// list.
void BindResponseEntry(const JsonValue& entry, ResponseList& list, ContentContext& context) {
    const JsonValue* target = entry.Find("target");
    const JsonValue* operationName = entry.Find("op");
    const JsonValue* argument = entry.Find("arg");
    const TypeRegistry& registry = context.Registry();
    std::string_view text = target->AsString();
    std::string_view name = operationName->AsString();

    BindTarget bound;
    HandleId handle;
    const TypeInfo* type = nullptr;
    std::string description;
    // A leading # refers to a scene object or one of its components; any other text is resolved as
    // an asset.
    if (text.starts_with('#')) {
        auto reference = ParseObjectReference(*target, context);
        if (!reference) return;
        GameObject* object = context.ResolveObject(reference->Id, *target);
        if (object == nullptr) return;
        // Room for the names and the two separators: Door, Mover and Open need 4 + 5 + 4 + 2 = 15
        // characters for "Door/Mover.Open".
        description.reserve(object->Name().size() + reference->Type.size() + name.size() + 2);
        description = object->Name();
        // Without a type part the call goes to the object's built-in operations, and the handle is
        // the object's own instead of a component's.
        if (reference->Type.empty()) {
            type = &registry.ObjectType();
            bound.Object = object;
            handle = object->GetHandleId();
        } else {
            Component* component = context.ResolveComponent(*object, reference->Type, *target);
            if (component == nullptr) return;
            type = registry.Find(reference->Type);
            bound.TargetComponent = component;
            handle = component->GetHandleId();
            description += '/';
            description += type->Name();
        }
    } else {
        DataAsset* asset = context.ResolveAsset(*target);
        if (asset == nullptr) return;
        // The type comes from the asset's run-time class, not from the text, and is null when that
        // class is not registered. `handle` keeps its default value on this path.
        type = registry.TypeOf(*asset);
        if (type == nullptr) {
            context.Problem(*target, "the asset " + std::string(text) + " is of a type without operations");
            return;
        }
        bound.Asset = asset;
        description = asset->Path();
    }
    const OperationInfo* operation = type->FindOperation(name);
    if (operation == nullptr) {
        context.Problem(*operationName, type->Name() + " has no operation '" + std::string(name) + "'");
        return;
    }
    // Bind reports an argument that does not fit and returns an empty function, so the entry is
    // left out here without a second report.
    std::function<void()> call = operation->Bind(bound, argument, context);
    if (!call) return;
    description += '.';
    description += operation->Name;
    list.Add(handle, std::move(call), std::move(description));
}

}  // namespace

void ValueCodec<bool>::Read(const JsonValue& value, bool& out, ContentContext& context) {
    if (!value.IsBool()) return Expected(value, "true or false", context);
    out = value.AsBool();
}

void ValueCodec<bool>::Write(const bool& value, std::string& out, const WriteContext&) {
    out += value ? "true" : "false";
}

void ValueCodec<int32_t>::Read(const JsonValue& value, int32_t& out, ContentContext& context) {
    if (!value.IsInteger()) return Expected(value, "a whole number", context);
    int64_t number = value.AsInt64();
    // The range is checked on the 64-bit number, before narrowing: 3000000000 is reported instead
    // of wrapping to -1294967296.
    if (number < std::numeric_limits<int32_t>::min() || number > std::numeric_limits<int32_t>::max())
        return context.Problem(value, value.Preview() + " is out of the int range");
    out = static_cast<int32_t>(number);
}

void ValueCodec<int32_t>::Write(const int32_t& value, std::string& out, const WriteContext&) {
    AppendJsonNumber(out, static_cast<int64_t>(value));
}

void ValueCodec<uint32_t>::Read(const JsonValue& value, uint32_t& out, ContentContext& context) {
    if (value.IsInteger()) {
        int64_t number = value.AsInt64();
        // -1 is "every layer", as masks are often written.
        if (number < std::numeric_limits<int32_t>::min() || number > std::numeric_limits<uint32_t>::max())
            return context.Problem(value, value.Preview() + " is out of the layer mask range");
        // Negative numbers keep their bit pattern, so -2 becomes 0xFFFFFFFE, every layer except
        // layer 0.
        out = static_cast<uint32_t>(number);
        return;
    }
    if (!value.IsArray()) return Expected(value, "a layer mask (a number or a list of layer names)", context);
    const ProjectSettings* settings = context.Settings();
    uint32_t mask = 0;
    // One bad name rejects the whole mask, but the loop goes on so that each bad name is reported.
    // An empty list is complete and gives 0.
    bool complete = true;
    for (uint32_t i = 0; i < value.Size(); ++i) {
        const JsonValue& name = value[i];
        // Settings may be null; no name can be resolved then, and each one is reported as unknown.
        std::optional<int> layer =
            settings && name.IsString() ? settings->FindLayer(name.AsString()) : std::nullopt;
        if (!layer) {
            ContentContext::FieldPart part(context, i);
            context.Problem(name, name.IsString() ? "unknown layer " + name.Preview()
                                                  : "expected a layer name, got " + name.Preview());
            complete = false;
            continue;
        }
        // Layer n is bit n: layers 3 and 5 give 8 | 32 = 40, and a name listed twice changes
        // nothing.
        mask |= 1u << *layer;
    }
    if (complete) out = mask;
}

// By layer names where every layer of the mask has one of its own, as content usually spells masks;
// "every layer" as -1.
void ValueCodec<uint32_t>::Write(const uint32_t& value, std::string& out, const WriteContext& context) {
    const ProjectSettings* settings = context.Settings();
    // Zero and the full mask skip the name form and are written as 0 and -1, both of which Read
    // accepts.
    bool named = settings != nullptr && value != 0 && value != ~0u;
    for (int layer = 0; named && layer < ProjectSettings::LAYER_COUNT; ++layer) {
        if ((value & (1u << layer)) == 0) continue;
        const std::string& name = settings->LayerNames[static_cast<size_t>(layer)];
        // The name is looked up again because two layers may share one. If FindLayer answers with
        // another number, Read would set the wrong bit, so a single such layer makes the whole
        // mask a number.
        named = !name.empty() && settings->FindLayer(name) == layer;
    }
    // Widening to 64 bits keeps a mask with the top bit positive: bit 31 alone is written as
    // 2147483648.
    if (!named) return AppendJsonNumber(out, value == ~0u ? int64_t{-1} : int64_t{value});
    out += '[';
    for (int layer = 0; layer < ProjectSettings::LAYER_COUNT; ++layer) {
        if ((value & (1u << layer)) == 0) continue;
        // The layer index cannot tell whether a comma is due, since lower layers may be absent
        // from the mask; the last character can.
        if (out.back() != '[') out += ", ";
        AppendJsonString(out, settings->LayerNames[static_cast<size_t>(layer)]);
    }
    out += ']';
}

void ValueCodec<float>::Read(const JsonValue& value, float& out, ContentContext& context) {
    ReadFloat(value, out, context);
}

void ValueCodec<float>::Write(const float& value, std::string& out, const WriteContext&) {
    AppendJsonNumber(out, value);
}

void ValueCodec<double>::Read(const JsonValue& value, double& out, ContentContext& context) {
    if (!value.IsNumber()) return Expected(value, "a number", context);
    // Nothing is narrowed here, so being finite is the only limit, unlike the float codec with its
    // FLT_MAX test.
    if (!std::isfinite(value.AsDouble()))
        return context.Problem(value, value.Preview() + " is out of the double range");
    out = value.AsDouble();
}

void ValueCodec<double>::Write(const double& value, std::string& out, const WriteContext&) {
    AppendJsonNumber(out, value);
}

void ValueCodec<std::string>::Read(const JsonValue& value, std::string& out, ContentContext& context) {
    if (!value.IsString()) return Expected(value, "a string", context);
    out.assign(value.AsString());
}

void ValueCodec<std::string>::Write(const std::string& value, std::string& out, const WriteContext&) {
    AppendJsonString(out, value);
}

// ReadFloats fills consecutive floats, so the components go through an array and reach `out` only
// when both numbers were good.
void ValueCodec<Vector2>::Read(const JsonValue& value, Vector2& out, ContentContext& context) {
    float xy[2] = {out.x, out.y};
    if (ReadFloats(value, xy, 2, "a Vector2 [x, y]", context)) out = Vector2{xy[0], xy[1]};
}

void ValueCodec<Vector2>::Write(const Vector2& value, std::string& out, const WriteContext&) {
    const float xy[2] = {value.x, value.y};
    WriteFloats(xy, 2, out);
}

void ValueCodec<Vector3>::Read(const JsonValue& value, Vector3& out, ContentContext& context) {
    float xyz[3] = {out.x, out.y, out.z};
    if (ReadFloats(value, xyz, 3, "a Vector3 [x, y, z]", context)) out = Vector3{xyz[0], xyz[1], xyz[2]};
}

void ValueCodec<Vector3>::Write(const Vector3& value, std::string& out, const WriteContext&) {
    const float xyz[3] = {value.x, value.y, value.z};
    WriteFloats(xyz, 3, out);
}

void ValueCodec<Color>::Read(const JsonValue& value, Color& out, ContentContext& context) {
    if (value.IsString()) {
        if (std::optional<Color> color = Color::FromHex(value.AsString())) {
            out = *color;
            return;
        }
        return Expected(value, "a colour \"#RRGGBB\" or \"#RRGGBBAA\"", context);
    }
    // Alpha starts at 1 so that a list of three numbers is opaque: [1, 0.5, 0] reads as 1, 0.5, 0,
    // 1. Anything else that is not a string is held to four, so a wrong length or kind gets the
    // message from ReadFloats.
    float rgba[4] = {0, 0, 0, 1};
    uint32_t count = value.IsArray() && value.Size() == 3 ? 3 : 4;
    if (ReadFloats(value, rgba, count, "a colour [r, g, b, a] or \"#RRGGBBAA\"", context))
        out = Color{rgba[0], rgba[1], rgba[2], rgba[3]};
}

// "#RRGGBBAA" as content mostly spells colours, where that is exactly the colour; otherwise (bright
// colours, components between two bytes) the list of components.
void ValueCodec<Color>::Write(const Color& value, std::string& out, const WriteContext&) {
    std::string hex = value.ToHex();
    // The hex text is parsed back and used only if it equals the value, so rounding or clamping to
    // bytes cannot change a colour unnoticed.
    if (Color::FromHex(hex) == value) return AppendJsonString(out, hex);
    const float rgba[4] = {value.r, value.g, value.b, value.a};
    WriteFloats(rgba, 4, out);
}

// All entries are checked before anything changes: one malformed call keeps the old list whole,
// while the loop still reports the faults of the others. A binding that fails later costs only its
// own entry.
void ValueCodec<ResponseList>::Read(const JsonValue& value, ResponseList& out, ContentContext& context) {
    if (!codec_detail::ExpectList(value, context)) return;
    // The shape is checked now, the binding waits until every object of the load exists.
    bool wellFormed = true;
    for (uint32_t i = 0; i < value.Size(); ++i) {
        ContentContext::FieldPart part(context, i);
        const JsonValue& entry = value[i];
        if (!entry.IsObject()) {
            Expected(entry, "a call {\"target\": ..., \"op\": ...}", context);
            wellFormed = false;
            continue;
        }
        // Unknown keys count as malformed, so a misspelt "arg" is reported instead of the call
        // being bound without its argument.
        for (const JsonValue& member : entry) {
            if (member.Key() != "target" && member.Key() != "op" && member.Key() != "arg") {
                context.Problem(member, "unknown key '" + std::string(member.Key()) + "' in a call");
                wellFormed = false;
            }
        }
        const JsonValue* target = entry.Find("target");
        const JsonValue* operation = entry.Find("op");
        if (target == nullptr || !target->IsString()) {
            context.Problem(entry,
                            "a call needs a \"target\": \"#objectId/Type\", \"#objectId\" or \"asset:path\"");
            wellFormed = false;
        }
        if (operation == nullptr || !operation->IsString() || operation->AsString().empty()) {
            context.Problem(entry, "a call needs an \"op\": the name of an operation");
            wellFormed = false;
        }
    }
    if (!wellFormed) return;
    // The old calls go now, not in the deferred step, so the list is empty until the binding runs.
    // An empty JSON list thus clears the field.
    out.Clear();
    out.Reserve(value.Size());
    // The list, the context and the JSON value are captured by reference: none of them may move or
    // be destroyed before the deferred call. The site is captured by value, since the context will
    // have moved on by then.
    context.Defer([&out, &context, &value, site = context.Here(value)] {
        // Restores the place of this field first, so that the entry index added below and any
        // problem found while binding are reported against it.
        context.EnterSite(site);
        for (uint32_t i = 0; i < value.Size(); ++i) {
            ContentContext::FieldPart part(context, i);
            BindResponseEntry(value[i], out, context);
        }
    });
}

// A filled list is written as one descriptive string, not as call objects, because a bound call is
// a function that no longer holds its JSON. Two calls may give "2 calls: Door/Mover.Open, (a call
// made by code)".
void ValueCodec<ResponseList>::Write(const ResponseList& value, std::string& out, const WriteContext&) {
    if (value.Empty()) {
        out += "[]";
        return;
    }
    std::string summary = std::to_string(value.Size()) + (value.Size() == 1 ? " call: " : " calls: ");
    for (size_t i = 0; i < value.Size(); ++i) {
        if (i > 0) summary += ", ";
        const std::string& description = value.Calls()[i].Description;
        summary += description.empty() ? "(a call made by code)" : description;
    }
    AppendJsonString(out, summary);
}

namespace codec_detail {

// Gives the number of a member, or nothing after reporting why. The enum has to be registered
// first, as the names come from its table.
std::optional<int64_t> ReadEnum(const JsonValue& value, std::type_index type, ContentContext& context) {
    const EnumTable* table = context.Registry().FindEnum(type);
    if (table == nullptr) {
        context.Problem(value, "the enum of this field has no member names registered");
        return std::nullopt;
    }
    if (value.IsString()) {
        if (std::optional<int64_t> member = table->ValueOf(value.AsString())) return member;
        context.Problem(
            value, value.Preview() + " is no member of " + table->Name() + " (" + MemberList(*table) + ")");
        return std::nullopt;
    }
    // A number is accepted only if the table names it: with members 0, 1 and 2, a 7 is refused, so
    // content cannot bring in a value outside the enum.
    if (value.IsInteger() && !table->NameOf(value.AsInt64()).empty()) return value.AsInt64();
    context.Problem(value, "expected a member of " + table->Name() + " (" + MemberList(*table) + "), got " +
                               value.Preview());
    return std::nullopt;
}

bool ExpectList(const JsonValue& value, ContentContext& context) {
    if (value.IsArray()) return true;
    Expected(value, "a list", context);
    return false;
}

// Falls back to the plain number when the enum has no table or the value no name, so a value is
// written in either case.
void WriteEnum(int64_t value, std::type_index type, std::string& out, const WriteContext& context) {
    const EnumTable* table = context.Registry().FindEnum(type);
    std::string_view member = table ? table->NameOf(value) : std::string_view();
    if (member.empty()) return AppendJsonNumber(out, value);
    AppendJsonString(out, member);
}

// The empty path is tested before the prefixes, since an asset without one has nothing to refer
// to. A plain path such as doors/oak becomes "asset:doors/oak".
void WriteAsset(const DataAsset* asset, std::string& out) {
    constexpr std::string_view TEMPLATE = "template:";
    if (asset == nullptr) {
        out += "null";
    } else if (asset->Path().empty()) {
        AppendJsonString(out, "(an asset made by code)");
    } else if (asset->Path().starts_with(TEMPLATE)) {
        AppendJsonString(out, asset->Path());  // templates are kept under their full reference
    } else {
        AppendJsonString(out, "asset:" + asset->Path());
    }
}

// A null `component` means the object itself. With an id the result is a reference such as
// "#12/Door"; without one it is a description in parentheses, such as "(Door on Town/House)",
// which has no leading # and so cannot be taken for a reference.
void WriteObjectReference(const GameObject& object, const Component* component, std::string& out,
                          const WriteContext& context) {
    const TypeInfo* type = component ? context.Registry().TypeOf(*component) : nullptr;
    const std::string id = context.IdOf(object);
    if (!id.empty()) return AppendJsonString(out, "#" + id + (type ? "/" + type->Name() : std::string()));
    if (component == nullptr) return AppendJsonString(out, "(object " + PathOf(object) + ")");
    AppendJsonString(
        out, "(" + (type ? type->Name() : std::string("a component")) + " on " + PathOf(object) + ")");
}

// typeid on the reference names the asset's run-time class. Both names have a fallback, so the
// sentence stays readable for unregistered types.
void ReportWrongAssetType(const JsonValue& value, const DataAsset& asset, std::type_index wanted,
                          ContentContext& context) {
    const TypeRegistry& registry = context.Registry();
    context.Problem(value, value.Preview() + " is " +
                               registry.NameOf(std::type_index(typeid(asset)), "an asset of another type") +
                               ", not " + registry.NameOf(wanted, "of the field's type"));
}

// Takes a ContentSite instead of a JSON value, the same kind of place that ResponseList::Read
// records with Here for its deferred step.
void ReportMissingComponent(const ContentSite& site, std::string_view id, std::type_index wanted,
                            ContentContext& context) {
    context.Problem(site, "object #" + std::string(id) + " has no " +
                              context.Registry().NameOf(wanted, "component of the field's type"));
}

void ReportWrongComponentType(const ContentSite& site, std::string_view id, std::string_view type,
                              std::type_index wanted, ContentContext& context) {
    context.Problem(site, "#" + std::string(id) + "/" + std::string(type) + " is not " +
                              context.Registry().NameOf(wanted, "of the field's type"));
}

void ReportTypeOnObject(const ContentSite& site, ContentContext& context) {
    context.Problem(site, "this field takes an object (\"#objectId\"), not a component");
}

}  // namespace codec_detail

// Fields that the JSON does not mention keep their current values, and a member that fails does
// not stop those after it. `object` must point to the root type that the info's kind calls for, as
// the void pointer is passed on unchecked.
void ReadFields(const TypeInfo& info, void* object, const JsonValue& fields, ContentContext& context) {
    if (!fields.IsObject()) return Expected(fields, "an object of fields", context);
    for (const JsonValue& member : fields) ReadField(info, object, member, context);
}

void WriteFields(const TypeInfo& info, const void* object, std::string& out, const WriteContext& context) {
    out += '{';
    for (const FieldInfo& field : info.Fields()) {
        // Write is empty for a property that has a setter but no getter. Such a field is skipped,
        // so the output may hold fewer fields than the type.
        if (!field.Write) continue;
        // Looks at the text, not at a field index, because the first fields may have been skipped
        // and a comma must not follow the opening brace.
        if (out.back() != '{') out += ", ";
        AppendJsonString(out, field.Name);
        out += ": ";
        out += field.Write(object, context);
    }
    out += '}';
}

void ReadField(const TypeInfo& info, void* object, const JsonValue& member, ContentContext& context) {
    // Made before the first check, so that the refusals below and the problems found by the
    // field's Read are all reported with the key in place.
    ContentContext::FieldPart part(context, member.Key());
    // Comes before the lookup so that a run-time name gets its own message, not the one for
    // unknown fields.
    if (reflect_detail::IsRunTimeName(member.Key()))
        return context.Problem(member, "run-time state is never content");
    const FieldInfo* field = info.FindField(member.Key());
    if (field == nullptr) return context.Problem(member, "unknown field of " + info.Name());
    field->Read(object, member, context);
}

namespace reflect_detail {

// The leading underscore alone decides; an empty name is not a run-time name and goes on to the
// field lookup.
bool IsRunTimeName(std::string_view name) {
    return name.starts_with('_');
}

// Only logs: the info is const here, so leaving the field out is up to the caller.
void RefuseField(const TypeInfo& info, std::string_view field, std::string_view why) {
    Log::Error(
        "Field " + std::string(field) + " of " + info.Name() + " is not registered: " + std::string(why),
        "TypeRegistry");
}

}  // namespace reflect_detail

}  // namespace halvorn
