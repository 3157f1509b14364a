// The SDL2 window backend. The window shows the 640 x 350 screen at 4:3 (an
// EGA pixel is about 1.37 times as tall as it is wide), scaled with the
// nearest pixel so that it stays crisp at any window size; Alt+Enter toggles
// full screen. Keys arrive as SDL events and are queued in their PC form.
// This is the only file that knows SDL, and only the windowed program links it.
#include "platform/display_sdl.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>

#include "platform/graphics.h"
#include "platform/keyboard.h"

namespace {

// The window's own state; display_state holds what the rest of the program
// reads (whether a window is open, whether it was closed).
struct sdl_window_state {
    bool sdl_started;       // SDL's video subsystem is initialised
    bool fullscreen;        // the window covers the screen (Alt+Enter toggles)
    SDL_Window* window;     // the window, while it is open
    SDL_Renderer* renderer; // its renderer
    SDL_Texture* texture;   // 640 x 350 pixels, the screen in RGB
};

sdl_window_state sdl = {false, false, nullptr, nullptr, nullptr};

constexpr int WINDOW_WIDTH = 960; // 4:3 at one and a half times the screen's width
constexpr int WINDOW_HEIGHT = 720;

void sdl_present();

bool start_sdl() {
    if (sdl.sdl_started) return true;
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
    sdl.sdl_started = true;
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
    case SDLK_HOME: return uint16_t(SCAN_HOME << 8);
    case SDLK_END: return uint16_t(SCAN_END << 8);
    case SDLK_DELETE: return uint16_t(SCAN_DELETE << 8);
    default: return 0;
    }
}

void toggle_fullscreen() {
    sdl.fullscreen = !sdl.fullscreen;
    SDL_SetWindowFullscreen(sdl.window, sdl.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    sdl_present();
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
        // Ctrl+V (or Shift+Insert) pastes the clipboard's text.
        if ((k.sym == SDLK_v && (k.mod & KMOD_CTRL)) ||
            (k.sym == SDLK_INSERT && (k.mod & KMOD_SHIFT))) {
            if (SDL_HasClipboardText()) {
                char* text = SDL_GetClipboardText();
                if (text) paste_text(text);
                SDL_free(text);
            }
            break;
        }
        if (uint16_t code = special_key(k)) queue_key(code);
        break;
    }
    case SDL_TEXTINPUT: {
        // Printable characters come as text, so that the keyboard layout and
        // Shift are the system's. Letters with accents are read as their
        // plain letters; characters without a plain form are dropped.
        char plain[sizeof e.text.text * 2];
        plain_text(e.text.text, plain, int(sizeof plain));
        for (const char* c = plain; *c; ++c)
            queue_key(key_code_for_char(static_cast<unsigned char>(*c)));
        break;
    }
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
            e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            sdl_present();
        break;
    default: break;
    }
}

bool sdl_available() {
    return start_sdl();
}

bool sdl_open() {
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
    sdl.window = w;
    sdl.renderer = r;
    sdl.texture = t;
    SDL_StartTextInput();
    return true;
}

void sdl_close() {
    SDL_DestroyTexture(sdl.texture);
    SDL_DestroyRenderer(sdl.renderer);
    SDL_DestroyWindow(sdl.window);
    sdl.window = nullptr;
    sdl.renderer = nullptr;
    sdl.texture = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    sdl.sdl_started = false;
}

void sdl_present() {
    if (!sdl.texture) return;
    uint32_t colours[16];
    for (int i = 0; i < 16; ++i) {
        uint8_t rgb[3];
        ega_rgb(gfx.palette[i], rgb);
        colours[i] = 0xFF000000u | uint32_t(rgb[0]) << 16 | uint32_t(rgb[1]) << 8 | rgb[2];
    }
    void* pixels;
    int pitch;
    if (SDL_LockTexture(sdl.texture, nullptr, &pixels, &pitch) != 0) return;
    for (int y = 0; y < SCREEN_HEIGHT; ++y) {
        uint32_t* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(pixels) + y * pitch);
        for (int x = 0; x < SCREEN_WIDTH; ++x) row[x] = colours[gfx.screen[y][x] & 15];
    }
    SDL_UnlockTexture(sdl.texture);
    // The largest 4:3 picture the window holds, centred, black around it.
    int ww, wh;
    SDL_GetRendererOutputSize(sdl.renderer, &ww, &wh);
    SDL_Rect dest{0, 0, ww, ww * 3 / 4};
    if (dest.h > wh) dest = {0, 0, wh * 4 / 3, wh};
    dest.x = (ww - dest.w) / 2;
    dest.y = (wh - dest.h) / 2;
    SDL_SetRenderDrawColor(sdl.renderer, 0, 0, 0, 255);
    SDL_RenderClear(sdl.renderer);
    SDL_RenderCopy(sdl.renderer, sdl.texture, nullptr, &dest);
    SDL_RenderPresent(sdl.renderer);
}

void sdl_pump(int milliseconds) {
    SDL_Event e;
    bool got =
        milliseconds < 0 ? SDL_WaitEvent(&e) != 0 : SDL_WaitEventTimeout(&e, milliseconds) != 0;
    if (!got) return;
    handle(e);
    while (SDL_PollEvent(&e)) handle(e);
}

} // namespace

const window_backend SDL2_WINDOW = {sdl_available, sdl_open, sdl_close, sdl_present, sdl_pump};
