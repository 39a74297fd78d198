#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace Platform
{
class Consent;

/// The AdMob SDK. Its callbacks may come on any thread, and never from inside the call that caused them.
class AdMob
{
public:
    enum class Format
    {
        Banner,
        Interstitial,
        Rewarded,
        RewardedInterstitial,
        AppOpen,
    };

    enum class Position
    {
        Top = 0,
        Bottom = 1,
        TopLeft = 2,
        TopRight = 3,
        BottomLeft = 4,
        BottomRight = 5,
        Center = 6,
    };

    enum class Size
    {
        /// 50 density-independent pixels high.
        Banner,
        /// 90 high.
        Leaderboard,
        /// Anchored, and as wide as the screen in its present orientation.
        AdaptiveFullWidth,
    };

    /// A tag without a value is left unspecified.
    struct RequestConfiguration
    {
        std::optional<bool> childDirected;
        std::optional<bool> underAgeOfConsent;
        std::string maxAdContentRating;
    };

    struct Request
    {
        std::map<std::string, std::string> extras;
    };

    struct ResponseInfo
    {
        std::string responseId;
        std::string mediationAdapterClassName;
    };

    struct AdValue
    {
        std::int64_t micros = 0;
        std::string currencyCode;
    };

    struct Reward
    {
        std::string type;
        double amount = 0;
    };

    struct AdEvents
    {
        /// These two come from banners only.
        std::function<void()> loaded = [] {};
        std::function<void(const std::string& error)> loadFailed = [](const std::string&) {};
        /// Of full-screen content.
        std::function<void()> opened = [] {};
        std::function<void(const std::string& error)> failedToShow = [](const std::string&) {};
        std::function<void()> closed = [] {};
        std::function<void()> impressionRecorded = [] {};
        std::function<void()> clicked = [] {};
        std::function<void(const AdValue&)> paid = [](const AdValue&) {};
    };

    /// An ad that has been destroyed or released makes no more callbacks.
    class Ad
    {
    public:
        virtual ~Ad() = default;

        virtual void Subscribe(AdEvents events) = 0;
        virtual ResponseInfo GetResponseInfo() const = 0;
        virtual void Destroy() = 0;
    };

    class BannerView : public Ad
    {
    public:
        virtual void Load(const Request& request) = 0;
        /// A view that is still loading appears when it has loaded.
        virtual void Show() = 0;
        virtual void Hide() = 0;
        virtual bool IsDestroyed() const = 0;
    };

    class FullScreenAd : public Ad
    {
    public:
        /// False once it has been shown or destroyed.
        virtual bool CanShow() const = 0;
        /// The two rewarded formats need the callback; the others take none.
        virtual void Show(std::function<void(const Reward&)> earnedReward) = 0;
    };

    /// Given the ad, or none and the error's message.
    using LoadResult = std::function<void(std::shared_ptr<FullScreenAd> ad, const std::string& error)>;

    virtual ~AdMob() = default;

    virtual std::string GetVersion() const = 0;
    /// The unit that the network publishes for trying a format out.
    virtual std::string GetTestUnitId(Format format) const = 0;

    virtual void SetIosAppPauseOnBackground(bool pause) = 0;
    virtual void SetRequestConfiguration(const RequestConfiguration& configuration) = 0;
    virtual void Initialize(std::function<void(bool succeeded)> done) = 0;

    virtual std::shared_ptr<BannerView> CreateBanner(const std::string& unitId, Size size, Position position) = 0;
    virtual void LoadFullScreen(Format format, const std::string& unitId, const Request& request, LoadResult done) = 0;

    /// The dispatcher: runs `action` on the main thread in the next frame. Call it from wherever a callback came.
    virtual void RunOnMainThread(std::function<void()> action) = 0;

    virtual Consent& GetConsent() = 0;
};
} // namespace Platform
