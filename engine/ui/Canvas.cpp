#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/World.h"

namespace halvorn {

namespace {

// Every canvas of every world, so that a layout pass visits the canvases without walking the whole
// scene. A canvas is here exactly while it is live: worlds disable every component before freeing it.
std::vector<Canvas*>& AllLiveCanvases() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

}  // namespace

void Canvas::Reflect(TypeBuilder<Canvas>& builder) {
    builder.Field("RenderMode", &Canvas::RenderMode)
        .Field("ReferenceResolution", &Canvas::ReferenceResolution)
        .Field("MatchWidthOrHeight", &Canvas::MatchWidthOrHeight)
        .Field("SortOrder", &Canvas::SortOrder)
        .Field("WorldScaling", &Canvas::WorldScaling)
        .Field("WorldUnitSize", &Canvas::WorldUnitSize);
}

float Canvas::ScreenScaleFactor(Vector2 screenSize) const {
    const bool usable = ReferenceResolution.x > 0 && ReferenceResolution.y > 0 && screenSize.x > 0 &&
                        screenSize.y > 0 && Mathf::IsFinite(MatchWidthOrHeight);
    if (!usable) return 1.0f;
    const float match = Mathf::Clamp01(MatchWidthOrHeight);
    const float logWidth = std::log2(screenSize.x / ReferenceResolution.x);
    const float logHeight = std::log2(screenSize.y / ReferenceResolution.y);
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

void Canvas::LiveCanvases(const World& world, std::vector<Canvas*>& out) {
    out.clear();
    for (Canvas* canvas : AllLiveCanvases()) {
        if (&canvas->GetWorld() == &world) out.push_back(canvas);
    }
}

void Canvas::OnEnable() {
    AllLiveCanvases().push_back(this);
}

void Canvas::OnDisable() {
    auto& canvases = AllLiveCanvases();
    if (auto found = std::find(canvases.begin(), canvases.end(), this); found != canvases.end())
        canvases.erase(found);
}

}  // namespace halvorn
