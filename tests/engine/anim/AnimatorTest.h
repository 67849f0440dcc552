#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/reflect/TypeBuilder.h"
#include "tests/engine/assets/ContentTest.h"

namespace halvorn::testing {

// The frame length of most animator tests: a power of two, so that clip times such as 0.125 s fall on
// frame ends exactly and each expected frame number is exact.
inline constexpr float ANIM_FRAME = 1.0f / 32.0f;

// Writes every animation event it receives as "Operation@frame" (with "(argument)" when there is one),
// and every OnAnimationEvent as "~name@frame".
class AnimationReceiver : public Component {
public:
    std::vector<std::string> Heard;
    std::vector<std::string>* Journal =
        nullptr;  // a copy of the operations, for receivers that get destroyed
    std::function<void(AnimationReceiver&)> WhenHit;

    void HitBegin() {
        Note("HitBegin");
        if (WhenHit) WhenHit(*this);
    }
    void HitEnd() { Note("HitEnd"); }
    void Tick() { Note("Tick"); }
    void Finish() { Note("Finish"); }
    void SetDamage(float damage) { Note("SetDamage(" + FormatGeneral(damage) + ")"); }
    void Shout(const std::string& text) { Note("Shout(" + text + ")"); }
    void OnAnimationEvent(std::string_view name) override { Note("~" + std::string(name)); }

    static void Reflect(TypeBuilder<AnimationReceiver>& builder) {
        builder.Operation("HitBegin", &AnimationReceiver::HitBegin)
            .Operation("HitEnd", &AnimationReceiver::HitEnd)
            .Operation("Tick", &AnimationReceiver::Tick)
            .Operation("Finish", &AnimationReceiver::Finish)
            .Operation("SetDamage", &AnimationReceiver::SetDamage)
            .Operation("Shout", &AnimationReceiver::Shout);
    }

    // The operations called, without the OnAnimationEvent entries.
    std::vector<std::string> Operations() const {
        std::vector<std::string> calls;
        for (const std::string& entry : Heard) {
            if (!entry.starts_with('~')) calls.push_back(entry);
        }
        return calls;
    }

private:
    void Note(const std::string& what) {
        Heard.push_back(what + "@" + std::to_string(GetWorld().GetTime().FrameCount()));
        if (Journal != nullptr && !what.starts_with('~')) Journal->push_back(what);
    }
};

// Controllers written as content and loaded the way the game loads them, played on objects made here.
class AnimatorTest : public ContentTest {
protected:
    AnimatorTest() { registry.Register<AnimationReceiver>("AnimationReceiver"); }

    // The fields of a controller asset at data/anim/<name>.json.
    AnimatorController* Controller(const std::string& name, const std::string& fields) {
        Library(
            {{"data/anim/" + name + ".json", R"({"type": "AnimatorController", "fields": )" + fields + "}"}});
        return world.Assets().Find<AnimatorController>("anim/" + name);
    }

    // An object with a receiver and an animator playing `controller`.
    Animator& Animate(AnimatorController* controller, std::string name = "Body") {
        GameObject& body = Make(std::move(name));
        body.AddComponent<AnimationReceiver>();
        Animator& animator = body.AddComponent<Animator>();
        animator.SetController(controller);
        return animator;
    }

    static AnimationReceiver& ReceiverOf(Animator& animator) {
        return *animator.GetComponent<AnimationReceiver>();
    }

    void AnimFrames(int count) { Frames(count, ANIM_FRAME); }
};

}  // namespace halvorn::testing
