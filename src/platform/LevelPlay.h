#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Platform
{
/// The LevelPlay mediation SDK. Its callbacks come on the main thread, and never from inside the call that caused them.
/// A text or an amount that it does not report is empty or 0.
class LevelPlay
{
public:
    enum class Size
    {
        Banner,
        Large,
        MediumRectangle,
        /// As wide as the screen.
        Adaptive,
    };

    enum class Position
    {
        TopCenter,
        BottomCenter,
    };

    struct Reward
    {
        std::string name;
        int amount = 0;
    };

    struct ImpressionData
    {
        /// In US dollars.
        double revenue = 0;
        std::string precision;
        std::string adNetwork;
        std::string adFormat;
        std::string instanceId;
        std::string instanceName;
        std::string auctionId;
        std::string placement;
    };

    struct Events
    {
        std::function<void()> initSucceeded = [] {};
        std::function<void(const std::string& error)> initFailed = [](const std::string&) {};
        std::function<void(const std::optional<ImpressionData>&)> impression = [](const auto&) {};
    };

    struct AdEvents
    {
        /// Given the ad's unit id.
        using Handler = std::function<void(const std::string& unitId)>;
        static constexpr auto IGNORE = [](const auto&...) {};

        Handler loaded = IGNORE;
        std::function<void(const std::string& error)> loadFailed = IGNORE;
        Handler displayed = IGNORE;
        std::function<void(const std::string& unitId, const std::string& error)> displayFailed = IGNORE;
        Handler clicked = IGNORE;
        /// From banners only.
        Handler leftApplication = IGNORE;
        /// From full-screen ads only.
        Handler closed = IGNORE;
        std::function<void(const std::string& unitId, const Reward&)> rewarded = IGNORE;
    };

    /// Releasing an ad destroys it, and it makes no more callbacks. That may be done from inside one of them.
    class Ad
    {
    public:
        virtual ~Ad() = default;

        /// In place of the earlier handlers.
        virtual void Subscribe(AdEvents events) = 0;
        virtual void Load() = 0;
        virtual void Show() = 0;
    };

    class BannerAd : public Ad
    {
    public:
        virtual void Hide() = 0;
    };

    class FullScreenAd : public Ad
    {
    public:
        /// Loaded, and not shown yet.
        virtual bool IsReady() const = 0;
    };

    virtual ~LevelPlay() = default;

    virtual std::string GetPluginVersion() const = 0;

    virtual void SetMetaData(const std::string& key, const std::string& value) = 0;
    /// In place of the earlier handlers.
    virtual void Subscribe(Events events) = 0;
    virtual void ValidateIntegration() = 0;
    virtual void Init(const std::string& appKey) = 0;
    virtual void SetPauseGame(bool paused) = 0;

    virtual std::unique_ptr<BannerAd> CreateBanner(const std::string& unitId, Size size, Position position) = 0;
    virtual std::unique_ptr<FullScreenAd> CreateInterstitial(const std::string& unitId) = 0;
    virtual std::unique_ptr<FullScreenAd> CreateRewarded(const std::string& unitId) = 0;
};
} // namespace Platform
