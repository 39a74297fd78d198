#pragma once

#include "desktop/services/Continuations.h"
#include "platform/Consent.h"
#include "platform/Device.h"
#include "platform/Settings.h"

namespace Desktop
{
/// The desktop's consent service. Where the locale's country is in the EEA or is the UK it asks with a dialog, and
/// keeps the answer in the settings store. A refusal is as final as an agreement, and house ads may follow either.
class HouseConsent final : public Platform::Consent
{
public:
    /// 1 for accepted, 0 for declined.
    static constexpr std::string_view ANSWER_KEY = "ConsentAccepted";

    HouseConsent(const Platform::Device& device, Platform::Settings& settings, Continuations& continuations);

    void Update(bool underAgeOfConsent, std::function<void(const MaybeError&)> done) override;
    Status GetStatus() const override;
    PrivacyOptions GetPrivacyOptionsRequirement() const override { return _privacyOptions; }
    bool CanRequestAds() const override;
    void LoadForm(std::function<void(std::shared_ptr<Form>, const MaybeError&)> done) override;

private:
    class DialogForm;

    std::optional<bool> StoredAnswer() const;
    void Ask(std::function<void(const MaybeError&)> dismissed);

    const Platform::Device& _device;
    Platform::Settings& _settings;
    Continuations& _continuations;
    PrivacyOptions _privacyOptions = PrivacyOptions::Unknown;
};
} // namespace Desktop
