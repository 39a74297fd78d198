/*
 * Takes a house ad from loading to its end. Load posts OnLoaded to the shared queue; Show displays
 * an ad that is ready, or leaves a wish that OnLoaded fulfils. Later events go to the listener
 * through the same queue.
 */
#include "desktop/ads/HouseAd.h"

#include "desktop/ads/HouseAdLooks.h"
#include "engine/Time.h"

namespace Desktop
{
// Zero stands for "not begun". The first number is the minutes since 1970, and each call adds one;
// the looks reduce it to an index.
std::size_t HouseAds::NextTip()
{
    // Beginning by the clock, so that not every run opens with the same tip.
    if (_tips == 0)
        _tips = static_cast<std::size_t>(
            std::chrono::floor<std::chrono::minutes>(Time::UtcNow()).time_since_epoch().count());
    return _tips++;
}

void HouseAd::Load(Kind kind)
{
    _kind = kind;
    _house.Post(Bind(this, &HouseAd::OnLoaded));
}

void HouseAd::OnLoaded()
{
    // Destroy may have come between the post and this call, and the ad must not turn ready again.
    if (_state != State::Loading)
        return;
    _state = State::Ready;
    // Display only posts its event, so the listener still hears of the load first.
    if (_wanted)
        Display();
    // A copy, since the listener may release this ad.
    std::function(_listener.loaded)();
}

void HouseAd::Show()
{
    // A displayed ad is no longer ready, so a second Show only switches its view back on.
    _wanted = true;
    if (IsReady())
        Display();
    else if (_view)
        _view->SetActive(true);
}

void HouseAd::Hide()
{
    _wanted = false;
    if (_view)
        _view->SetActive(false);
}

void HouseAd::Destroy()
{
    // The destructor calls this again after an explicit Destroy; by then the view is already
    // cleared.
    _state = State::Destroyed;
    if (_view)
        std::exchange(_view, nullptr)->Destroy();
}

void HouseAd::Display()
{
    _state = State::Displayed;
    _view = Instantiate("HouseAd", SceneRoot(), [this](GameObject& object) { Build(object); });
    _view->KeepAcrossScenes();
    Tell(&Listener::displayed);
}

void HouseAd::Build(GameObject& object)
{
    if (_kind == Kind::Banner || _kind == Kind::CollapsibleBanner)
    {
        BuildHouseBanner(object, _house.NextTip(), _kind == Kind::CollapsibleBanner);
        return;
    }

    HouseAdCover& cover = BuildHouseCover(object, _house.NextTip(), _kind == Kind::RewardedCover);
    cover.onRewarded.Add(this, [this] { Tell(&Listener::rewarded); });
    cover.onClosed.Add(this, [this] { Tell(&Listener::closed); });
}

void HouseAd::Tell(std::function<void()> Listener::*event)
{
    _house.Post(Bind(this, [this, event] {
        // Asked when the queue runs, not when the event is posted, so an ad destroyed in between
        // stays silent.
        if (!IsDestroyed())
            std::function(_listener.*event)();
    }));
}
} // namespace Desktop
