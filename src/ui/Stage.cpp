/*
 * Flattens the object tree into a list of graphics with their resolved state, and uses that one
 * list for hit tests, visibility checks and painting. Flatten redoes it only when the world's
 * revision has changed, so whoever asks first pays for the others. Painting walks the list from
 * back to front, hit testing from front to back.
 */
#include "ui/Stage.h"

#include "engine/Guard.h"
#include "engine/Runtime.h"
#include "ui/Graphic.h"
#include "ui/paint/Painter.h"

#include <algorithm>
#include <cmath>
#include <ranges>

namespace
{
// At this alpha a channel reaches just under half a step of 255, which rounds to nothing.
constexpr float FAINTEST = 1.0f / 512;
constexpr float SMALLEST_SCALE = 1e-3f;

template <class Handler>
Handler* NearestEnabled(const GameObject* object)
{
    // The search starts at the object itself, and a disabled handler is passed over rather than
    // ending it.
    for (; object; object = object->Parent())
        if (Handler* handler = object->Get<Handler>(); handler && handler->IsActiveAndEnabled())
            return handler;
    return nullptr;
}

bool Shows(const Presentation::Item& item)
{
    return item.state.alpha * item.graphic->GetAlpha() > FAINTEST;
}
} // namespace

Stage::Stage(Runtime& runtime, Platform::Textures& textures) : _runtime(runtime), _textures(textures), _cache(textures)
{
    _runtime.input.SetPointerRouter(
        [this](const PointerEvent& event) { _router.Route(event, TargetAt(event.position)); });
}

Stage::~Stage()
{
    // The router holds a lambda that captured this stage, so it must not outlive it.
    _runtime.input.SetPointerRouter({});
}

bool Stage::Paint()
{
    // The exchange records the revision even when nothing is painted. An animation keeps painting
    // going in an unchanged world, until a pass finds everything at rest.
    if (std::exchange(_paintedRevision, _runtime.world.Revision()) == _runtime.world.Revision() && !_animating)
        return false;

    Flatten();
    // The last list is kept for the comparison below, and PaintItems refills the older one.
    std::swap(_list, _previousList);
    PaintItems();
    if (_cache->HasOverflowed())
    {
        // Most of a full atlas is left over from earlier screens, so this one will usually fit a cleared one.
        _cache->ClearAtlas();
        PaintItems();
    }
    // EndFrame stands first so that it runs on every painted frame, whatever the comparison would
    // say.
    return _cache->EndFrame() || _list != _previousList;
}

void Stage::ReloadTextures()
{
    _cache.emplace(_textures);
    // Without this, Paint would return early for an unchanged world and keep a list that refers to
    // the old textures.
    _runtime.world.Invalidate();
}

Rect Stage::ScreenRect(const GameObject& object) const
{
    return _runtime.WorldToScreen().Apply(object.WorldRect());
}

bool Stage::IsVisible(const Graphic& graphic)
{
    Flatten();
    const auto item = std::ranges::find(_presentation.items, &graphic, &Presentation::Item::graphic);
    if (item == _presentation.items.end() || !Shows(*item))
        return false;
    const Vec2 seen = item->state.clip.Intersection(item->state.toScreen.Apply(item->state.rect)).Size();
    return seen.x >= 1 && seen.y >= 1;
}

bool Stage::IsTappable(const GameObject& object)
{
    if (!object.Get<PointerHandler>())
        return false;
    const PointerHandler* handler = TargetAt(ScreenRect(object).Centre()).handler;
    return handler && &handler->Object() == &object && handler->AcceptsPress();
}

PointerTarget Stage::TargetAt(Vec2 position)
{
    Flatten();
    for (const Presentation::Item* item : std::views::reverse(_sorted))
    {
        const auto& [graphic, state] = *item;
        if (!graphic->IsRaycastTarget() || !state.blocksRaycasts || !state.receivesInput ||
            !state.clip.Contains(position) || !graphic->IsHit(state.toScreen.Inverse().Apply(position), state.rect))
            continue;
        // A graphic that is not interactable still stops the touch, so nothing behind it is
        // reached.
        if (!state.interactable)
            return {.hit = true};
        // The two handlers are looked up separately, so a press can go to a button while a drag
        // goes to an ancestor of it.
        return {NearestEnabled<PointerHandler>(&graphic->Object()), NearestEnabled<DragHandler>(&graphic->Object()),
                true};
    }
    return {};
}

void Stage::Flatten()
{
    if (std::exchange(_flattenedRevision, _runtime.world.Revision()) == _runtime.world.Revision())
        return;

    const Affine& toScreen = _runtime.WorldToScreen();
    _presentation.items.clear();
    // The clip is the whole screen, taking the world's origin to be at its middle: an origin at
    // (540, 960) gives 1080 by 1920 pixels.
    Collect(_runtime.world.Root(), {.toScreen = toScreen, .clip = {Vec2{0}, toScreen.origin * 2.0f}});

    _sorted.clear();
    for (const Presentation::Item& item : _presentation.items)
        _sorted.push_back(&item);
    // Among equal sorting orders the address decides, so what was collected later lies in front.
    const auto depth = [](const Presentation::Item* item) { return std::pair(item->state.sortingOrder, item); };
    if (!std::ranges::is_sorted(_sorted, {}, depth))
        std::ranges::sort(_sorted, {}, depth);
}

void Stage::Collect(const GameObject& object, const Presentation::State& parent)
{
    const RectTransform& transform = object.Transform();
    // The negated comparison also drops an object whose scale is NaN, and its children with it.
    if (!object.IsActive() || !(transform.scale > SMALLEST_SCALE))
        return;

    _presentation.state = parent;
    _presentation.state.toScreen = parent.toScreen * transform.ToParent(parent.rect);
    _presentation.state.rect = transform.LocalRect(parent.rect);

    // A graphic is governed by all its object's components, also by those that were added after it.
    const std::size_t first = _presentation.items.size();
    for (const auto& component : object.Components())
        component->Present(_presentation);
    // This copy is needed because the recursion below overwrites the shared _presentation.state.
    const Presentation::State state = _presentation.state;
    for (std::size_t i = first; i < _presentation.items.size(); ++i)
        _presentation.items[i].state = state;

    for (const auto& child : object.Children())
        Collect(*child, state);
}

void Stage::PaintItems()
{
    _list.vertices.clear();
    _list.indices.clear();
    _list.batches.clear();

    Painter painter(_list, *_cache);
    const float screenDensity = _runtime.WorldToScreen().Scale();
    for (const Presentation::Item* item : _sorted)
    {
        if (!Shows(*item))
            continue;
        Graphic& graphic = *item->graphic;
        const Presentation::State& state = item->state;

        // What is growing or shrinking borrows the pixels of its natural size, and gets its own once it rests.
        const float density = state.toScreen.Scale();
        const float previous = std::exchange(graphic._lastDensity, density);
        // A previous density of 0 counts as rest, so such a graphic gets its own pixels at once.
        // Otherwise a change of less than a ten-thousandth is ignored.
        const bool rests = previous == 0 || std::abs(density - previous) < density * 1e-4f;
        if (!rests)
            painter.KeepAnimating();

        painter.SetContext({state.toScreen, state.clip, state.alpha, rests ? density : screenDensity});
        Guard(graphic, "Paint", [&] { graphic.Paint(painter, state.rect); });
    }
    _animating = painter.IsAnimating();
}
