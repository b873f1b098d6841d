// The baseline for start-up: bare SDL2 and SDL2_ttf open the same window, draw
// one line of text and present it. Prints "presented" once the frame is on screen.
//
//   startup_bare FONT.ttf UTF8_LINE

#include <cstdio>

#include <SDL.h>
#include <SDL_ttf.h>

int main(int argc, char** argv) {
  if (argc < 3 || SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) return 2;
  SDL_Window* window = SDL_CreateWindow("Vajeh", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC) : nullptr;
  TTF_Font* font = TTF_OpenFont(argv[1], 48);
  if (!renderer || !font) return 1;
  SDL_Surface* line = TTF_RenderUTF8_Blended(font, argv[2], SDL_Color{255, 255, 255, 255});
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, line);
  SDL_Rect where{(540 - line->w) / 2, (960 - line->h) / 2, line->w, line->h};
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  SDL_RenderCopy(renderer, texture, nullptr, &where);
  SDL_RenderPresent(renderer);
  std::puts("presented");
  std::fflush(stdout);
  SDL_DestroyTexture(texture);
  SDL_FreeSurface(line);
  TTF_CloseFont(font);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  TTF_Quit();
  SDL_Quit();
  return 0;
}
