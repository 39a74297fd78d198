#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Platform
{
/// The consent service that comes with AdMob. Each callback is called once, on the main thread, never from inside its
/// request.
class Consent
{
public:
    enum class Status
    {
        Unknown = 0,
        NotRequired = 1,
        Required = 2,
        Obtained = 3,
    };

    /// Whether the player must be offered a way to change their answer.
    enum class PrivacyOptions
    {
        Unknown = 0,
        NotRequired = 1,
        Required = 2,
    };

    struct FormError
    {
        int code = 0;
        std::string message;
    };

    using MaybeError = std::optional<FormError>;

    /// It can be shown any number of times, and released from inside its callback.
    class Form
    {
    public:
        virtual ~Form() = default;

        virtual void Show(std::function<void(const MaybeError&)> dismissed) = 0;
    };

    virtual ~Consent() = default;

    virtual void Update(bool underAgeOfConsent, std::function<void(const MaybeError&)> done) = 0;
    virtual Status GetStatus() const = 0;
    virtual PrivacyOptions GetPrivacyOptionsRequirement() const = 0;
    virtual bool CanRequestAds() const = 0;
    /// Gives a form or an error.
    virtual void LoadForm(std::function<void(std::shared_ptr<Form>, const MaybeError&)> done) = 0;
};
} // namespace Platform
