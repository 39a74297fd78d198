/*
 * Puts a BackgroundListener on the same object as an image that starts without a picture.
 */
#include "scenes/common/Background.h"

#include "game/player/BackgroundListener.h"
#include "scenes/widgets/Widgets.h"

Image& Scenes::AddBackground(GameObject& parent)
{
    GameObject& object = AddObject(parent, "Background");
    Image& image = object.Add<Image>(Sprite{}, Image::Fit::Cover);
    object.Add<BackgroundListener>();
    return image;
}
