#pragma once

#include "engine/Event.h"
#include "engine/GameObject.h"

namespace Fennrook
{
/// A cover for the wait for an app-open ad. Left to itself it keeps the cover hidden, and at its start stops the app
/// and lets it go on at once.
class AppOpenAdLoading : public Component
{
public:
    /// Shows the cover until an app-open ad has been shown and closed, or none has come in time; then raises m_InitApp.
    void CoverUntilAdIsOver();

    // Set by the scene.
    Ref<GameObject> m_cover;
    /// Of game time.
    float m_maxTimeInSeconds = 2;
    Event<> m_StopApp;
    Event<> m_InitApp;

private:
    void Awake() override { m_cover->SetActive(false); }
    void Start() override;
    Routine Cover();

    RoutineHandle _covering;
};
} // namespace Fennrook
