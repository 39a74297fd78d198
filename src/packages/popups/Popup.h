#pragma once

#include "engine/Event.h"
#include "ui/Canvas.h"

#include <string>

namespace Fennrook
{
/// A modal window. It opens and closes through the PopupManager, and leaves its look to a subclass or to the scene.
///
/// Keep it on an object that stays active, and hide the canvas instead.
class Popup : public Component
{
public:
    /// Puts it on top of the open popups or, if it has an enqueue priority, behind them until they have closed.
    void Open();
    /// A popup that lies under others loses its input now and closes when they have.
    void Close();

    /// From Open to Close, also while it waits.
    bool isOpen() const { return _isOpen; }
    bool IsOnTop() const;

    bool canCloseWithBackButton() const { return _canCloseWithBackButton; }
    void SetCanCloseWithBackButton(bool canClose) { _canCloseWithBackButton = canClose; }
    int enqueuePriority() const { return _enqueuePriority; }
    const std::string& screenName() const { return _screenName; }

    /// Raised once the animation has started.
    Event<> OnOpen;
    Event<> OnClose;

    // Set by the scene.
    /// Whether the back key and a tap on the background close it.
    bool _canCloseWithBackButton = true;
    /// Negative: never waits. Among those that wait, the highest opens first.
    int _enqueuePriority = -1;
    /// For the screen-view event; empty sends none.
    std::string _screenName;
    Ref<Canvas> _canvas;
    Ref<Raycaster> _raycaster;
    Event<> OnOpenAnimation;
    Event<> OnCloseAnimation;

protected:
    virtual void OpenAnimation() { OnOpenAnimation.Raise(); }
    virtual void CloseAnimation() { OnCloseAnimation.Raise(); }

    void RemoveOnOpenActions() { OnOpen.Clear(); }
    void RemoveOnCloseActions() { OnClose.Clear(); }

private:
    friend class PopupManager;

    bool closing() const { return _closing; }
    void EndOpenActions();
    void EndCloseActions();
    void SetCanvasOrder(int order) { _canvas->SetSortingOrder(order); }
    void SetInteractuable(bool interactuable) { _raycaster->SetEnabled(interactuable); }
    /// Has no effect: only the stack knows when a popup comes to the top, so it sends the screen event itself.
    void SendScreenViewEvent() const {}

    bool _isOpen = false;
    /// Closed while under another popup, and still on the stack.
    bool _closing = false;
};
} // namespace Fennrook
