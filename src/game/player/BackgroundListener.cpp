/*
 * Copies the manager's current picture to the image whenever OnBackgroundChanged is raised while
 * this is enabled. Start makes the first copy, since the event tells only of later changes.
 */
#include "game/player/BackgroundListener.h"

#include "game/player/BackgroundManager.h"

void BackgroundListener::OnEnable()
{
    if (!_backgroundImage)
        _backgroundImage = Object().Get<Image>();
    BackgroundManager::OnBackgroundChanged.Add(this, &BackgroundListener::ApplyBackground);
}

void BackgroundListener::OnDisable()
{
    BackgroundManager::OnBackgroundChanged.Remove(this, &BackgroundListener::ApplyBackground);
}

void BackgroundListener::ApplyBackground()
{
    if (_backgroundImage)
        _backgroundImage->SetSprite(BackgroundManager::Instance()->GetCurrentBackground()._background);
}
