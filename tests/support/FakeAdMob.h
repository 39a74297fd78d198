#pragma once

#include "platform/AdMob.h"
#include "platform/Consent.h"
#include "support/Later.h"

namespace Fake
{
/// By default no consent is needed. A form that is shown stays up until the test dismisses it.
struct Consent : Platform::Consent
{
    explicit Consent(Later& queue) : later(queue) {}
    void Update(bool underAgeOfConsent, std::function<void(const MaybeError&)> done) override;
    Status GetStatus() const override { return status; }
    PrivacyOptions GetPrivacyOptionsRequirement() const override { return privacyOptions; }
    bool CanRequestAds() const override { return status == Status::NotRequired || status == Status::Obtained; }
    void LoadForm(std::function<void(std::shared_ptr<Form>, const MaybeError&)> done) override;

    /// Puts the player under GDPR.
    void Require(Status soFar = Status::Required);
    bool IsFormUp() const { return static_cast<bool>(onDismissed); }
    void Dismiss(Status outcome, const MaybeError& error = {});

    Later& later;
    Status status = Status::NotRequired;
    PrivacyOptions privacyOptions = PrivacyOptions::NotRequired;
    MaybeError updateError;
    MaybeError loadError;
    /// The under-age tag of each.
    std::vector<bool> updates;
    int formLoads = 0;
    std::function<void(const MaybeError&)> onDismissed;
};

/// By default it starts, every load succeeds, and a full-screen ad that is shown is watched to its end and closed.
struct AdMob : Platform::AdMob
{
    /// What is known of one ad, also after its release. A test raises its events by hand.
    struct Record
    {
        Format format;
        std::string unitId;
        Request request;
        Size size{};
        Position position{};
        std::string responseId;
        AdEvents events;
        std::function<void(const Reward&)> earnedReward;
        /// Of a banner, until it is hidden.
        bool shown = false;
        bool destroyed = false;
        bool released = false;
    };

    explicit AdMob(Later& queue) : later(queue) {}
    std::string GetVersion() const override { return "9.9"; }
    std::string GetTestUnitId(Format format) const override;
    void SetIosAppPauseOnBackground(bool) override {}
    void SetRequestConfiguration(const RequestConfiguration& given) override { configuration = given; }
    void Initialize(std::function<void(bool)> done) override;
    std::shared_ptr<BannerView> CreateBanner(const std::string& unitId, Size size, Position position) override;
    void LoadFullScreen(Format format, const std::string& unitId, const Request& request, LoadResult done) override;
    void RunOnMainThread(std::function<void()> action) override { later.push_back(std::move(action)); }
    Platform::Consent& GetConsent() override { return consent; }

    int Count(Format format) const;
    /// Throws when no ad of the format has been asked for.
    Record& Last(Format format) const;

    Later& later;
    Consent consent{later};
    /// Without one the start never ends.
    std::optional<bool> startSucceeds = true;
    /// Every load fails with it.
    std::optional<std::string> loadError;
    bool playsOut = true;
    /// Set when the adapter starts the SDK.
    std::optional<RequestConfiguration> configuration;
    std::vector<std::shared_ptr<Record>> ads;
};
} // namespace Fake
