#pragma once

#include "engine/Event.h"
#include "packages/foundation/Singleton.h"

#include <string>

class Button;

namespace Fennrook
{
/// The game's half of the tracker of ANRs, the times that the application is not responding. The Android class of the
/// same name detects them; this one starts it and keeps the count over all runs.
class SystemControlFNK : public Singleton<SystemControlFNK>
{
public:
    bool HadANR() const { return m_anrCount > 0; }

    /// Starts the Android side again, for a button that can be pressed once.
    void InitSystemControlFNK(Button& button);
    /// Has the Android side bring an ANR about, to try the tracker out.
    void CreateANR();

    /// The Android side calls these two by name.
    void ANRDetected(const std::string& info);
    void DebugFromJava(const std::string& text) const;

    // Set by the scene.
    /// Raised with the new count, once that is saved.
    Event<int> OnANRDetected;

private:
    void Awake() override;
    void Receive(const std::string& method, const std::string& text);

    int m_anrCount = 0;
};
} // namespace Fennrook
