/*
 * Component, record and data asset types that give content tests something to load, refer to and
 * call. A type lists its fields and operations in a static Reflect, and RegisterTestTypes makes
 * the named ones known to a registry. The operations and lifecycle hooks do little but append a
 * line to one shared list, Calls(), where a test can read what ran, with which argument and in
 * what order. That list outlives a single test, so it has to be cleared in between, as the
 * constructor of ContentTest does.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Format.h"
#include "engine/input/Input.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/World.h"
#include "engine/tween/Ease.h"
#include "game/framework/FloatRef.h"
#include "game/framework/GameEvent.h"
#include "game/framework/SoundIds.h"
#include "game/framework/ValueSetter.h"

namespace halvorn::testing {

// Types that exercise every kind of field and operation content can have.

struct Tuning {
    float Speed = 1.0f;
    int32_t Count = 0;
    std::vector<double> Table;
    // A reference nested in a record. Sampler holds Tuning both alone and in a list, so references
    // also occur at paths such as Record.Anchor and Records[1].Anchor.
    Ref<Transform> Anchor;

    // Tuning is not registered under a name but reached through the fields that hold it, and a bad
    // key in it is reported as an "unknown field of record".
    static void Reflect(TypeBuilder<Tuning>& builder) {
        builder.Field("Speed", &Tuning::Speed)
            .Field("Count", &Tuning::Count)
            .Field("Table", &Tuning::Table)
            .Field("Anchor", &Tuning::Anchor);
    }
};

// The arguments of a call that needs several.
struct FlickArgs {
    Color Tint;
    int32_t Times = 0;
    float Seconds = 0.0f;

    // Gate::Flick takes the whole struct as its one parameter, so these names stand for its
    // separate arguments.
    static void Reflect(TypeBuilder<FlickArgs>& builder) {
        builder.Field("Tint", &FlickArgs::Tint)
            .Field("Times", &FlickArgs::Times)
            .Field("Seconds", &FlickArgs::Seconds);
    }
};

// What the operations below were called with, in order.
inline std::vector<std::string>& Calls() {
    // A static in an inline function is a single object for the whole program, so test files that
    // include this header share the list.
    static std::vector<std::string> calls;
    return calls;
}

// Neither a Component nor a registered type: Sampler::Openable uses it to refer to a component by
// what it can do. Gate implements it.
class IOpenable {
public:
    virtual ~IOpenable() = default;
    virtual void Open() = 0;
};

class Gate : public Component, public IOpenable {
public:
    // Starts the gate's entries in Calls(), so gates with different labels can be told apart: with
    // this default, SetOpen(true) adds "gate.SetOpen(true)".
    std::string Label = "gate";

    void Open() override { Calls().push_back(Label + ".Open"); }
    void SetOpen(bool open) { Calls().push_back(Label + ".SetOpen(" + (open ? "true" : "false") + ")"); }
    void SetSpeed(float speed) { Calls().push_back(Label + ".SetSpeed(" + FormatGeneral(speed) + ")"); }
    void SetCount(int32_t count) { Calls().push_back(Label + ".SetCount(" + std::to_string(count) + ")"); }
    void Say(const std::string& text) { Calls().push_back(Label + ".Say(" + text + ")"); }
    // Logged as a number, so the entry depends on the values of SetTime's members and not on their
    // names.
    void SetMoment(SetTime moment) {
        Calls().push_back(Label + ".SetMoment(" + std::to_string(int(moment)) + ")");
    }
    // A null event is logged as "none", which tells an empty argument from an asset, logged by its
    // path.
    void UseEvent(GameEvent* event) {
        Calls().push_back(Label + ".UseEvent(" + (event ? event->Path() : "none") + ")");
    }
    void Follow(Transform* node) {
        Calls().push_back(Label + ".Follow(" + (node ? node->GetGameObject().Name() : "none") + ")");
    }
    void Flick(const FlickArgs& args) {
        Calls().push_back(Label + ".Flick(" + args.Tint.ToHex(false) + "," + std::to_string(args.Times) +
                          "," + FormatGeneral(args.Seconds) + ")");
    }
    // The entry is written first because Label belongs to the gate that is about to go; nothing
    // touches the gate after Destroy.
    void DestroySelf() {
        Calls().push_back(Label + ".DestroySelf");
        GetWorld().Destroy(GetGameObject());
    }

    static void Reflect(TypeBuilder<Gate>& builder) {
        // The string is the name content uses, and the argument's type is given by nothing but the
        // method's own signature.
        builder.Field("Label", &Gate::Label)
            .Operation("Open", &Gate::Open)
            .Operation("SetOpen", &Gate::SetOpen)
            .Operation("SetSpeed", &Gate::SetSpeed)
            .Operation("SetCount", &Gate::SetCount)
            .Operation("Say", &Gate::Say)
            .Operation("SetMoment", &Gate::SetMoment)
            .Operation("UseEvent", &Gate::UseEvent)
            .Operation("Follow", &Gate::Follow)
            .Operation("Flick", &Gate::Flick)
            .Operation("DestroySelf", &Gate::DestroySelf);
    }
};

// An abstract base with content of its own, chained by its subtypes.
class Mechanism : public Component {
public:
    float Power = 1.0f;
    // Being pure virtual, this keeps content from adding a bare Mechanism, which the
    // AbstractComponent row relies on.
    virtual void Stop() = 0;

    static void Reflect(TypeBuilder<Mechanism>& builder) {
        // A pointer to a virtual method still dispatches on the object, so Stop called on a Lift
        // runs Lift::Stop.
        builder.Field("Power", &Mechanism::Power).Operation("Stop", &Mechanism::Stop);
    }
};

class Lift : public Mechanism {
public:
    float Height = 0.0f;
    void Stop() override { Calls().push_back("Lift.Stop"); }

    static void Reflect(TypeBuilder<Lift>& builder) {
        // Base brings in Power and Stop; without it Lift would list just Height.
        builder.Base<Mechanism>().Field("Height", &Lift::Height);
    }
};

// One field of every kind.
class Sampler : public Component {
public:
    bool Flag = false;
    // Defaults such as 5, 0.5 and "default" differ from zero and empty, so a field left untouched
    // can be told from one written with zero.
    int32_t Count = 5;
    float Ratio = 0.5f;
    double Precise = 0.25;
    std::vector<double> Table;
    std::string Text = "default";
    SetTime Moment = SetTime::WhenCreated;
    Ease Curve = Ease::Linear;
    KeyCode Key = KeyCode::None;
    SoundId Sound = SoundId::AfterBossDeath;
    MusicId Music = MusicId::OutsideMusic;
    Vector2 Size = {1, 1};
    Vector3 Offset = {0, 1, 0};
    Vector3 Angles;
    Color Tint = Color::White();
    // Read as a set of layers, which content can give as a list of names, unlike the signed Count.
    uint32_t Mask = 0;
    // Assets and templates are held by plain pointers that Sampler does not own, while scene
    // objects are held through Ref.
    GameEvent* Event = nullptr;
    RefValue* Value = nullptr;
    const ObjectTemplate* Spawn = nullptr;
    Ref<GameObject> Target;
    // Takes an object alone: "#lift/Lift", which names a component, is refused.
    Ref<Transform> Node;
    // Takes "#objectId" or "#objectId/Type"; in the short form the object itself must have a Gate.
    Ref<Gate> Door;
    Ref<IOpenable> Openable;
    Ref<Mechanism> Machine;
    std::vector<Ref<Transform>> Points;
    std::vector<GameEvent*> Events;
    // std::vector<bool> packs its elements and has no bool& to hand out, so code that fills other
    // lists by reference does not work for it.
    std::vector<bool> Switches;
    Tuning Record;
    std::vector<Tuning> Records;
    ResponseList OnUse;

    static void Reflect(TypeBuilder<Sampler>& builder) {
        builder.Field("Flag", &Sampler::Flag)
            .Field("Count", &Sampler::Count)
            .Field("Ratio", &Sampler::Ratio)
            .Field("Precise", &Sampler::Precise)
            .Field("Table", &Sampler::Table)
            .Field("Text", &Sampler::Text)
            .Field("Moment", &Sampler::Moment)
            .Field("Curve", &Sampler::Curve)
            .Field("Key", &Sampler::Key)
            .Field("Sound", &Sampler::Sound)
            .Field("Music", &Sampler::Music)
            .Field("Size", &Sampler::Size)
            .Field("Offset", &Sampler::Offset)
            .Field("Angles", &Sampler::Angles)
            .Field("Tint", &Sampler::Tint)
            .Field("Mask", &Sampler::Mask)
            .Field("Event", &Sampler::Event)
            .Field("Value", &Sampler::Value)
            .Field("Spawn", &Sampler::Spawn)
            .Field("Target", &Sampler::Target)
            .Field("Node", &Sampler::Node)
            .Field("Door", &Sampler::Door)
            .Field("Openable", &Sampler::Openable)
            .Field("Machine", &Sampler::Machine)
            .Field("Points", &Sampler::Points)
            .Field("Events", &Sampler::Events)
            .Field("Switches", &Sampler::Switches)
            .Field("Record", &Sampler::Record)
            .Field("Records", &Sampler::Records)
            .Field("OnUse", &Sampler::OnUse);
    }
};

// A data asset that refers to other assets and to a template.
class Catalog : public DataAsset {
public:
    std::vector<GameEvent*> Events;
    FloatRef* Speed = nullptr;
    const ObjectTemplate* Prefab = nullptr;
    Tuning Tune;

    static void Reflect(TypeBuilder<Catalog>& builder) {
        builder.Field("Events", &Catalog::Events)
            .Field("Speed", &Catalog::Speed)
            .Field("Prefab", &Catalog::Prefab)
            .Field("Tune", &Catalog::Tune);
    }
};

// Notes its lifecycle hooks, "label.OnCreate" and so on.
class Recorder : public Component {
public:
    // Recorders with different labels show in Calls() how the hooks of several objects interleave.
    std::string Label = "recorder";

    void OnCreate() override { Calls().push_back(Label + ".OnCreate"); }
    void OnEnable() override { Calls().push_back(Label + ".OnEnable"); }
    void OnStart() override { Calls().push_back(Label + ".OnStart"); }
    void OnDisable() override { Calls().push_back(Label + ".OnDisable"); }
    void OnDestroy() override { Calls().push_back(Label + ".OnDestroy"); }

    static void Reflect(TypeBuilder<Recorder>& builder) { builder.Field("Label", &Recorder::Label); }
};

inline void RegisterTestTypes(TypeRegistry& registry) {
    registry.Register<Recorder>("Recorder");
    registry.Register<Gate>("Gate");
    // Registered although it is abstract, so that content naming it gets the message about
    // abstract types and not "unknown component type".
    registry.Register<Mechanism>("Mechanism");
    registry.Register<Lift>("Lift");
    registry.Register<Sampler>("Sampler");
    registry.Register<Catalog>("Catalog");
}

}  // namespace halvorn::testing
