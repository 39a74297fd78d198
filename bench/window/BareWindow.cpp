// The least that any SDL game pays: a window that draws one texture of the reference size, until it is told to quit.

#include <SDL.h>

#include <cstdint>
#include <vector>

int main()
{
    constexpr int WIDTH = 1080;
    constexpr int HEIGHT = 1920;
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        return 1;

    SDL_Window* window = SDL_CreateWindow("Bare", 0, 0, WIDTH, HEIGHT, SDL_WINDOW_OPENGL);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, WIDTH, HEIGHT);
    if (!texture)
        return 1;

    const std::vector<std::uint32_t> pixels(std::size_t{WIDTH} * HEIGHT, 0xFF5A3022);
    SDL_UpdateTexture(texture, nullptr, pixels.data(), WIDTH * 4);
    SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    SDL_RenderPresent(renderer);

    SDL_Event event;
    while (SDL_WaitEvent(&event) && event.type != SDL_QUIT)
        continue;
    SDL_Quit();
}
