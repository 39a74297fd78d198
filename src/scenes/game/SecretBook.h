#pragma once

#include "game/secretwords/SecretWordPowerUp.h"

namespace Scenes
{
struct SecretBook
{
    SecretWordPowerUp& book;
    /// Inactive until a board has secret words.
    GameObject& button;
};

/// The book's button in the first place of the bottom row, and its panel over the whole of `root`.
SecretBook AddSecretBook(GameObject& root, GameObject& bottomRow);
} // namespace Scenes
