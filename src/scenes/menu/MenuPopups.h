#pragma once

class GameObject;
class PopUpDailyGameMode;
class PopUpDailyLogin;
class PopUpExit;
class PopupSettings;

/// The popups that only the menu has. Each is made closed.
namespace Scenes
{
PopupSettings& AddSettingsPopup(GameObject& parent);
PopUpDailyLogin& AddDailyLoginPopup(GameObject& parent);
PopUpDailyGameMode& AddDailyPuzzlePopup(GameObject& parent);
PopUpExit& AddExitPopup(GameObject& parent);
} // namespace Scenes
