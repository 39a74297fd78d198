#pragma once

#include "engine/Component.h"

namespace Fennrook
{
/// Reports that the application stopped responding, with the count over all runs.
class OnANREventSender : public Component
{
public:
    void OnANRDetected(int anrCount) const;
};

/// Reports the first low-memory notice of its life.
class OnLowMemoryEventSender : public Component
{
    void OnLowMemory() override;

    bool m_hasLowMemoryWarning = false;
};

/// Reports the loss of the network, to the analytics service alone.
class NetworkDisconnectionEventSender : public Component
{
public:
    void OnConnectionLost() const;
};
} // namespace Fennrook
