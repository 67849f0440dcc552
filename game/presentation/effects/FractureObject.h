#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace halvorn {

template <class T>
class TypeBuilder;

class Rigidbody;
class Transform;

// A model that breaks: the whole one is swapped for its loose fragments, which fall, or fly from a
// blast.
class FractureObject : public Component {
public:
    static constexpr std::string_view INITIALIZATION_STATUS_YES = "OK";
    static constexpr std::string_view INITIALIZATION_STATUS_NO = "NOT READY";

    Ref<Transform> SolidModel;
    Ref<Transform> FracturesRoot;

    static void Reflect(TypeBuilder<FractureObject>& builder);

    void Fracture();
    void Explode(Vector3 origin, float force, float radius);

    // Level set-up: every fragment gets a resting body and a collider, and the whole model shows.
    void Initialize();
    bool CheckIfInitialized() const;
    std::string_view InitializationStatus() const {
        return CheckIfInitialized() ? INITIALIZATION_STATUS_YES : INITIALIZATION_STATUS_NO;
    }

    void OnCreate() override;

private:
    std::vector<Ref<Rigidbody>> _childBodies;
};

}  // namespace halvorn
