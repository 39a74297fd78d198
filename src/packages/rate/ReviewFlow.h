#pragma once

#include "engine/Routine.h"

#include <string>

namespace Fennrook
{
/// The steps of asking for a review: the store's own sheet if it can be had, and the game's store page if not.
///
/// The store reports success even when it chose to show nothing, so the only sign of a sheet is that the game loses the
/// focus. The owner passes that on.
class ReviewFlow : public Tracked
{
public:
    /// `onCompleted`, which may be empty, is called at the end unless the review service reported an error.
    Routine Run(std::string storePrefix, std::function<void()> onCompleted = {});
    void FocusChanged(bool focused) { abrirUrl = abrirUrl && focused; }

private:
    /// No sheet has come up yet.
    bool abrirUrl = false;
};
} // namespace Fennrook
