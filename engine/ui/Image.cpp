/*
 * Exposes the image's data to reflection under string names that need not match the members:
 * Method goes out as FillMethod.
 */
#include "engine/ui/Image.h"

#include "engine/reflect/TypeBuilder.h"

namespace halvorn {

void Image::Reflect(TypeBuilder<Image>& builder) {
    builder.Field("Sprite", &Image::Sprite)
        .Field("Tint", &Image::Tint)
        .Field("FillAmount", &Image::FillAmount)
        .Field("FillMethod", &Image::Method)
        .Field("FillOrigin", &Image::FillOrigin)
        .Field("FillClockwise", &Image::FillClockwise)
        .Field("RaycastTarget", &Image::RaycastTarget);
}

}  // namespace halvorn
