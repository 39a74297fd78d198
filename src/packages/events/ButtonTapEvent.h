#pragma once

#include "packages/events/EventManager.h"

namespace Fennrook
{
/// Sends an event at every click of the button on its object.
class ButtonTapEvent : public Component
{
public:
    struct FirebaseParameter
    {
        std::string paramName;
        std::string paramValue;
    };

    // Set by the scene.
    std::string eventName = "button_tap";
    /// Read once, at the start.
    std::vector<FirebaseParameter> parameters{{"button_name", ""}, {"button_screen_name", ""}};

private:
    void Start() override;
    void Send() const;

    std::vector<EventManager::Parameter> _parameters;
};
} // namespace Fennrook
