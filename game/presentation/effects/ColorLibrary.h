#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/DataAsset.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace halvorn {

template <class T>
class TypeBuilder;

class ColorChangerBase;

// The colours and textures of one base's look: its ground, walls and texts, and the field's ground and
// paths.
class ColorLibrary : public DataAsset {
public:
    Color BaseGroundColor = Color::White();
    Color BaseWallColor = Color::White();
    Color BaseTextColor = Color::White();
    Color FieldGroundColor = Color::White();
    Color FieldPathwayColor = Color::White();
    std::string FieldGroundTextures;
    Vector2 FieldGroundTiling{1.0f, 1.0f};
    std::string FieldPathwayBaseTexture;
    Vector2 FieldPathwayBaseTiling{1.0f, 1.0f};
    std::string FieldPathwayAlphaTexture;

    static void Reflect(TypeBuilder<ColorLibrary>& builder);

    void AddColorChanger(ColorChangerBase& changer);
    void RemoveColorChanger(ColorChangerBase& changer);
    void RemoveAllChangers();
    // Repaints with the registered changers in order; stops at the first one that is gone.
    void UpdateColorsInRuntime();
    size_t ChangerCount() const { return _colorChangers.size(); }

private:
    std::vector<Ref<ColorChangerBase>> _colorChangers;
};

// The looks of the bases, one library per base level, repeating after the last.
class ColorManager : public DataAsset {
public:
    std::vector<ColorLibrary*> ColorLibraries;

    static void Reflect(TypeBuilder<ColorManager>& builder);

    // The library of a base level (counted from 1); null when there is none.
    ColorLibrary* LibraryFor(int32_t baseLevel) const;
};

}  // namespace halvorn
