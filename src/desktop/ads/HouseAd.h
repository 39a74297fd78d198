#pragma once

#include "desktop/services/Continuations.h"
#include "engine/GameObject.h"

namespace Desktop
{
/// What the house ads of both SDKs share: their numbering, the order of the tips and the queue of callbacks.
class HouseAds
{
public:
    explicit HouseAds(Continuations& continuations) : _continuations(continuations) {}

    /// Runs `call` before the next frame.
    void Post(std::function<void()> call) { _continuations.Post(std::move(call)); }
    /// "house-1", "house-2" and so on.
    std::string NextId() { return "house-" + std::to_string(++_ads); }
    /// Takes nothing from the game's random numbers, so that an ad does not change a run.
    std::size_t NextTip();

private:
    Continuations& _continuations;
    int _ads = 0;
    std::size_t _tips = 0;
};

/// One house ad, from its load to its end. It is drawn over whatever scene there is and always loads.
class HouseAd : public Tracked
{
public:
    enum class Kind
    {
        Banner,
        CollapsibleBanner,
        Cover,
        RewardedCover,
    };

    /// Each comes at most once, in this order, in a later frame than its cause, and not after Destroy. It may release
    /// the ad.
    struct Listener
    {
        std::function<void()> loaded = [] {};
        std::function<void()> displayed = [] {};
        std::function<void()> rewarded = [] {};
        std::function<void()> closed = [] {};
    };

    explicit HouseAd(HouseAds& house) : _house(house), _id(house.NextId()) {}
    ~HouseAd() { Destroy(); }

    const std::string& Id() const { return _id; }
    void Listen(Listener listener) { _listener = std::move(listener); }

    void Load(Kind kind);
    /// Loaded, and neither shown nor destroyed.
    bool IsReady() const { return _state == State::Ready; }
    bool IsDestroyed() const { return _state == State::Destroyed; }

    /// One that is still loading appears when it has loaded. A cover shows once; a banner comes back after Hide.
    void Show();
    void Hide();
    void Destroy();

private:
    enum class State
    {
        Loading,
        Ready,
        Displayed,
        Destroyed,
    };

    void OnLoaded();
    void Display();
    void Build(GameObject& object);
    void Tell(std::function<void()> Listener::*event);

    HouseAds& _house;
    std::string _id;
    Kind _kind = Kind::Banner;
    State _state = State::Loading;
    bool _wanted = false;
    Listener _listener;
    Ref<GameObject> _view;
};
} // namespace Desktop
