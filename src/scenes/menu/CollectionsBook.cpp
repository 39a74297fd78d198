/*
 * Builds the collections popup as a book with two bookmarks, one page for backgrounds and one for
 * stickers, and the clips that open it and turn a leaf. Depth comes from the order in which
 * children are added, later ones lying on top: tabs, back cover, stack of paper, two loose leaves,
 * the pages' contents, front cover, close button. The parts are handed to PopUpCollections, whose
 * methods answer the tabs and the close button, while the Animator on the book holds the clips.
 */
#include "scenes/menu/CollectionsBook.h"

#include "engine/Tweens.h"
#include "game/player/BackgroundItemCollection.h"
#include "game/player/BackgroundManager.h"
#include "game/player/Sounds.h"
#include "game/popups/BackgroundChoice.h"
#include "scenes/common/GamePopups.h"
#include "ui/Animator.h"
#include "ui/Layout.h"
#include "ui/Toggle.h"

namespace Scenes
{
namespace
{
constexpr Vec2 BOOK_SIZE{1000, 1420};
constexpr Vec2 PAGE_SIZE{880, 1300};
/// Of a page's left edge, from the cover's.
constexpr Vec2 PAGE_HINGE{52, 10};
// Three cells and two gaps take 3 * 248 + 2 * 20 = 784 of the page's 880, leaving 48 at each side.
constexpr Vec2 CELL_SIZE{248, 240};
constexpr Vec2 CELL_SPACING{20, 18};

/// An image that hangs on the book's left edge, so that narrowing it looks like turning it over.
Image& AddHinged(GameObject& book, std::string name, Sprite sprite, Vec2 hinge, Vec2 size)
{
    Image& image = AddImage(book, std::move(name), std::move(sprite), {hinge, size, Anchor::Left});
    // The picture has to follow the size exactly, or it would not narrow as the leaf turns.
    image.SetFit(Image::Fit::Stretch);
    // With the pivot on the left edge, that edge stays put while the width shrinks.
    image.Object().SetPivot({0, 0.5f});
    return image;
}

Image& AddCover(GameObject& book, std::string name)
{
    Image& cover = AddHinged(book, std::move(name), "Art/Book/cover", {0, 0}, BOOK_SIZE);
    cover.SetNineSlice(76, 112);
    // Takes the presses that land on the book, including those over the hidden lower part of the
    // tabs behind it.
    cover.SetRaycastTarget(true);
    return cover;
}

Image& AddFrontCover(GameObject& book)
{
    Image& cover = AddCover(book, "FrontCover");
    // Anchored by fractions, so that it narrows with the cover.
    const Spot middle{{0, 0}, {0, 0}, {{0.19f, 0.29f}, {0.81f, 0.727f}}};
    AddImage(cover.Object(), "Rays", "Art/Effects/rays", middle, Theme::GOLD).SetFit(Image::Fit::Stretch);
    const Spot emblem{{0, 0}, {0, 0}, {{0.3f, 0.373f}, {0.7f, 0.655f}}};
    AddImage(cover.Object(), "Emblem", "Art/Items/star", emblem).SetFit(Image::Fit::Stretch);
    return cover;
}

/// Swings a page or the cover up about its hinge, into its own shade, until it is edge on.
Tween TurnOver(Image& leaf, Vec2 size, float seconds)
{
    GameObject& object = leaf.Object();
    // Done when the tween is made, not when it starts: in the entry clip the leaves that wait
    // their turn are already lying in the book. It also brings back a leaf that an earlier turn
    // has hidden.
    object.SetActive(true);
    return Sequence(leaf)
        .Append(TweenSize(object, {0, size.y * 1.07f}, seconds).From(size).SetEase(Ease::InQuad))
        .Join(TweenColor(leaf, Color::Hex(0xE0DAD2), seconds).From(Theme::WHITE))
        .OnComplete(&object, [&object] { object.SetActive(false); });
}

void PlayRustle()
{
    Lettergrid::PlaySound("Audio/Effects/book");
}

// The entry clip waits 0.35 seconds, then turns the cover and the two leaves one after another,
// 1.5 seconds in all, with one rustle as the cover starts. The flip_last clip turns the second
// leaf alone, so the same image serves for each change of page.
void DefineClips(Animator& animator, Image& frontCover, Image& leaf, Image& secondLeaf)
{
    animator.DefineEntry([&] {
        return Sequence(animator)
            .AppendInterval(0.35f)
            .Append(TurnOver(frontCover, BOOK_SIZE, 0.5f).OnStart(&animator, PlayRustle))
            .Append(TurnOver(leaf, PAGE_SIZE, 0.35f))
            .Append(TurnOver(secondLeaf, PAGE_SIZE, 0.3f));
    });
    animator.DefineTrigger("flip_last", [&] {
        // A tab may be chosen while the book is still opening.
        frontCover.Object().SetActive(false);
        leaf.Object().SetActive(false);
        // A flip asked for while the book is not on show makes no sound.
        if (animator.IsActiveAndEnabled())
            PlayRustle();
        return TurnOver(secondLeaf, PAGE_SIZE, 0.35f);
    });
}

struct TabParts
{
    Toggle& toggle;
    GameObject& on;
    GameObject& off;
};

/// A bookmark that sticks out of the top of the book. Most of it is hidden, to be pulled out when it is chosen.
TabParts AddTab(GameObject& book, std::string name, Sprite icon, float x, bool chosen)
{
    GameObject& tab = AddObject(book, std::move(name), {{x, 66}, {230, 140}, Anchor::TopLeft});
    // Has no picture, and takes the presses for the tab, so they do not depend on which tag is
    // showing.
    tab.Add<Image>().SetRaycastTarget(true);

    const auto addTag = [&](std::string tagName, const Theme::Palette& palette, float top) -> GameObject& {
        constexpr float LENGTH = 400;
        // The tab's top is 136 above the book's. The chosen tag therefore rises to 152 and the
        // other to 116, and at 400 long both end well behind the cover.
        const Spot spot{{0, top - LENGTH / 2}, {230, LENGTH}, Anchor::Top};
        Box box = Theme::Candy(palette, 40);
        box.gloss = 0;
        GameObject& tag = AddBox(tab, std::move(tagName), box, spot).Object();
        AddImage(tag, "Icon", icon, {{0, -62}, {84, 84}, Anchor::Top});
        return tag;
    };
    GameObject& off = addTag("Off", Theme::SLATE, -20);
    GameObject& on = addTag("On", Theme::ORANGE, 16);
    return {tab.Add<Toggle>(chosen), on, off};
}

struct PageParts
{
    GameObject& page;
    CanvasGroup& group;
    GameObject& content;
};

PageParts AddPage(GameObject& book, std::string name, std::string titleCode)
{
    // Placed by its centre, unlike the hinged leaves: 52 + 440 + 8 = 500, the middle of the cover.
    const Vec2 centre = PAGE_HINGE + Vec2{PAGE_SIZE.x / 2 + 8, 0};
    GameObject& page = AddObject(book, std::move(name), {centre, PAGE_SIZE, Anchor::Left});
    AddText(page, std::move(titleCode), Theme::Ink(64), {{0, -76}, {700, 90}, Anchor::Top});
    GameObject& content = AddObject(page, "Content", {{0, 4}, {0, 0}});
    content.Add<GridLayout>(3, CELL_SIZE, CELL_SPACING);
    return {page, page.Add<CanvasGroup>(), content};
}

// The lock and the unlock level lie under a white print that covers the whole cell, so hiding the
// print is enough to show the locked look. The check mark belongs to the print and goes with it.
// The index is the background's place in the manager's list, and is what the choice is made by.
void AddBackgroundCell(GameObject& content, int index)
{
    GameObject& cell = AddBox(content, "BackgroundCell", Theme::Flat(Theme::INSET, 20), {{0, 0}, CELL_SIZE}).Object();
    AddImage(cell, "Lock", "Art/Icons/lock", {{0, 34}, {92, 92}}, Theme::SLATE.top);

    auto& item = cell.Add<BackgroundItemCollection>();
    item.txt_levelToUnlock = AddLabel(cell, "UnlockLevel", Theme::Muted(36), {{0, -56}, {CELL_SIZE.x - 20, 56}});

    Box print = Theme::Flat(Theme::WHITE, 16);
    print.shadowBlur = 10;
    print.shadowDrop = 4;
    print.shadowColor = Theme::NIGHT.WithAlpha(0.28f);
    GameObject& photo = AddBox(cell, "BackgroundButton", print, Inside()).Object();
    item.go_backgroundImage = photo;
    // Left without a sprite here; the item is given the image instead.
    item.img_BackgroundImage = AddImage(photo, "Picture", {}, Inside(12, 12));
    item.img_BackgroundImage->SetFit(Image::Fit::Cover);

    Box rim = Theme::Flat(Color::Clear(), 20);
    rim.outline = 10;
    rim.outlineColor = Theme::GREEN.bottom;
    GameObject& mark = AddBox(photo, "ChosenMark", rim, Inside(-4, -4)).Object();
    AddImage(mark, "Check", "Art/Marks/check", {{-26, -26}, {76, 76}, Anchor::TopRight});

    auto& choice = photo.Add<BackgroundChoice>();
    choice._backgroundIndex = index;
    choice._chosenMark = mark;
    MakeButton(photo).onClick.Add(&choice, &BackgroundChoice::Choose);
}

// Just the backgrounds tab starts chosen, so a change here must keep one tab on and the other off.
void AddTabs(GameObject& book, PopUpCollections& popup)
{
    const TabParts backgrounds = AddTab(book, "BackgroundsTab", "Art/Icons/picture", 250, true);
    popup.tgl_backgrounds = backgrounds.toggle;
    popup.tf_backgroundsOn = backgrounds.on;
    popup.tf_backgroundsOff = backgrounds.off;
    backgrounds.toggle.onValueChanged.Add(&popup, &PopUpCollections::ToggleToBackgrounds);

    const TabParts stickers = AddTab(book, "StickersTab", "Art/Icons/sticker", 500, false);
    popup.tf_stickersOn = stickers.on;
    popup.tf_stickersOff = stickers.off;
    stickers.toggle.onValueChanged.Add(&popup, &PopUpCollections::ToggleToStickers);

    auto& group = book.Add<ToggleGroup>();
    group.Add(backgrounds.toggle);
    group.Add(stickers.toggle);
}

void AddPages(GameObject& book, PopUpCollections& popup)
{
    const PageParts backgrounds = AddPage(book, "BackgroundsPage", "collectionBackgrounds");
    popup.go_backgroundsCollection = backgrounds.page;
    popup.cg_backgrounds = backgrounds.group;
    popup.tf_backgroundsContent = backgrounds.content;
    // Looks the manager up without a check, so it must be in the scene by now. An empty list
    // leaves a title with no cells. The stickers page gets no cells here.
    for (int index = 0; index < std::ssize(FindInScene<BackgroundManager>()->_objects); ++index)
        AddBackgroundCell(backgrounds.content, index);

    const PageParts stickers = AddPage(book, "StickersPage", "collectionStickers");
    popup.go_stickersCollection = stickers.page;
    popup.cg_stickers = stickers.group;
    popup.tf_StickersContent = stickers.content;
}
} // namespace

PopUpCollections& AddCollectionsBook(GameObject& parent)
{
    auto& popup = AddObject(parent, "PopUpCollections").Add<PopUpCollections>();
    GameObject& book = AddObject(AddPopupCanvas(popup), "Book", {{0, -110}, BOOK_SIZE});
    popup.tf_Window = book;

    AddTabs(book, popup);
    AddCover(book, "Cover");
    // Deepest first, so that the top page covers the rest. At depth 2 a page lies 12 lower, is 18
    // wider and has a grey of 0.86; at depth 0 it is white and matches the loose leaves.
    for (const float depth : {2.0f, 1.0f, 0.0f})
        AddHinged(book, "Page", "Art/Book/page", PAGE_HINGE - Vec2{0, 6 * depth}, PAGE_SIZE + Vec2{9 * depth, 0})
            .SetColor(Color::Grey(1 - 0.07f * depth));
    // Made before the other leaf so that it lies beneath it, as it is the second to turn.
    Image& secondLeaf = AddHinged(book, "Leaf", "Art/Book/page", PAGE_HINGE, PAGE_SIZE);
    Image& leaf = AddHinged(book, "Leaf", "Art/Book/page", PAGE_HINGE, PAGE_SIZE);
    AddPages(book, popup);

    popup._bookAnimator = book.Add<Animator>();
    // The front cover is made in this call, after the pages, so that it hides them. The close
    // button follows, and so stays on top while the book opens.
    DefineClips(*popup._bookAnimator, AddFrontCover(book), leaf, secondLeaf);
    AddCloseButton(book).onClick.Add(&popup, &PopUpCollections::Close);
    return popup;
}
} // namespace Scenes
