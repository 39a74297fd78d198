#pragma once

#include "engine/SystemLanguage.h"
#include "ui/Image.h"

namespace Fennrook
{
/// Gives an image the sprite of the current language. A language without one leaves the image as it is.
class LocalizedImage : public Component
{
public:
    struct LanguageImage
    {
        SystemLanguage language;
        Sprite sprite;
    };

    // Set by the scene.
    Ref<Image> image;
    std::vector<LanguageImage> localizations;

private:
    void Start() override;
    void Apply();
};
} // namespace Fennrook
