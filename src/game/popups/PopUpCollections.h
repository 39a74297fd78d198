#pragma once

#include "engine/Tween.h"
#include "game/popups/PopUpBehaviour.h"

class Animator;
class CanvasGroup;
class Toggle;

/// The book of what the player has collected: a page of backgrounds, at which it always opens, and a page of stickers.
class PopUpCollections : public PopUpBehaviour
{
public:
    void ToggleToStickers(bool active);
    void ToggleToBackgrounds(bool active);

    // Set by the scene.
    /// Holds one BackgroundItemCollection for each background, in their order.
    Ref<GameObject> tf_backgroundsContent;
    Ref<GameObject> tf_StickersContent;
    float FadeInDelay = 1.5f;
    /// The tags of each tab: the selected one covers the other.
    Ref<GameObject> tf_stickersOn;
    Ref<GameObject> tf_stickersOff;
    Ref<GameObject> tf_backgroundsOn;
    Ref<GameObject> tf_backgroundsOff;
    Ref<GameObject> go_stickersCollection;
    Ref<GameObject> go_backgroundsCollection;
    Ref<CanvasGroup> cg_stickers;
    Ref<CanvasGroup> cg_backgrounds;
    /// In one group with the stickers' toggle.
    Ref<Toggle> tgl_backgrounds;
    /// Has the clip "flip_last".
    Ref<Animator> _bookAnimator;

protected:
    void Start() override;
    void OpenAnimation() override;

private:
    /// A page with its tags and what moves them, so that each change can call off the one before it.
    struct Tab
    {
        Ref<GameObject> page;
        Ref<CanvasGroup> group;
        Ref<GameObject> tagOn;
        Ref<GameObject> tagOff;
        float tagOnHeight = 0;
        float tagOffHeight = 0;
        Tween fade{};
        Tween tagMotion{};
    };

    void Awake() override;
    void Select(Tab& tab);
    void Deselect(Tab& tab, float fadeSeconds);
    Tween TagInSequence(const Tab& tab);
    void LoadStickers();

    static void Reset(const Tab& tab, bool shown);
    static void ReturnTags(const Tab& tab);

    Tab _stickers;
    Tab _backgrounds;
};
