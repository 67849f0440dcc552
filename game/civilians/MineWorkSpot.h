#pragma once

#include "game/civilians/CivilianWorkSpot.h"

namespace halvorn {

template <class T>
class TypeBuilder;
class ObjectTemplate;
class StackArea;

// A spot at the rock: each run yields one gem.
class MineWorkSpot : public CivilianWorkSpot {
public:
    const ObjectTemplate* GemResourceObject = nullptr;

    static void Reflect(TypeBuilder<MineWorkSpot>& builder);

    // One gem from the pool onto the stack, unless the stack is full.
    void GatherResource(StackArea& stack);
};

}  // namespace halvorn
