#pragma once

#include "platform/Bitmap.h"

/// The pixel work behind the texture cache.
namespace Bitmaps
{
/// Shrinks by averaging areas, which keeps thin lines where skipping pixels would lose them.
Platform::Bitmap Shrunk(const Platform::Bitmap& source, int width, int height);

/// One pixel larger on every side: a copy of the edge, or transparent.
Platform::Bitmap Padded(const Platform::Bitmap& source, bool repeatEdge);

/// A white shape grown by `radius` pixels all round, with round corners. Each side gains `radius`, rounded up.
Platform::Bitmap Dilated(const Platform::Bitmap& source, float radius);

/// The top left corner of a white rounded rectangle, in a square of `radius` + `margin` + 1 pixels whose last row and
/// column are the straight edges. The edge fades over `margin` pixels to either side; a `stroke` hollows the shape out.
Platform::Bitmap Corner(int radius, int margin, int stroke);

/// What stands in for a missing picture: hard to overlook.
Platform::Bitmap Placeholder();
} // namespace Bitmaps
