#pragma once

#include "game/framework/HalvornSingleton_DontDestroyOnLoad.h"

namespace halvorn {

template <class T>
class TypeBuilder;

// Starts the social SDK once per run and reports each start as an app activation. The first object
// survives scene loads; later ones remove themselves. While the SDK covers the game with its own screens,
// game time stands still.
class SDKInitialize : public HalvornSingleton_DontDestroyOnLoad<SDKInitialize> {
public:
    static void Reflect(TypeBuilder<SDKInitialize>&) {}

    void OnStart() override;

private:
    void OnInitialized();
    void OnVisibilityChanged(bool shown);
};

}  // namespace halvorn
