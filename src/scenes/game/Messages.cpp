/*
 * Builds the strip of messages: a bubble for the word being formed and a label for praise. Both
 * start at scale 0, so they exist but cannot be seen until their components scale them up. The
 * praise sits in a group of its own, which the bubble's onShown event fades out and in.
 */
#include "scenes/game/Messages.h"

#include "engine/Tweens.h"
#include "scenes/game/GameLayout.h"
#include "scenes/widgets/Theme.h"
#include "ui/Canvas.h"

namespace Scenes
{
namespace
{
WordBubble& AddBubble(GameObject& parent)
{
    // In greys, because it is tinted with the colour of each line.
    Box capsule = Theme::Candy({Theme::WHITE, Color::Grey(0.94f), Color::Grey(0.72f)}, Theme::ROUND);
    // The letters are raised by half of this, 4, to sit in the middle of the face above the lip.
    capsule.lip = 8;
    capsule.gloss = 0;

    Image& image = AddBox(parent, "WordInProgress", capsule, {});
    WordBubble& bubble = image.Object().Add<WordBubble>();
    // The box was made without a size because the bubble itself holds the one to start from.
    image.Object().SetSize(bubble._baseSize);
    image.Object().SetScale(0);
    bubble._wordInProgress = image;

    TextStyle letters = Theme::Light(58);
    letters.letterSpacing = 0.08f;
    // Wider than the bubble ever gets, so that the letters keep their size while it grows.
    bubble._wordInProgressText = AddLabel(image.Object(), "Letters", letters, {{0, capsule.lip / 2}, {900, 90}});
    return bubble;
}

PraiseLabel& AddPraise(GameObject& parent)
{
    Label& label = AddLabel(
        parent, "NiceWords",
        {.size = 78, .letterSpacing = 0.04f, .shadowDrop = 6, .outline = 7, .shadowColor = Theme::INK}, Inside(20));
    label.Object().SetScale(0);
    PraiseLabel& praise = label.Object().Add<PraiseLabel>();
    praise._niceWordsText = label;
    praise._niceWordsColors = {{Color::Hex(0xFFF6B8), Color::Hex(0xFFB53F)},
                               {Color::Hex(0xE4FFD0), Color::Hex(0x4FD67C)},
                               {Color::Hex(0xE2F7FF), Color::Hex(0x5AC4FF)},
                               {Color::Hex(0xFFE6F3), Color::Hex(0xFF8CC4)},
                               {Color::Hex(0xF5ECFF), Color::Hex(0xC3A2FF)}};
    return praise;
}
} // namespace

Messages AddMessages(GameObject& playArea)
{
    GameObject& strip = AddObject(playArea, "Messages", GameLayout::MESSAGES);
    strip.Add<Canvas>(1);
    // Fading this group leaves the bubble and the label's own scale alone.
    CanvasGroup& praiseGroup = AddObject(strip, "Praise").Add<CanvasGroup>();
    PraiseLabel& praise = AddPraise(praiseGroup.Object());
    WordBubble& bubble = AddBubble(strip);
    bubble.onShown.Add(&praiseGroup, [&praiseGroup](bool shown) {
        // A fade still running or waiting has to go first, or a bubble that closes and reopens
        // quickly would have two fades pulling at the same alpha. Opening fades the praise out at
        // once in 0.1 s; closing waits 0.1 s first, so the praise is back after 0.2 s.
        KillTweens(praiseGroup);
        TweenFade(praiseGroup, shown ? 0 : 1, 0.1f).SetDelay(shown ? 0 : 0.1f);
    });
    return {strip, bubble, praise};
}
} // namespace Scenes
