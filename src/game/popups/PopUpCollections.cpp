/*
 * Runs the collections book, whose two tabs share the same steps. Awake gathers the scene's
 * references into a record for each tab, the toggles then call Select and Deselect on these, and
 * OpenAnimation brings both back to a known state. Each of these paths kills the tab's earlier
 * tweens before it starts new ones, since a fade and a tag motion may still be under way when the
 * player switches.
 */
#include "game/popups/PopUpCollections.h"

#include "engine/Tweens.h"
#include "game/player/BackgroundItemCollection.h"
#include "game/player/StickersManager.h"
#include "ui/Animator.h"
#include "ui/Canvas.h"
#include "ui/Toggle.h"

namespace
{
constexpr float FADE_IN_SECONDS = 0.2f;
constexpr float TAG_SECONDS = 0.2f;
constexpr float TAG_LIFT = 200;
} // namespace

void PopUpCollections::Awake()
{
    const auto tabOf = [](Ref<GameObject> page, Ref<CanvasGroup> group, Ref<GameObject> on, Ref<GameObject> off) {
        // The heights are taken before any tag has moved. Later motions and resets are measured
        // from them, so lifts do not add up.
        return Tab{page, group, on, off, on->GetPosition().y, off->GetPosition().y};
    };
    _stickers = tabOf(go_stickersCollection, cg_stickers, tf_stickersOn, tf_stickersOff);
    _backgrounds = tabOf(go_backgroundsCollection, cg_backgrounds, tf_backgroundsOn, tf_backgroundsOff);
}

void PopUpCollections::Start()
{
    int index = 0;
    for (BackgroundItemCollection* cell : tf_backgroundsContent->GetInChildren<BackgroundItemCollection>())
        cell->Init(index++);
}

void PopUpCollections::OpenAnimation()
{
    // First, so that the change of tab is called off below and its page flip gives way to the book's opening.
    tgl_backgrounds->SetOn(true);
    PopUpBehaviour::OpenAnimation();
    LoadStickers();

    // Setting the toggle may just have started a change of tab. Both tabs go back to blank here,
    // with only the backgrounds page active.
    Reset(_stickers, false);
    Reset(_backgrounds, true);
    // The page stays blank and without input until the delay is over, and becomes usable as its
    // fade begins.
    _backgrounds.fade = TweenFade(*cg_backgrounds, 1, FADE_IN_SECONDS).SetDelay(FadeInDelay).OnStart(this, [this] {
        cg_backgrounds->SetInteractable(true);
        tf_backgroundsOn->SetActive(true);
    });
}

void PopUpCollections::ToggleToStickers(bool active)
{
    if (active)
        Select(_stickers);
    else
        Deselect(_stickers, 0.2f);
}

void PopUpCollections::ToggleToBackgrounds(bool active)
{
    if (active)
        Select(_backgrounds);
    else
        Deselect(_backgrounds, 0.29f);
}

void PopUpCollections::Select(Tab& tab)
{
    _bookAnimator->SetTrigger("flip_last");
    // Must come first, since it makes the group transparent and takes its input away.
    Reset(tab, true);
    tab.group->SetInteractable(true);
    // The delay is longer than either fade in Deselect, 0.2 and 0.29 seconds, so the page being
    // left is gone before this one appears.
    tab.fade = TweenFade(*tab.group, 1, FADE_IN_SECONDS).SetDelay(0.35f);
    tab.tagMotion = TagInSequence(tab);
}

void PopUpCollections::Deselect(Tab& tab, float fadeSeconds)
{
    tab.fade.Kill();
    ReturnTags(tab);
    tab.group->SetInteractable(false);
    // The page and its selected tag stay active until the fade is over. The callback holds a
    // reference to the tab, which is a member of this popup.
    tab.fade = TweenFade(*tab.group, 0, fadeSeconds).OnComplete(this, [&tab] { Reset(tab, false); });
}

Tween PopUpCollections::TagInSequence(const Tab& tab)
{
    // The selected tag is still hidden while both rise by 200 in 0.2 seconds. It appears at the
    // top, and both then sink back together in another 0.2 seconds.
    const auto showSelected = [&tab] { tab.tagOn->SetActive(true); };
    return Sequence(*this)
        .Append(TweenMoveY(*tab.tagOn, tab.tagOnHeight + TAG_LIFT, TAG_SECONDS).OnComplete(this, showSelected))
        .Join(TweenMoveY(*tab.tagOff, tab.tagOffHeight + TAG_LIFT, TAG_SECONDS))
        .Append(TweenMoveY(*tab.tagOn, tab.tagOnHeight, TAG_SECONDS))
        .Join(TweenMoveY(*tab.tagOff, tab.tagOffHeight, TAG_SECONDS));
}

void PopUpCollections::LoadStickers()
{
    // The list is rebuilt at each opening, as the number of earned stickers may have changed.
    for (const auto& entry : tf_StickersContent->Children())
    {
        entry->SetActive(false);
        entry->Destroy();
    }

    const auto album = StickersManager::Instance();
    // If both lists hold 10 looks and 3 stickers are earned, 3 pictures are followed by 7 empty
    // slots.
    for (const std::vector<Sprite>& sprites : {album->GetUnlockedSticker(), album->GetEmptySticker()})
        for (const Sprite& sprite : sprites)
            Instantiate("Sticker", *tf_StickersContent, [&](GameObject& entry) { entry.Add<Image>(sprite); });
}

void PopUpCollections::Reset(const Tab& tab, bool shown)
{
    tab.fade.Kill();
    ReturnTags(tab);
    tab.tagOn->SetActive(false);
    tab.group->SetAlpha(0);
    tab.group->SetInteractable(false);
    tab.page->SetActive(shown);
}

void PopUpCollections::ReturnTags(const Tab& tab)
{
    // A killed motion can leave the tags part of the way up, so their heights are put back.
    tab.tagMotion.Kill();
    tab.tagOn->SetPosition({tab.tagOn->GetPosition().x, tab.tagOnHeight});
    tab.tagOff->SetPosition({tab.tagOff->GetPosition().x, tab.tagOffHeight});
}
