#pragma once

#include "scenes/game/BoardPlayer.h"

#include <gmock/gmock.h>

/// The base of the fixtures that are a BoardPlayer.
class BoardTest : public testing::Test, public BoardPlayer
{
protected:
    using BoardPlayer::Run;
};
