// The display backends. The window shows the 640 x 350 screen at 4:3 (an EGA
// pixel is about 1.37 times as tall as it is wide), scaled with the nearest
// pixel so that it stays crisp at any window size; Alt+Enter toggles full
// screen. Keys arrive as SDL events and are queued in their PC form.
#include "platform/display.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>

#include "platform/graphics.h"
#include "platform/keyboard.h"

display_state display = {
    backend_kind::window, false, false, false, false, nullptr, nullptr, nullptr};

namespace {

constexpr int WINDOW_WIDTH = 960; // 4:3 at one and a half times the screen's width
constexpr int WINDOW_HEIGHT = 720;

SDL_Window* window() {
    return static_cast<SDL_Window*>(display.window);
}
SDL_Renderer* renderer() {
    return static_cast<SDL_Renderer*>(display.renderer);
}
SDL_Texture* texture() {
    return static_cast<SDL_Texture*>(display.texture);
}

bool start_sdl() {
    if (display.sdl_started) return true;
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    // With no display SDL falls back to drivers that show nothing: those do
    // not count, unless the user asked for one by name.
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    bool stand_in =
        driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0 ||
                   std::strcmp(driver, "evdev") == 0);
    if (!driver || (stand_in && !(asked && *asked))) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    display.sdl_started = true;
    return true;
}

// The key of a function or editing key, or 0 when SDL's key is not one.
uint16_t special_key(const SDL_Keysym& k) {
    bool shift = (k.mod & KMOD_SHIFT) != 0;
    if (k.sym >= SDLK_F1 && k.sym <= SDLK_F10)
        return uint16_t(((shift ? SCAN_SHIFT_F1 : SCAN_F1) + (k.sym - SDLK_F1)) << 8);
    switch (k.sym) {
    case SDLK_F11: return uint16_t(SCAN_F11 << 8);
    case SDLK_F12: return uint16_t(SCAN_F12 << 8);
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return uint16_t(SCAN_ENTER << 8 | 13);
    case SDLK_ESCAPE: return uint16_t(SCAN_ESC << 8 | 27);
    case SDLK_BACKSPACE: return uint16_t(SCAN_BACKSPACE << 8 | 8);
    case SDLK_TAB: return uint16_t(SCAN_TAB << 8 | 9);
    case SDLK_UP: return uint16_t(SCAN_UP << 8);
    case SDLK_DOWN: return uint16_t(SCAN_DOWN << 8);
    case SDLK_LEFT: return uint16_t(SCAN_LEFT << 8);
    case SDLK_RIGHT: return uint16_t(SCAN_RIGHT << 8);
    default: return 0;
    }
}

void toggle_fullscreen() {
    display.fullscreen = !display.fullscreen;
    SDL_SetWindowFullscreen(window(), display.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    display_present();
}

void handle(const SDL_Event& e) {
    switch (e.type) {
    case SDL_QUIT: display.quit_asked = true; break;
    case SDL_KEYDOWN: {
        const SDL_Keysym& k = e.key.keysym;
        if ((k.sym == SDLK_RETURN || k.sym == SDLK_KP_ENTER) && (k.mod & KMOD_ALT)) {
            toggle_fullscreen();
            break;
        }
        if (uint16_t code = special_key(k)) queue_key(code);
        break;
    }
    case SDL_TEXTINPUT: {
        // Printable characters come as text, so that the keyboard layout and
        // Shift are the system's. Characters beyond Latin-1 are dropped.
        const unsigned char* t = reinterpret_cast<const unsigned char*>(e.text.text);
        while (*t) {
            unsigned cp = *t++;
            if (cp >= 0xC0 && cp < 0xE0 && (*t & 0xC0) == 0x80)
                cp = ((cp & 0x1F) << 6) | (*t++ & 0x3F);
            else if (cp >= 0x80) {
                while ((*t & 0xC0) == 0x80) ++t;
                continue;
            }
            if (cp >= 32 && cp != 127 && cp < 256) queue_key(key_code_for_char(uint8_t(cp)));
        }
        break;
    }
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
            e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            display_present();
        break;
    default: break;
    }
}

} // namespace

void display_select(backend_kind kind) {
    display.kind = kind;
}

bool display_available() {
    if (display.kind == backend_kind::headless) return true;
    return start_sdl();
}

bool display_open() {
    if (display.kind == backend_kind::headless) return true;
    if (!start_sdl()) return false;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
    SDL_Window* w = SDL_CreateWindow("Varloms", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     WINDOW_WIDTH, WINDOW_HEIGHT, SDL_WINDOW_RESIZABLE);
    if (!w) return false;
    SDL_Renderer* r = SDL_CreateRenderer(w, -1, 0);
    if (!r) r = SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE);
    SDL_Texture* t = r ? SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                           SCREEN_WIDTH, SCREEN_HEIGHT)
                       : nullptr;
    if (!t) {
        if (r) SDL_DestroyRenderer(r);
        SDL_DestroyWindow(w);
        return false;
    }
    display.window = w;
    display.renderer = r;
    display.texture = t;
    display.window_open = true;
    SDL_StartTextInput();
    display_present();
    return true;
}

void display_close() {
    if (!display.window_open) return;
    SDL_DestroyTexture(texture());
    SDL_DestroyRenderer(renderer());
    SDL_DestroyWindow(window());
    display.window = display.renderer = display.texture = nullptr;
    display.window_open = false;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    display.sdl_started = false;
}

void display_present() {
    if (!display.window_open) return;
    uint32_t colours[16];
    for (int i = 0; i < 16; ++i) {
        uint8_t rgb[3];
        ega_rgb(gfx.palette[i], rgb);
        colours[i] = 0xFF000000u | uint32_t(rgb[0]) << 16 | uint32_t(rgb[1]) << 8 | rgb[2];
    }
    void* pixels;
    int pitch;
    if (SDL_LockTexture(texture(), nullptr, &pixels, &pitch) != 0) return;
    for (int y = 0; y < SCREEN_HEIGHT; ++y) {
        uint32_t* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(pixels) + y * pitch);
        for (int x = 0; x < SCREEN_WIDTH; ++x) row[x] = colours[gfx.screen[y][x] & 15];
    }
    SDL_UnlockTexture(texture());
    // The largest 4:3 picture the window holds, centred, black around it.
    int ww, wh;
    SDL_GetRendererOutputSize(renderer(), &ww, &wh);
    SDL_Rect dest{0, 0, ww, ww * 3 / 4};
    if (dest.h > wh) dest = {0, 0, wh * 4 / 3, wh};
    dest.x = (ww - dest.w) / 2;
    dest.y = (wh - dest.h) / 2;
    SDL_SetRenderDrawColor(renderer(), 0, 0, 0, 255);
    SDL_RenderClear(renderer());
    SDL_RenderCopy(renderer(), texture(), nullptr, &dest);
    SDL_RenderPresent(renderer());
}

void display_pump(int milliseconds) {
    if (!display.window_open) return;
    SDL_Event e;
    bool got =
        milliseconds < 0 ? SDL_WaitEvent(&e) != 0 : SDL_WaitEventTimeout(&e, milliseconds) != 0;
    if (!got) return;
    handle(e);
    while (SDL_PollEvent(&e)) handle(e);
}
