/*
 * Launches the game: the command line yields the settings, from which a window and host are built
 * and run.
 */
#include "desktop/CommandLine.h"
#include "desktop/services/SystemClock.h"
#include "desktop/window/FrameLoop.h"
#include "scenes/Scenes.h"

#include <random>

int main(int argc, char** argv)
{
    using namespace Desktop;

    CommandLine commandLine("lettergrid", "Lettergrid, a word-search game.");
    return commandLine.Run(argc, argv, [](const CommandLine::Launch& launch) {
        // Locals die in reverse order, so the clock and window outlive the host that uses them.
        SystemClock clock;
        Window window(launch.config.app.productName);
        Host host({.dataFolder = launch.dataFolder, .config = launch.config, .clock = clock}, window.GetRenderer(),
                  Scenes::All(), std::random_device{}());
        FrameLoop(window, host).Run();
    });
}
