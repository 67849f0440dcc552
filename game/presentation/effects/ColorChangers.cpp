/*
 * Copies colours and textures from the current base level's library onto the renderers and labels
 * of the scene. Each class decides which library entries it takes and where they go; finding the
 * library and the renderer, and being told to repaint, come from ColorChangerBase. UpdateColors
 * asks for the library anew at every call, so a repaint follows the level as it is then. Without a
 * library or a target the object keeps its present look.
 */
#include "game/presentation/effects/ColorChangers.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RichTextLabel.h"
#include "game/presentation/effects/ColorLibrary.h"

namespace halvorn {

void BaseGroundColorChanger::Reflect(TypeBuilder<BaseGroundColorChanger>& builder) {
    // There are no fields to add here; ColorManager and CurrentLevel come in through the base, as
    // for the other changers below.
    builder.Base<ColorChangerBase>();
}

void BaseGroundColorChanger::UpdateColors() {
    const ColorLibrary* library = CurrentLibrary();
    if (library == nullptr || Renderer() == nullptr) return;
    Renderer()->SetColor("_BaseColor", library->BaseGroundColor);
}

void BaseWallColorChanger::Reflect(TypeBuilder<BaseWallColorChanger>& builder) {
    builder.Base<ColorChangerBase>();
}

void BaseWallColorChanger::UpdateColors() {
    const ColorLibrary* library = CurrentLibrary();
    if (library == nullptr || Renderer() == nullptr) return;
    Renderer()->SetColor("_BaseColor", library->BaseWallColor);
}

void BaseTextColorChanger::Reflect(TypeBuilder<BaseTextColorChanger>& builder) {
    builder.Base<ColorChangerBase>();
}

void BaseTextColorChanger::OnCreate() {
    // The base version must still run, since it is what fills the handle behind Renderer().
    ColorChangerBase::OnCreate();
    if (auto* text = GetGameObject().GetComponent<RichTextLabel>()) _text = text->Handle<RichTextLabel>();
}

void BaseTextColorChanger::UpdateColors() {
    const ColorLibrary* library = CurrentLibrary();
    if (library == nullptr) return;
    // The colour goes to the label and not to a mesh renderer, so a missing Renderer() is no
    // reason to stop here.
    if (RichTextLabel* text = _text.Get()) text->SetColor(library->BaseTextColor);
}

void FieldGroundColorChanger::Reflect(TypeBuilder<FieldGroundColorChanger>& builder) {
    builder.Base<ColorChangerBase>();
}

void FieldGroundColorChanger::UpdateColors() {
    const ColorLibrary* library = CurrentLibrary();
    MeshRenderer* renderer = Renderer();
    if (library == nullptr || renderer == nullptr) return;
    renderer->SetColor("_BaseColor", library->FieldGroundColor);
    MaterialProperties& material = renderer->Material();
    // A library without a texture keeps the plain colour rather than naming a texture that is not there.
    if (!library->FieldGroundTextures.empty()) material.SetTexture("_BaseMap", library->FieldGroundTextures);
    // The tiling is set with or without a texture in the library, so it also applies to a map the
    // material already has.
    material.SetTextureScale("_BaseMap", library->FieldGroundTiling);
}

void FieldPathColorChanger::Reflect(TypeBuilder<FieldPathColorChanger>& builder) {
    builder.Base<ColorChangerBase>();
}

void FieldPathColorChanger::UpdateColors() {
    const ColorLibrary* library = CurrentLibrary();
    MeshRenderer* renderer = Renderer();
    if (library == nullptr || renderer == nullptr) return;
    renderer->SetColor("_BaseColor", library->FieldPathwayColor);
    MaterialProperties& material = renderer->Material();
    // The two textures are checked apart, so a library may give only one of them; an empty name
    // leaves that map as it was.
    if (!library->FieldPathwayBaseTexture.empty())
        material.SetTexture("_BaseMap", library->FieldPathwayBaseTexture);
    // The path's tiling goes in as a vector property of the material, not as the scale of _BaseMap
    // as for the field's ground.
    material.SetVector("_BaseTiling", library->FieldPathwayBaseTiling);
    if (!library->FieldPathwayAlphaTexture.empty())
        material.SetTexture("_AlphaMap", library->FieldPathwayAlphaTexture);
}

}  // namespace halvorn
