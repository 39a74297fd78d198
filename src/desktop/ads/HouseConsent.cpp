/*
 * Decides from the device's country whether consent must be asked for, and derives the status from
 * that and the stored answer. Update has to run first: until then the status is Unknown and no ads
 * may be requested. The form's Show leads to Ask, which opens the dialog and stores what the
 * player chose. Results reach the caller through posted continuations.
 */
#include "desktop/ads/HouseConsent.h"

#include "desktop/ads/ConsentDialog.h"

#include <algorithm>

namespace Desktop
{
namespace
{
constexpr std::string_view EEA_AND_UK[] = {"AT", "BE", "BG", "CY", "CZ", "DE", "DK", "EE", "ES", "FI", "FR",
                                           "GB", "GR", "HR", "HU", "IE", "IS", "IT", "LI", "LT", "LU", "LV",
                                           "MT", "NL", "NO", "PL", "PT", "RO", "SE", "SI", "SK"};
}

class HouseConsent::DialogForm final : public Form
{
public:
    explicit DialogForm(HouseConsent& service) : _service(service) {}

    void Show(std::function<void(const MaybeError&)> dismissed) override { _service.Ask(std::move(dismissed)); }

private:
    // The form only refers to the service, so the service must outlive it.
    HouseConsent& _service;
};

HouseConsent::HouseConsent(const Platform::Device& device, Platform::Settings& settings, Continuations& continuations)
    : _device(device), _settings(settings), _continuations(continuations)
{
}

void HouseConsent::Update(bool /*underAgeOfConsent*/, std::function<void(const MaybeError&)> done)
{
    // Codes are compared exactly: "DE" makes the options Required, "US" makes them NotRequired.
    const bool applies = std::ranges::count(EEA_AND_UK, _device.GetCountryCode().value_or("")) > 0;
    _privacyOptions = applies ? PrivacyOptions::Required : PrivacyOptions::NotRequired;
    _continuations.Post([done = std::move(done)] { done(std::nullopt); });
}

HouseConsent::Status HouseConsent::GetStatus() const
{
    if (_privacyOptions == PrivacyOptions::Unknown)
        return Status::Unknown;
    if (_privacyOptions == PrivacyOptions::NotRequired)
        return Status::NotRequired;
    // A stored 0 gives Obtained as well, so a player who declined is not asked again and
    // CanRequestAds still returns true.
    return StoredAnswer().has_value() ? Status::Obtained : Status::Required;
}

bool HouseConsent::CanRequestAds() const
{
    return GetStatus() == Status::NotRequired || GetStatus() == Status::Obtained;
}

void HouseConsent::LoadForm(std::function<void(std::shared_ptr<Form>, const MaybeError&)> done)
{
    _continuations.Post([this, done = std::move(done)] { done(std::make_shared<DialogForm>(*this), std::nullopt); });
}

std::optional<bool> HouseConsent::StoredAnswer() const
{
    const int stored = _settings.GetInt(ANSWER_KEY, -1);
    // The default of -1, or a stray value such as 2, counts as no answer.
    return stored == 0 || stored == 1 ? std::optional(stored == 1) : std::nullopt;
}

void HouseConsent::Ask(std::function<void(const MaybeError&)> dismissed)
{
    ConsentDialog::Open(StoredAnswer(), [this, dismissed = std::move(dismissed)](bool accepted) {
        _settings.SetInt(ANSWER_KEY, accepted ? 1 : 0);
        // Stored before dismissed is posted, so a callback that asks for the status sees the new
        // answer.
        _settings.Save();
        _continuations.Post([dismissed] { dismissed(std::nullopt); });
    });
}
} // namespace Desktop
