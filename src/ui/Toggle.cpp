/*
 * Switches toggles and shows the look that matches, enforcing the group at the moment of
 * switching.
 */
#include "ui/Toggle.h"

void ToggleGroup::Add(Toggle& toggle)
{
    toggle._group = this;
    _toggles.emplace_back(toggle);
}

void Toggle::SetOn(bool on)
{
    if (std::exchange(_on, on) == on)
        return;
    // Only switching on reaches into the group, so the nested SetOn(false) calls go no further.
    if (on && _group)
        for (const Ref<Toggle>& other : _group->_toggles)
            if (other && other != this)
                other->SetOn(false);
    ShowState();
    onValueChanged.Raise(on);
}

void Toggle::OnPointerClick()
{
    Button::OnPointerClick();
    SetOn(!_on || _group);
}

void Toggle::ShowState()
{
    if (onLook)
        onLook->SetActive(_on);
    if (offLook)
        offLook->SetActive(!_on);
}
