/*
 * The two kinds of game between which the stored choice decides.
 */
#pragma once

enum class GameMode
{
    Normal = 0,
    Daily = 1,
};
