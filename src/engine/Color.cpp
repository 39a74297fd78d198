/*
 * Picks the colour of the band that a position falls in.
 */
#include "engine/Color.h"

#include <algorithm>

Color ColorBands::Evaluate(float at) const
{
    if (colors.empty())
        return {};
    // With 4 colours, 0.6 gives 2.4 and so band 2, while 1 gives 4, which the next line brings
    // back to 3.
    const auto band = static_cast<std::size_t>(std::max(at, 0.0f) * static_cast<float>(colors.size()));
    return colors[std::min(band, colors.size() - 1)];
}
