#pragma once

#include "ui/DrawList.h"
#include "ui/PointerRouter.h"
#include "ui/Presentation.h"
#include "ui/paint/TextureCache.h"

class GameObject;
class Runtime;

/// The interface layer as a host sees it: it routes the runtime's pointer events to objects, and turns the objects
/// into a draw list. Painting has no effect on the run, so a host may leave it out.
class Stage
{
public:
    Stage(Runtime& runtime, Platform::Textures& textures);
    ~Stage();
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    /// Brings the draw list up to date. False when it is as it was, so that there is nothing to draw.
    bool Paint();
    const DrawList& GetDrawList() const { return _list; }
    /// For a renderer that has lost its textures: the next Paint makes them anew.
    void ReloadTextures();

    /// The object's rectangle in pixels from the top left.
    Rect ScreenRect(const GameObject& object) const;
    /// True when the graphic is on screen, and not faded or shrunk to nothing. It may lie behind another.
    bool IsVisible(const Graphic& graphic);
    /// True when a touch at the object's centre would reach a handler of this object and be acted on.
    bool IsTappable(const GameObject& object);
    /// `position` is in pixels from the top left.
    PointerTarget TargetAt(Vec2 position);

private:
    void Flatten();
    void Collect(const GameObject& object, const Presentation::State& parent);
    void PaintItems();

    Runtime& _runtime;
    Platform::Textures& _textures;
    std::optional<TextureCache> _cache;
    PointerRouter _router;

    Presentation _presentation;
    /// The presentation's items from back to front.
    std::vector<const Presentation::Item*> _sorted;
    std::uint64_t _flattenedRevision = 0;

    DrawList _list;
    DrawList _previousList;
    std::uint64_t _paintedRevision = 0;
    bool _animating = false;
};
