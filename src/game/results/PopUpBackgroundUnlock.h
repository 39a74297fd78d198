#pragma once

#include "engine/GameObject.h"

class Animator;
class Button;
class Image;
class Sprite;

/// Presents a background that has just been unlocked. Closing it makes that background the player's.
class PopUpBackgroundUnlock : public Component
{
public:
    void SetBG(const Sprite& background);
    void Close();

    // Set by the scene.
    /// Not interactable to begin with.
    Ref<Button> _btn;
    /// Has the trigger "Close".
    Ref<Animator> _animator;
    Ref<Image> _bg;
    Ref<GameObject> _lines;

private:
    void Awake() override;
    void Start() override { StartRoutine(EnableButton()); }
    Routine EnableButton();
};
