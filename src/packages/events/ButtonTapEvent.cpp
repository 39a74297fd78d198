/*
 * Converts the scene's text pairs into event parameters at the start and sends them at each click.
 */
#include "packages/events/ButtonTapEvent.h"

#include "ui/Button.h"

namespace Fennrook
{
void ButtonTapEvent::Start()
{
    for (const auto& [paramName, paramValue] : parameters)
        _parameters.emplace_back(paramName, paramValue);
    if (auto* button = Object().Get<Button>())
        button->onClick.Add(this, &ButtonTapEvent::Send);
}

void ButtonTapEvent::Send() const
{
    // The name is read anew at each click. Without an EventManager the click sends nothing.
    if (const auto events = EventManager::Instance())
        events->Send(eventName, _parameters);
}
} // namespace Fennrook
