/*
 * Wires the quit and close buttons, and opens the exit popup on Escape.
 */
#include "packages/popups/ExitPanel.h"

#include "engine/Application.h"
#include "engine/Input.h"
#include "packages/popups/PopupManager.h"

namespace Fennrook
{
void ExitPanel::Awake()
{
    exitButton->onClick.Add(this, &Application::Quit);
    for (const Ref<Button>& button : closeButtons)
        button->onClick.Add(_popup.Get(), &Popup::Close);
}

void ExitPanel::Update()
{
    // Tests the state of the previous frame, so the press that closes the last popup does not also
    // open this one.
    if (prevFrameWithPopupsClosed && Input::KeyDown(Key::Escape))
        _popup->Open();
    prevFrameWithPopupsClosed = PopupManager::Instance()->openPopupCount() == 0;
}
} // namespace Fennrook
