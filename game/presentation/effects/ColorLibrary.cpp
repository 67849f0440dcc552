/*
 * Holds the looks of the bases and repaints the scene from them. A ColorManager turns a base level
 * into one of its libraries, and that library keeps handles to the changers registered with it,
 * which it calls in turn when a repaint is asked for. The changers pull the values themselves, so
 * a library knows nothing of renderers.
 */
#include "game/presentation/effects/ColorLibrary.h"

#include <algorithm>

#include "engine/reflect/TypeBuilder.h"
#include "game/presentation/effects/ColorChangerBase.h"

namespace halvorn {

void ColorLibrary::Reflect(TypeBuilder<ColorLibrary>& builder) {
    builder.Field("BaseGroundColor", &ColorLibrary::BaseGroundColor)
        .Field("BaseWallColor", &ColorLibrary::BaseWallColor)
        .Field("BaseTextColor", &ColorLibrary::BaseTextColor)
        .Field("FieldGroundColor", &ColorLibrary::FieldGroundColor)
        .Field("FieldPathwayColor", &ColorLibrary::FieldPathwayColor)
        .Field("FieldGroundTextures", &ColorLibrary::FieldGroundTextures)
        .Field("FieldGroundTiling", &ColorLibrary::FieldGroundTiling)
        .Field("FieldPathwayBaseTexture", &ColorLibrary::FieldPathwayBaseTexture)
        .Field("FieldPathwayBaseTiling", &ColorLibrary::FieldPathwayBaseTiling)
        .Field("FieldPathwayAlphaTexture", &ColorLibrary::FieldPathwayAlphaTexture)
        .Operation("UpdateColorsInRuntime", &ColorLibrary::UpdateColorsInRuntime)
        .Operation("RemoveAllChangers", &ColorLibrary::RemoveAllChangers);
}

void ColorLibrary::AddColorChanger(ColorChangerBase& changer) {
    // Duplicates are not looked for: a changer added twice is painted twice and needs two
    // removals.
    _colorChangers.push_back(changer.Handle<ColorChangerBase>());
}

void ColorLibrary::RemoveColorChanger(ColorChangerBase& changer) {
    auto listed =
        std::find_if(_colorChangers.begin(), _colorChangers.end(),
                     [&changer](const Ref<ColorChangerBase>& entry) { return entry.Get() == &changer; });
    // Only the first match goes. A changer that is not listed, for example after
    // RemoveAllChangers, is no error.
    if (listed != _colorChangers.end()) _colorChangers.erase(listed);
}

void ColorLibrary::RemoveAllChangers() {
    _colorChangers.clear();
}

void ColorLibrary::UpdateColorsInRuntime() {
    // The loop runs over a copy, so a changer that registers or unregisters while painting does
    // not disturb it.
    const std::vector<Ref<ColorChangerBase>> changers = _colorChangers;
    for (const Ref<ColorChangerBase>& entry : changers) {
        ColorChangerBase* changer = entry.Get();
        if (changer == nullptr) return;
        changer->UpdateColors();
    }
}

void ColorManager::Reflect(TypeBuilder<ColorManager>& builder) {
    builder.Field("ColorLibraries", &ColorManager::ColorLibraries);
}

ColorLibrary* ColorManager::LibraryFor(int32_t baseLevel) const {
    if (ColorLibraries.empty()) return nullptr;
    // In 64 bits, taking 1 from the lowest int32_t level cannot overflow.
    const auto count = static_cast<int64_t>(ColorLibraries.size());
    // A level below 1 from a damaged save wraps like any other instead of indexing before the list.
    int64_t index = (static_cast<int64_t>(baseLevel) - 1) % count;
    // The remainder of a negative number is negative or zero in C++. With 3 libraries, level 4
    // gives 3 % 3 = 0, the first again, while level 0 gives -1, which becomes 2, the last.
    if (index < 0) index += count;
    return ColorLibraries[static_cast<size_t>(index)];
}

}  // namespace halvorn
