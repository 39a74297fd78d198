#pragma once

#include "desktop/services/Continuations.h"
#include "desktop/services/EventFile.h"
#include "platform/Attribution.h"

namespace Desktop
{
/// Analytics that is always available and goes no further than the event file. A consent is the event "set_consent".
class RecordedAnalytics final : public Platform::Analytics
{
public:
    RecordedAnalytics(EventFile& events, Continuations& continuations);

    void CheckAndFixDependencies(std::function<void(const DependencyStatus&)> done) override;
    void SetConsent(ConsentType type, bool granted) override;
    void LogEvent(const std::string& name, const Platform::EventParameters& parameters) override;

private:
    EventFile& _events;
    Continuations& _continuations;
};

/// Attribution that is ready once started. Every call is a line of the event file.
class RecordedAttribution final : public Platform::Attribution
{
public:
    explicit RecordedAttribution(EventFile& events) : _events(events) {}

    void SetGlobalProperty(const std::string& key, const std::string& value) override;
    void Start() override;
    bool IsReady() const override { return _started; }
    void SendEvent(const std::string& name, const Platform::EventParameters& parameters) override;
    void ReportAdRevenue(const AdRevenue& revenue) override;
    void LimitDataSharing(bool limited) override;
    void TrackingOptIn() override;

private:
    EventFile& _events;
    bool _started = false;
};

/// The second analytics SDK. Every call is a line of the event file.
class RecordedEngagement final : public Platform::Engagement
{
public:
    explicit RecordedEngagement(EventFile& events) : _events(events) {}

    void Initialize() override { _events.Record("engagement", "initialize"); }
    void EnablePushNotifications() override { _events.Record("engagement", "enable_push_notifications"); }

private:
    EventFile& _events;
};
} // namespace Desktop
