#pragma once

#include "packages/foundation/Singleton.h"
#include "packages/popups/Popup.h"
#include "ui/Animator.h"
#include "ui/Button.h"

#include <vector>

namespace Fennrook
{
/// The stack of open popups, and the queue of those that wait for it to empty. Only the top popup takes input, and one
/// shared background lies just under it. While a popup is up, the back key is the stack's and reaches nobody else.
class PopupManager : public Singleton<PopupManager>
{
public:
    bool IsOnTop(const Popup& popup) const { return !popupStack.empty() && popupStack.back() == &popup; }
    int openPopupCount() const { return static_cast<int>(popupStack.size()); }
    int enqueuedPopupCount() const { return static_cast<int>(popupsQueue.size()); }

    /// For the background's hooks.
    void SetOpenAnimatorBoolToTrue(Animator& animator) const { animator.SetBool("open", true); }
    void SetOpenAnimatorBoolToFalse(Animator& animator) const { animator.SetBool("open", false); }

    // Set by the scene.
    int baseCanvasOrder = 1000;
    int stepCanvasOrder = 100;
    /// The event that is sent whenever a popup comes to the top; empty sends none.
    std::string screenEventName;
    std::string screenParameterName;
    Ref<Canvas> popupBackgroundCanvas;
    Ref<Raycaster> popupBackgroundRaycaster;
    Ref<Button> buttonBackground;
    Event<> OpenBackgroundAnimation;
    Event<> CloseBackgroundAnimation;

private:
    friend class Popup;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    /// False when the popup has to wait.
    bool Push(Popup& popup);
    /// False when the popup is not the top.
    bool Pop(Popup& popup);
    void UncoverTop();
    void CloseBackground();
    int OrderAt(int depth) const { return baseCanvasOrder + depth * stepCanvasOrder; }
    void SendScreenEvent(const Popup& popup) const;

    void AddToQueue(Popup& popup);
    /// False when the popup was not waiting.
    bool RemoveFromQueue(const Popup& popup);
    void AdvanceEnqueuePopups();

    bool TakeBackKey();
    void CloseTopPopupIfAble();
    void RemoveNullPopupsOnStack();
    void ForgetDestroyed();

    /// From the bottom up.
    std::vector<Ref<Popup>> popupStack;
    /// The highest priority first, and among equals the earliest.
    std::vector<Ref<Popup>> popupsQueue;
};
} // namespace Fennrook
