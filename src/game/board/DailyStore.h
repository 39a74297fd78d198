#pragma once

#include "engine/Ref.h"
#include "platform/Documents.h"
#include "rules/LevelFile.h"
#include "rules/WordList.h"

#include <functional>
#include <optional>

/// The category and the words that the players of one language share for a day. Whoever finds none stores their own.
class DailyStore : public Tracked
{
public:
    using Loaded = std::function<void(std::optional<Rules::Category>)>;

    /// Reads today's document and hands `done` those of its words that can lie on a grid of `size`, or nothing when
    /// there is no document to be had.
    void LoadDbData(Rules::GridSize size, Loaded done);
    /// Stores every word of `level` as today's puzzle, once, and only after a read that brought no document.
    void SetDbData(const Rules::Level& level);

private:
    std::optional<Rules::Category> InitFBBoard(const Platform::Documents::Snapshot& snapshot, Rules::GridSize size);

    /// How to write, while a write is owed.
    std::optional<Platform::Documents::WriteMode> _createsBoard;
};
