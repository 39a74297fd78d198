/*
 * Builds the book of secret words: its button in the bottom row, the panel that lists the words,
 * and the celebration for finding them all. One SecretWordPowerUp ties them together and holds the
 * templates for the word cards and the celebration. A click on the button first fits the window to
 * the number of words and then shows the panel, which its close button hides again.
 */
#include "scenes/game/SecretBook.h"

#include "engine/Tweens.h"
#include "scenes/game/GameLayout.h"
#include "scenes/widgets/Buttons.h"
#include "scenes/widgets/Effects.h"
#include "scenes/widgets/PopupFrame.h"
#include "ui/Layout.h"
#include "ui/ScrollArea.h"

#include <algorithm>

namespace Scenes
{
namespace
{
constexpr Vec2 CARD_SIZE{800, 140};
constexpr float CARD_GAP = 20;
// The half card shows the player that the list goes on and can be scrolled.
constexpr float MOST_CARDS_SEEN = 6.5f;
/// Of the window, above and below the cards.
constexpr float HEAD_ROOM = 260;
constexpr float FOOT_ROOM = 60;

SecretWord& BuildCard(GameObject& object)
{
    object.Add<Image>(Theme::Inset());
    TextStyle style = Theme::Ink(100);
    style.letterSpacing = 0.16f;
    SecretWord& card = object.Add<SecretWord>();
    // The label fills the card but is 64 narrower, which leaves 32 free on either side.
    card._word = AddLabel(object, "Text", style, {{0, 6}, {-64, 0}, Anchor::Fill});
    return card;
}

/// It catches no touches: the player may go on with the board under it.
Animator& BuildCelebration(GameObject& object)
{
    object.Fill().Add<Canvas>(GameLayout::CELEBRATION_ORDER);
    CanvasGroup& group = object.Add<CanvasGroup>();
    AddDimmer(object, 0.78f);
    GameObject& picture = AddObject(object, "Picture", {{0, 60}});
    AddRays(picture, Theme::GOLD.WithAlpha(0.7f), {{0, 0}, Vec2{1000}});
    AddImage(picture, "Book", "Art/Overlays/secret", {{0, 0}, Vec2{560}});
    AddRibbon(picture, Theme::VIOLET, {{0, -390}, {900, 140}}, "allSecretWords");
    ParticleEmitter& confetti = AddParticles(object, "Confetti", Confetti(50));

    Animator& animator = object.Add<Animator>();
    // The confetti is played when the picture's tween starts, so it bursts with the entry and not
    // when the objects are built.
    animator.DefineEntry([&]() -> Tween {
        return Sequence(object)
            .Append(TweenFade(group, 1, 0.2f).From(0.0f))
            .Join(TweenScale(picture, 1, 0.4f)
                      .From(0.0f)
                      .SetEase(Ease::OutBack)
                      .OnStart(&confetti, &ParticleEmitter::Play));
    });
    // Runs after this function has returned, so it may only use references to scene objects, as it
    // does here. The fade outlasts the shrinking by 0.1 s.
    animator.DefineTrigger("Close", [&]() -> Tween {
        return Sequence(object)
            .Append(TweenScale(picture, 0, 0.3f).SetEase(Ease::InBack))
            .Join(TweenFade(group, 0, 0.4f));
    });
    return animator;
}

Button& AddBookButton(GameObject& bottomRow, SecretWordPowerUp& book)
{
    const auto [button, icon] =
        AddIconButton(bottomRow, "SecretWordsButton", Theme::VIOLET, "Art/Icons/book", GameLayout::RowPlace(0));
    // Raised a little to make room for the progress bar below.
    icon.Object().SetPosition({0, 9});
    button.Object().SetActive(false);

    const Box track = Theme::Flat(Theme::VIOLET.lip, Theme::ROUND);
    GameObject& bar = AddBox(*button.content, "Progress", track, {{0, 20}, {84, 12}, Anchor::Bottom}).Object();
    book._secretWordsCounterFill = AddBox(bar, "Fill", Theme::Flat(Theme::GOLD, Theme::ROUND), Inside());
    book._secretWordsCounterFill->SetFill(0);

    book._secretWordsCounter = AddBadge(button.Object(), "Badge", GameLayout::ROW_BADGE);
    // The check mark is a child of the badge, next to the counter, and reaches 4 beyond the badge
    // on each side, so that it covers the number when it is shown.
    book._secretWordsCompleted =
        AddImage(*book._secretWordsCounter->Object().Parent(), "Completed", "Art/Marks/check", Inside(-4, -4)).Object();
    book._secretWordsCompleted->SetActive(false);
    return button;
}

void AddPanel(GameObject& layer, SecretWordPowerUp& book)
{
    GameObject& panel = AddObject(layer, "SecretWordsPanel");
    // The panel is off in three ways: inactive, transparent and closed to input. All three have to
    // be reversed before the player can use it.
    panel.SetActive(false);
    book._panelGroup = panel.Add<CanvasGroup>();
    book._panelGroup->SetAlpha(0);
    book._panelGroup->SetInteractable(false);
    // Catches touches, so that the board cannot be played through the open panel.
    AddDimmer(panel, 0.7f).SetRaycastTarget(true);

    // The height given here has no room for cards; FitWindowToCards sets the real one before the
    // book's button opens the panel.
    GameObject& window = AddPopupFrame(panel, HEAD_ROOM + FOOT_ROOM, Theme::VIOLET, "secretWordsTitle").window;
    book._panelWindow = window;
    AddText(window, "secretWordsHelp", Theme::Paragraph(40), {{0, -170}, {800, 120}, Anchor::Top});

    // The area is 320 lower than the window and its centre lies 100 below the middle, which leaves
    // exactly 260 free above and 60 below, whatever the window's height.
    const Spot cards{{0, (FOOT_ROOM - HEAD_ROOM) / 2}, {0, -HEAD_ROOM - FOOT_ROOM}, Anchor::Fill};
    book._secretWordParent = ScrollArea::Create(AddObject(window, "Cards", cards)).Content();
    // One column, whose height grows with its cards, so that the scroll area knows how far it can
    // go.
    book._secretWordParent->Add<GridLayout>(1, CARD_SIZE, Vec2{0, CARD_GAP}).fitHeight = true;
    AddCloseButton(window).onClick.Add(&book, &SecretWordPowerUp::HidePanel);
}

// Three words give 260 + 3 * 160 + 20 + 60 = 820. Ten count as 6.5 and give 1380, and the rest is
// reached by scrolling.
void FitWindowToCards(const SecretWordPowerUp& book)
{
    const float seen = std::min(static_cast<float>(book.SecretWordsToFind()), MOST_CARDS_SEEN);
    book._panelWindow->SetSize({PopupFrame::WIDTH, HEAD_ROOM + seen * (CARD_SIZE.y + CARD_GAP) + CARD_GAP + FOOT_ROOM});
}
} // namespace

SecretBook AddSecretBook(GameObject& root, GameObject& bottomRow)
{
    // The component goes on the layer, which stays active, and not on the panel, which is switched
    // off while closed.
    GameObject& layer = AddLayer(root, "SecretWords", GameLayout::BOOK_PANEL_ORDER);
    SecretWordPowerUp& book = layer.Add<SecretWordPowerUp>();
    book._secretWord = {"SecretWord", BuildCard};
    book._animation = {"SecretWordsCelebration", BuildCelebration};
    book._animationLength = 1.4f;
    book._openBook = "Audio/Effects/book";
    book._secretWordsClip = "Audio/Effects/all_secrets";
    AddPanel(layer, book);

    Button& button = AddBookButton(bottomRow, book);
    // The size is set at each click because the number of words is not known while the scene is
    // built.
    button.onClick.Add(&book, [&book] {
        FitWindowToCards(book);
        book.ShowPanel();
    });
    return {book, button.Object()};
}
} // namespace Scenes
