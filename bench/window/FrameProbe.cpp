// Preloaded into a program, writes the wall-clock time of every frame that it presents to $FRAME_LOG, in microseconds.

#include <SDL_render.h>
#include <dlfcn.h>

#include <chrono>
#include <cstdlib>
#include <fstream>

void SDL_RenderPresent(SDL_Renderer* renderer)
{
    static const auto present = reinterpret_cast<void (*)(SDL_Renderer*)>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
    static std::ofstream log(std::getenv("FRAME_LOG"));

    present(renderer);
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    log << std::chrono::duration_cast<std::chrono::microseconds>(now).count() << '\n' << std::flush;
}
