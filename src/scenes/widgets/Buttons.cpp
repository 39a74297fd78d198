/*
 * Builds pressable widgets in layers. MakeControl gives an object a touchable Image and a control
 * with the click sound; AddBlankButton puts that on a raised box and ties the box and a content
 * object to the button, so that both move on a press. The caption and icon variants then only fill
 * the content.
 */
#include "scenes/widgets/Buttons.h"

#include "game/player/Sounds.h"

#include <algorithm>

namespace Scenes
{
namespace
{
template <class Control>
Control& MakeControl(GameObject& object)
{
    const Vec2 size = object.LocalRect().Size();
    // An Image that is already there keeps its look; an empty one draws nothing but still catches
    // touches.
    Image& target = object.Get<Image>() ? *object.Get<Image>() : object.Add<Image>();
    // The size is read once, here. An object 80 units on its shorter side gets (112 - 80) / 2 = 16
    // units of padding all round; from 112 up it gets 0, as negative padding would shrink the
    // area.
    target.SetHitArea(Graphic::HitShape::Rectangle,
                      std::max((Theme::TOUCH_TARGET - std::min(size.x, size.y)) / 2, 0.0f));

    Control& button = object.Add<Control>();
    button.onFeedback.Add(&button, [] { Lettergrid::PlaySound("Audio/Effects/button"); });
    return button;
}
} // namespace

Button& MakeButton(GameObject& object)
{
    return MakeControl<Button>(object);
}

Toggle& MakeToggle(GameObject& object)
{
    return MakeControl<Toggle>(object);
}

Button& AddBlankButton(GameObject& parent, std::string name, const Box& box, const Spot& spot)
{
    Image& face = AddBox(parent, std::move(name), box, spot);
    Button& button = MakeButton(face.Object());
    button.face = face;
    // Covers the box above its lip: with a lip of 12 it is 12 shorter and its middle 6 higher, so
    // that what is centred in it looks centred on the face.
    button.content = AddObject(face.Object(), "Content", {{0, box.lip / 2}, {0, -box.lip}, Anchor::Fill});
    return button;
}

TextButton AddButton(GameObject& parent, std::string name, const Theme::Palette& palette, const Spot& spot,
                     std::string textCode, Sprite icon)
{
    Button& button = AddBlankButton(parent, std::move(name), Theme::Candy(palette, Theme::ROUND), spot);
    const float height = spot.size.y;
    Spot caption = Inside(height * 0.32f, 6);
    if (icon)
    {
        const float side = height * 0.52f;
        AddImage(*button.content, "Icon", std::move(icon), {{height * 0.56f, 0}, {side, side}, Anchor::Left});
        // At height 100 the icon spans 30 to 82 from the left. Moving the caption by 26 and
        // narrowing it by 62 makes it begin at 89 and end 37 short of the right edge.
        caption.position.x = side / 2;
        caption.size.x -= side + height * 0.1f;
    }
    return {button,
            Localize(AddLabel(*button.content, "Label", Theme::Light(height * 0.42f), caption), std::move(textCode))};
}

IconButton AddIconButton(GameObject& parent, std::string name, const Theme::Palette& palette, Sprite icon,
                         const Spot& spot)
{
    const float side = std::min(spot.size.x, spot.size.y);
    Button& button = AddBlankButton(parent, std::move(name), Theme::Candy(palette, side * 0.28f), spot);
    return {button, AddImage(*button.content, "Icon", std::move(icon), {{0, 0}, Vec2{side * 0.64f}})};
}

void GreyWhileUnusable(Button& button)
{
    // Needs a button whose face has a box. This copy is what comes back later, so a box set on the
    // face after this call is lost at the next change.
    const Box usable = button.face->GetBox().value();
    const auto dress = [&face = *button.face, usable](bool interactable) {
        face.SetBox(interactable ? usable : Theme::Candy(Theme::SLATE, usable.radius));
    };
    button.onInteractableChanged.Add(button.face.Get(), dress);
    // The event is raised only on a change, so the present state has to be applied by hand.
    dress(button.IsInteractable());
}
} // namespace Scenes
