/*
 * Hands a pick to BackgroundManager and redraws the mark whenever a change is announced, so a cell
 * also loses its mark when another is chosen.
 */
#include "game/popups/BackgroundChoice.h"

#include "game/player/BackgroundManager.h"

void BackgroundChoice::Start()
{
    BackgroundManager::OnBackgroundChanged.Add(this, &BackgroundChoice::ShowMark);
    ShowMark();
}

void BackgroundChoice::Choose() const
{
    BackgroundManager::Instance()->SetBackground(_backgroundIndex);
}

void BackgroundChoice::ShowMark()
{
    const auto backgrounds = BackgroundManager::Instance();
    // Compares by address, not by content.
    _chosenMark->SetActive(&backgrounds->GetCurrentBackground() == &backgrounds->GetBackgroundById(_backgroundIndex));
}
