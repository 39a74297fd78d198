/*
 * Takes a popup through opening and closing, while the manager decides on its place. Open and
 * Close set the flags first and run the animation and event themselves if the manager lets them
 * finish at once; otherwise the manager runs them later.
 */
#include "packages/popups/Popup.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "packages/popups/PopupManager.h"

namespace Fennrook
{
void Popup::Open()
{
    if (_isOpen)
        return;
    PopupManager& manager = *PopupManager::Instance();
    Log::Info("[Popup.Open] name = {}", Object().GetName());
    _isOpen = true;

    // One that was waiting to close has never left the stack or the screen.
    if (std::exchange(_closing, false))
        return;
    if (manager.Push(*this))
        EndOpenActions();
}

void Popup::Close()
{
    if (!_isOpen)
        return;
    PopupManager& manager = *PopupManager::Instance();
    Log::Info("[Popup.Close] name = {}", Object().GetName());
    _isOpen = false;

    // One that was still waiting has never been shown, so it leaves without a close animation or
    // OnClose.
    if (manager.RemoveFromQueue(*this))
        return;
    if (manager.Pop(*this))
    {
        EndCloseActions();
        return;
    }
    _closing = true;
    Log::Warning("[Popup] WARNING: trying to close but not in top of the popup stack");
}

bool Popup::IsOnTop() const
{
    return PopupManager::Instance()->IsOnTop(*this);
}

void Popup::EndOpenActions()
{
    OpenAnimation();
    OnOpen.Raise();
}

void Popup::EndCloseActions()
{
    _closing = false;
    CloseAnimation();
    OnClose.Raise();
}
} // namespace Fennrook
