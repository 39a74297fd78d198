#pragma once

#include "packages/foundation/InitializableSystem.h"

#include <string_view>

namespace Fennrook
{
struct CollapsibleBannerConfiguration
{
    /// Anything but 1 passes every request straight on to the ads manager.
    int Enabled = 1;
    /// The new game, counted from 1, at which collapsibles begin.
    int StartingGame = 2;
    /// From then on one new game in this many gets one.
    int Frequency = 2;
    /// Of real time, for which a collapsible stays visible in one game.
    int MaxSecondsInGame = 30;

    void RemoveNegatives();

    bool operator==(const CollapsibleBannerConfiguration&) const = default;
};

/// Stands between the game and the ads manager, and decides game by game whether the banner is a collapsible one and
/// for how long. It never reports a pass or a failure.
class CollapsibleBannerManager : public SingletonInitializableSystem<CollapsibleBannerManager>
{
public:
    using OnCollapsibleBannerChangedFn = Event<bool>;

    static constexpr std::string_view CURRENT_GAME = "878_iji843uu/(-,eo9o99ej-";

    bool IsEnabled() const { return _collapsibleBannerConfig.Enabled == 1; }
    bool isCollapsibleBannerVisible() const { return _collapsibleBannerVisible; }
    void SetCollapsibleBannerCofiguration(const CollapsibleBannerConfiguration& config)
    {
        _collapsibleBannerConfig = config;
    }

    /// `newGame` is false when the banner comes back within a game.
    void ShowBanner(bool isCollapsible, bool newGame);
    /// Hidden time does not count towards a collapsible's limit.
    void HideBanner();
    void DestroyBanner();

    /// Raised with whether a collapsible is visible now, also when that has not changed.
    OnCollapsibleBannerChangedFn OnCollapsibleBannerChangedVisibility;

    // Set by the scene.
    bool _printLog = false;
    /// Switches the decisions off, so that whoever asks for a collapsible gets one.
    bool DEBUG_forceCollapsibleAlways = false;

private:
    enum class Stage
    {
        NoCollapsibles = 0,
        Collapsibles = 1,
    };

    enum class CollapsibleAction
    {
        Start = 0,
        Stop = 1,
        Pause = 2,
        Resume = 3,
    };

    void Start() override;
    void Initialize() override;

    // Each counts the new game, and answers whether it gets a collapsible.
    bool CountTowardsStartingGame();
    bool CountDownToCollapsible(bool isCollapsible);

    void SetCollapsiblesStage();
    void RestartCountdown();
    void SetCollapsible(CollapsibleAction action);
    Routine CountVisibleTime(bool resume);
    void OnMaxCollapsibleBannerShowTimeReached();
    void Trace(const std::string& text) const;

    CollapsibleBannerConfiguration _collapsibleBannerConfig;
    Stage _stage = Stage::NoCollapsibles;
    int _currentGame = 0;
    int _gamesToCollapsible = 0;
    int _elapsedTime = 0;
    RoutineHandle _visibleTime;
    /// One was started in this game and has not been stopped.
    bool _collapsibleBannerEnabled = false;
    bool _collapsibleBannerVisible = false;
};
} // namespace Fennrook
