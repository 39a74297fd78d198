/*
 * Supplies a template whose builder makes the popup for a new background: a tilted print before
 * turning rays, with confetti, a ribbon and a button to close it. The popup component and its
 * animator sit on the outer object, while everything visible is on a layer inside it. The entry
 * animation brings the parts in, and the "Close" trigger takes them out and switches off the
 * layer.
 */
#include "scenes/results/BackgroundUnlockPopup.h"

#include "engine/Tweens.h"
#include "game/player/Sounds.h"
#include "scenes/widgets/Buttons.h"
#include "scenes/widgets/Effects.h"
#include "ui/Animator.h"
#include "ui/Canvas.h"

namespace Scenes
{
namespace
{
/// The picture as a print with a white border, a little askew.
GameObject& AddPrint(GameObject& layer, PopUpBackgroundUnlock& popup)
{
    // The print takes its position from here too, so the rays stay centred behind it.
    const Spot light{{0, 30}, Vec2{1700}};
    popup._lines = AddImage(layer, "Rays", "Art/Effects/rays", light, Theme::GOLD).Object();

    Box paper = Theme::Card();
    paper.radius = 28;
    GameObject& print = AddBox(layer, "Print", paper, {light.position, {660, 830}}).Object();
    print.SetRotation(3);
    // The picture is 608 by 768 on a print of 660 by 830. Raised by 5, it leaves a border of 26 at
    // the sides and the top, and 36 at the bottom.
    popup._bg = AddImage(print, "Picture", {}, {{0, 5}, {-52, -62}, Anchor::Fill});
    popup._bg->SetFit(Image::Fit::Cover);

    // A tilted picture has jagged edges, which a drawn rim covers.
    Box rim = Theme::Flat(Color::Clear(), 24);
    rim.outline = 12;
    rim.outlineColor = Theme::PAPER;
    AddBox(popup._bg->Object(), "Rim", rim, Inside(-7, -7));
    return print;
}

PopUpBackgroundUnlock& BuildPopup(GameObject& object)
{
    auto& popup = object.Fill().Add<PopUpBackgroundUnlock>();
    GameObject& layer = AddLayer(object, "Canvas", SortingOrder::REWARD);
    auto& group = layer.Add<CanvasGroup>();
    // The dimmer catches touches, so nothing below the popup can be tapped while the layer is
    // active.
    AddDimmer(layer, 1).SetRaycastTarget(true);
    GameObject& print = AddPrint(layer, popup);
    ParticleEmitter& confetti = AddParticles(layer, "Confetti", Confetti(56), {{0, 300}, {500, 80}});
    AddRibbon(layer, Theme::ORANGE, {{0, 600}, {820, 160}}, "newBackgroundTitle");

    Button& close =
        AddButton(layer, "CloseButton", Theme::GREEN, {{0, -570}, {600, 164}}, "newBackgroundAccept").button;
    // Unusable at first, so that a tap can't close the popup while it is still coming in. The
    // popup gets the button through _btn.
    close.SetInteractable(false);
    close.onClick.Add(&popup, &PopUpBackgroundUnlock::Close);
    popup._btn = close;

    popup._animator = object.Add<Animator>();
    // The names captured here are references to scene objects, so the closure may run after this
    // function has returned. A plain local captured this way would dangle.
    popup._animator->DefineEntry([&] {
        Lettergrid::PlaySound("Audio/Effects/reward");
        // The print takes 0.5 seconds, turning from -20 to its resting tilt of 3 while it grows.
        // Then the confetti starts, and the button follows from 0.8 to 1.05 seconds.
        return Sequence(group)
            .Append(TweenFade(group, 1, 0.2f).From(0.0f))
            .Join(TweenScale(print, 1, 0.5f).From(0.0f).SetEase(Ease::OutBack))
            .Join(TweenRotate(print, -20, 0.5f).From())
            .AppendCallback(&confetti, &ParticleEmitter::Play)
            // The button arrives as it becomes usable.
            .Append(TweenScale(close.Object(), 1, 0.25f).From(0.0f).SetDelay(0.3f).SetEase(Ease::OutBack));
    });
    // The fade starts 0.2 seconds in and lasts 0.25, so it ends together with the growing print at
    // 0.45. Only the layer is switched off, and the popup's own object stays active.
    popup._animator->DefineTrigger("Close", [&] {
        // The popup lingers for a while after this, and must not keep the player from the screen below.
        return Sequence(group)
            .Append(TweenScale(print, 2.4f, 0.45f).SetEase(Ease::InBack))
            .Join(TweenFade(group, 0, 0.25f).SetDelay(0.2f))
            .OnComplete(&layer, [&layer] { layer.SetActive(false); });
    });
    return popup;
}
} // namespace

Template<PopUpBackgroundUnlock> BackgroundUnlockTemplate()
{
    return {"BackgroundUnlockPopup", BuildPopup};
}
} // namespace Scenes
