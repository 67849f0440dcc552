#pragma once

#include <optional>
#include <string>

#include "engine/anim/AnimatorController.h"
#include "engine/reflect/ValueCodec.h"

// How a controller's records are read from content. Only AnimatorController.cpp reads them, so only it
// includes this header.

namespace halvorn {

// Event arguments and parameter defaults: true or false, a whole number, a number or a text; null for
// none.
template <>
struct ValueCodec<std::optional<OperationArgument>> {
    static void Read(const JsonValue& value, std::optional<OperationArgument>& out, ContentContext& context);
    static std::string TypeName() { return "bool, number or string"; }
};

// Names in one list of a controller refer to the others, so each record, once read, asks for the
// whole controller to be checked after the load has read all of it.
struct AnimatorContentCheck {
    static void Request(const void* record, ContentContext& context);
};

template <class R>
struct AnimatorRecordCodec {
    static void Read(const JsonValue& value, R& out, ContentContext& context) {
        ReadFields(context.Registry().template RecordInfo<R>(), &out, value, context);
        AnimatorContentCheck::Request(&out, context);
    }
    static std::string TypeName() { return "record"; }
};

template <>
struct ValueCodec<AnimatorParameter> : AnimatorRecordCodec<AnimatorParameter> {};
template <>
struct ValueCodec<AnimatorState> : AnimatorRecordCodec<AnimatorState> {};
template <>
struct ValueCodec<AnimatorTransition> : AnimatorRecordCodec<AnimatorTransition> {};

}  // namespace halvorn
