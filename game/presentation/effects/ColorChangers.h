#pragma once

#include "engine/core/Ref.h"
#include "game/presentation/effects/ColorChangerBase.h"

namespace halvorn {

template <class T>
class TypeBuilder;

class RichTextLabel;

// The base's floor.
class BaseGroundColorChanger : public ColorChangerBase {
public:
    static void Reflect(TypeBuilder<BaseGroundColorChanger>& builder);
    void UpdateColors() override;
};

// A wall of the base.
class BaseWallColorChanger : public ColorChangerBase {
public:
    static void Reflect(TypeBuilder<BaseWallColorChanger>& builder);
    void UpdateColors() override;
};

// A label painted on the base (its name on the ground).
class BaseTextColorChanger : public ColorChangerBase {
public:
    static void Reflect(TypeBuilder<BaseTextColorChanger>& builder);
    void UpdateColors() override;
    void OnCreate() override;

private:
    Ref<RichTextLabel> _text;
};

// The field's grass, with its texture and tiling.
class FieldGroundColorChanger : public ColorChangerBase {
public:
    static void Reflect(TypeBuilder<FieldGroundColorChanger>& builder);
    void UpdateColors() override;
};

// A path across the field: colour, texture, tiling and the mask that frays its edges.
class FieldPathColorChanger : public ColorChangerBase {
public:
    static void Reflect(TypeBuilder<FieldPathColorChanger>& builder);
    void UpdateColors() override;
};

}  // namespace halvorn
