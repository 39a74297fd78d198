/*
 * Builds the splash scene: a plain background, a logo that fades in, and a controller that is
 * given a switched-off audio listener.
 */
#include "engine/Tweens.h"
#include "packages/foundation/SplashController.h"
#include "scenes/Scenes.h"
#include "scenes/widgets/Theme.h"

void Scenes::BuildSplash(GameObject& root)
{
    root.AddChild("Background").Fill().Add<Image>(Theme::Flat(Theme::INK));

    GameObject& logo = root.AddChild("Logo").Place(Anchor::Centre, {0, 40}, {560, 560});
    TweenFade(logo.Add<Image>(Sprite("Art/Logo/splash")), 1, 0.4f).From(0.0f);

    GameObject& object = root.AddChild("SplashController");
    auto& listener = object.Add<AudioListener>();
    listener.SetEnabled(false);
    auto& splash = object.Add<Fennrook::SplashBrasswillow::SplashController>();
    splash.audioListener = listener;
    // Longer than the logo's 0.4 second fade, so that the scene does not change in the middle of
    // it.
    splash.secondsDelayToChangeScene = 0.8f;
}
