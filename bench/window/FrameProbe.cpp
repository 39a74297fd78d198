// Preloaded into a program, writes a line to $FRAME_LOG for every frame that it presents: the wall-clock time in
// microseconds, and the number of draw calls.

#include <SDL_render.h>
#include <dlfcn.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <utility>

namespace
{
int drawCalls = 0;

template <class Function>
Function* Real(Function* /*like*/, const char* name)
{
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}
} // namespace

int SDL_RenderGeometryRaw(SDL_Renderer* renderer, SDL_Texture* texture, const float* xy, int xyStride,
                          const SDL_Color* color, int colorStride, const float* uv, int uvStride, int vertexCount,
                          const void* indices, int indexCount, int indexSize)
{
    static const auto draw = Real(SDL_RenderGeometryRaw, "SDL_RenderGeometryRaw");
    ++drawCalls;
    return draw(renderer, texture, xy, xyStride, color, colorStride, uv, uvStride, vertexCount, indices, indexCount,
                indexSize);
}

void SDL_RenderPresent(SDL_Renderer* renderer)
{
    static const auto present = Real(SDL_RenderPresent, "SDL_RenderPresent");
    static std::ofstream log(std::getenv("FRAME_LOG"));

    present(renderer);
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    log << std::chrono::duration_cast<std::chrono::microseconds>(now).count() << ' ' << std::exchange(drawCalls, 0)
        << '\n'
        << std::flush;
}
