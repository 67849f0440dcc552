/*
 * Enters the interface's enums and component classes into the type registry, each under the string
 * given here. The enums go in ahead of the classes, some of which have fields of those types.
 */
#include "engine/ui/RegisterUiTypes.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FullScreenPanel.h"
#include "engine/ui/Image.h"
#include "engine/ui/JoystickVisual.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiEventSystem.h"

namespace halvorn {

void RegisterUiTypes(TypeRegistry& registry) {
    // Each text is bound to its enumerator explicitly, so renaming one in C++ leaves the
    // registered text as it was, and a new enumerator has no text until it is listed here.
    registry.RegisterEnum<CanvasRenderMode>(
        "CanvasRenderMode", {{"Screen", CanvasRenderMode::Screen}, {"World", CanvasRenderMode::World}});
    registry.RegisterEnum<CanvasWorldScaling>("CanvasWorldScaling",
                                              {{"ByDistance", CanvasWorldScaling::ByDistance},
                                               {"ConstantPixelSize", CanvasWorldScaling::ConstantPixelSize}});
    // ImageFillFan switches over these three values, so a fourth needs a case there too; without
    // one it would yield the full rectangle whatever the amount.
    registry.RegisterEnum<FillMethod>("FillMethod", {{"Horizontal", FillMethod::Horizontal},
                                                     {"Vertical", FillMethod::Vertical},
                                                     {"Radial", FillMethod::Radial}});
    // The type of the label's Alignment field. The pairs carry their own values, so their order
    // here need not follow the enum.
    registry.RegisterEnum<TextAlignment>("TextAlignment", {{"TopLeft", TextAlignment::TopLeft},
                                                           {"Top", TextAlignment::Top},
                                                           {"TopRight", TextAlignment::TopRight},
                                                           {"Left", TextAlignment::Left},
                                                           {"Center", TextAlignment::Center},
                                                           {"Right", TextAlignment::Right},
                                                           {"BottomLeft", TextAlignment::BottomLeft},
                                                           {"Bottom", TextAlignment::Bottom},
                                                           {"BottomRight", TextAlignment::BottomRight}});
    // A static Reflect does nothing until it is called, so adding a widget class takes a line here
    // besides that method.
    registry.Register<Canvas>("Canvas");
    registry.Register<RectTransform>("RectTransform");
    registry.Register<RichTextLabel>("RichTextLabel");
    registry.Register<Image>("Image");
    registry.Register<Button>("Button");
    registry.Register<Slider>("Slider");
    registry.Register<JoystickVisual>("JoystickVisual");
    registry.Register<UiEventSystem>("UiEventSystem");
    registry.Register<FullScreenPanel>("FullScreenPanel");
}

}  // namespace halvorn
