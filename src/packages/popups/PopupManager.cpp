/*
 * Keeps input, canvas order and the background in step with a stack of popups, and holds others
 * back in a queue. Popup calls Push, Pop and RemoveFromQueue. When the top goes, UncoverTop
 * finishes covered popups that were closed meanwhile and hands input to the next one, and
 * AdvanceEnqueuePopups opens a waiting popup once the stack is empty. Listeners run in the middle
 * of this and may change the stack.
 */
#include "packages/popups/PopupManager.h"

#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "packages/events/EventManager.h"

namespace Fennrook
{
namespace
{
constexpr int BACK_KEY_ORDER = 100;
}

void PopupManager::Awake()
{
    Singleton::Awake();
    buttonBackground->onClick.Add(this, &PopupManager::CloseTopPopupIfAble);
    popupBackgroundRaycaster->SetEnabled(false);
    Input::ClaimKeys(*this, BACK_KEY_ORDER, [this](Key key) { return key == Key::Escape && TakeBackKey(); });
}

void PopupManager::OnEnable()
{
    SceneManager::OnActiveSceneChanged().Add(this, &PopupManager::RemoveNullPopupsOnStack);
}

void PopupManager::OnDisable()
{
    SceneManager::OnActiveSceneChanged().Remove(this, &PopupManager::RemoveNullPopupsOnStack);
}

bool PopupManager::Push(Popup& popup)
{
    // A scene may open a popup as it wakes, which is before the notice that the last scene's popups are gone.
    ForgetDestroyed();
    // The priority matters only while something is open; on an empty stack even a popup with a
    // priority opens at once.
    if (!popupStack.empty())
    {
        if (popup.enqueuePriority() >= 0)
        {
            AddToQueue(popup);
            return false;
        }
        popupStack.back()->SetInteractuable(false);
    }

    // Taken before the popup is added, so the count is its depth. With the default values the
    // first popup gets 1000 and its background 999, the second 1100 and 1099, which puts the
    // background between the two.
    const int order = OrderAt(openPopupCount());
    popup.SetCanvasOrder(order);
    popup.SetInteractuable(true);
    popupStack.emplace_back(popup);
    if (openPopupCount() == 1)
    {
        OpenBackgroundAnimation.Raise();
        Log::Info("[PopupManager.Push] Background opened");
    }
    popupBackgroundCanvas->SetSortingOrder(order - 1);
    popupBackgroundRaycaster->SetEnabled(true);
    SendScreenEvent(popup);
    Log::Info("[PopupManager.Push] {} order: {}; Background order: {}; stack count = {}", popup.Object().GetName(),
              order, order - 1, openPopupCount());
    return true;
}

bool PopupManager::Pop(Popup& popup)
{
    ForgetDestroyed();
    // Done before the test for the top, so that a popup refused here is without input while it
    // waits to close.
    popup.SetInteractuable(false);
    if (!IsOnTop(popup))
    {
        Log::Warning("[PopupManager.Pop] WARNING: trying to remove popup not on top of stack");
        return false;
    }

    popupStack.pop_back();
    UncoverTop();
    if (popupStack.empty())
        Log::Info("[PopupManager.Pop] Background closed");
    // A waiting popup opens here, before Popup::Close runs the close animation and OnClose of the
    // one just removed.
    AdvanceEnqueuePopups();
    Log::Info("[PopupManager.Pop] stack count = {}", openPopupCount());
    return true;
}

void PopupManager::UncoverTop()
{
    // With A, B and C on the stack and B already closed, popping C finishes B and then gives input
    // to A.
    while (!popupStack.empty())
    {
        Popup& top = *popupStack.back();
        top.SetInteractuable(!top.closing());
        popupBackgroundCanvas->SetSortingOrder(OrderAt(openPopupCount() - 1) - 1);
        SendScreenEvent(top);
        if (!top.closing())
            return;

        // It leaves the stack before its listeners run, since they may well open another popup.
        popupStack.pop_back();
        const int remaining = openPopupCount();
        top.EndCloseActions();
        // One that opened or closed a popup has dealt with the new top by doing so.
        if (openPopupCount() != remaining)
            return;
    }
    CloseBackground();
}

void PopupManager::CloseBackground()
{
    popupBackgroundRaycaster->SetEnabled(false);
    CloseBackgroundAnimation.Raise();
}

void PopupManager::SendScreenEvent(const Popup& popup) const
{
    if (screenEventName.empty() || popup.screenName().empty())
        return;
    if (auto events = EventManager::Instance())
        events->Send(screenEventName, screenParameterName, popup.screenName());
}

void PopupManager::AddToQueue(Popup& popup)
{
    const auto ranksLower = [&popup](const Ref<Popup>& other) {
        return other->enqueuePriority() < popup.enqueuePriority();
    };
    // Goes in before the first popup of lower priority, so equals keep their order: a new 3 in 5,
    // 3, 1 lands behind the old 3. Push has already dropped destroyed entries, which ranksLower
    // could not read.
    popupsQueue.emplace(std::ranges::find_if(popupsQueue, ranksLower), popup);
}

bool PopupManager::RemoveFromQueue(const Popup& popup)
{
    return std::erase(popupsQueue, &popup) > 0;
}

void PopupManager::AdvanceEnqueuePopups()
{
    if (!popupStack.empty() || popupsQueue.empty())
        return;
    Popup& next = *popupsQueue.front();
    // Removed from the queue first, so that it is never in both lists. The stack is empty here, so
    // Push cannot send it back to the queue.
    popupsQueue.erase(popupsQueue.begin());
    Push(next);
    next.EndOpenActions();
}

bool PopupManager::TakeBackKey()
{
    if (popupStack.empty())
        return false;
    // The key counts as taken even if the top popup refuses to close on it.
    CloseTopPopupIfAble();
    return true;
}

void PopupManager::CloseTopPopupIfAble()
{
    if (!popupStack.empty() && popupStack.back()->canCloseWithBackButton())
        popupStack.back()->Close();
}

void PopupManager::RemoveNullPopupsOnStack()
{
    // Has to be read before ForgetDestroyed, which erases the empty reference that shows the top
    // is gone.
    const bool keepsItsTop = !popupStack.empty() && popupStack.back();
    ForgetDestroyed();
    if (keepsItsTop)
        popupBackgroundCanvas->SetSortingOrder(OrderAt(openPopupCount() - 1) - 1);
    else
        UncoverTop();
    Log::Info("[PopupManager.RemoveNullPopupsOnStack] Background order: {}", popupBackgroundCanvas->GetSortingOrder());
    AdvanceEnqueuePopups();
}

void PopupManager::ForgetDestroyed()
{
    const auto isGone = [](const Ref<Popup>& popup) { return !popup; };
    std::erase_if(popupStack, isGone);
    std::erase_if(popupsQueue, isGone);
}
} // namespace Fennrook
