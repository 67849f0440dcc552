#include "game/presentation/ProgressBar.h"

#include <algorithm>

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Image.h"

namespace halvorn {

void ProgressBar::Reflect(TypeBuilder<ProgressBar>& builder) {
    builder.Field("FilledImage", &ProgressBar::FilledImage)
        .Property("Progress", &ProgressBar::SetProgress)
        .Operation("SetProgress", &ProgressBar::SetProgress);
}

void ProgressBar::SetProgress(float progress) {
    _fillAmount = std::clamp(progress, 0.0f, 1.0f);
    if (Image* image = FilledImage.Get()) image->FillAmount = _fillAmount;
}

}  // namespace halvorn
