#pragma once

#include "ui/Button.h"

class Toggle;

/// Keeps exactly one of its toggles on: switching one on switches the others off, and a tap cannot switch it off.
class ToggleGroup : public Component
{
public:
    void Add(Toggle& toggle);

private:
    friend class Toggle;

    std::vector<Ref<Toggle>> _toggles;
};

/// A button that flips between on and off.
class Toggle : public Button
{
public:
    explicit Toggle(bool on = false) : _on(on) {}

    bool IsOn() const { return _on; }
    /// Raises onValueChanged when that is a change, after the changes of the group's other toggles.
    void SetOn(bool on);

    Event<bool> onValueChanged;

    /// Each is active in its own state alone. Both are optional.
    Ref<GameObject> onLook;
    Ref<GameObject> offLook;

private:
    friend class ToggleGroup;

    void Awake() override { ShowState(); }
    void OnPointerClick() override;
    void ShowState();

    Ref<ToggleGroup> _group;
    bool _on;
};
