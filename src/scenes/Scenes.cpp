/*
 * Pairs the name of each scene with the function that builds it.
 */
#include "scenes/Scenes.h"

std::vector<Scene> Scenes::All()
{
    return {{"Splash", BuildSplash}, {"Loader", BuildLoader}, {"Menu", BuildMenu}, {"Game", BuildGame}};
}
