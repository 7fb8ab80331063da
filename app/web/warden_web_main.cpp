// warden_web: the game in a browser page. A placeholder page until the browser host is in:
// it opens the canvas and clears it every frame, so that the page, its packed assets and
// the main loop can be checked.
#include <SDL.h>
#include <emscripten.h>

#include <cstdio>

namespace {

SDL_Window* window = nullptr;
SDL_Renderer* renderer = nullptr;

void Frame() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
    }
    SDL_SetRenderDrawColor(renderer, 32, 40, 48, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
}

}  // namespace

int main() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::printf("SDL could not start: %s\n", SDL_GetError());
        return 1;
    }
    window = SDL_CreateWindow("Warden", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 540, 960, 0);
    renderer = window != nullptr ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    if (renderer == nullptr) {
        std::printf("the canvas could not be opened: %s\n", SDL_GetError());
        return 1;
    }
    // The assets are packed at fixed paths in the page's file system.
    std::FILE* table = std::fopen(WARDEN_WEB_ASSET_DIR "/refdata/units.txt", "rb");
    std::printf("assets %s\n", table != nullptr ? "found" : "missing");
    if (table != nullptr) std::fclose(table);
    emscripten_set_main_loop(Frame, 0, 1);
    return 0;
}
