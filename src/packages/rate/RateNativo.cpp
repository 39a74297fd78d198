/*
 * Holds back further review requests through a flag that the flow's completion callback clears.
 */
#include "packages/rate/RateNativo.h"

namespace Fennrook
{
void RateNativo::Rate()
{
    if (std::exchange(androidRateRequested, true))
        return;
    StartRoutine(_flow.Run(googlePlayStoreUrl, Bind(this, [this] { androidRateRequested = false; })));
}
} // namespace Fennrook
