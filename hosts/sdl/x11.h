// What the host does with X11 itself, because SDL does it slowly or not at all.
#pragma once

#include <SDL.h>

namespace sdl_host::x11 {

// Asks for a hidden window to be shown, filling the screen from the first moment, and returns at
// once. SDL's own way spends a tenth of a second waiting for the window to change its size.
void ask_to_show_full_screen(SDL_Window& window);

// Takes a shown window out of the taskbar and the pager, or puts it back.
void skip_taskbar(SDL_Window& window, bool skip);

// SDL wakes itself by events to the window, sent over a second connection. A busy server may come
// to the last of them when the window has gone, and Xlib would then end the program as failed.
// Call this before the video starts: as it ends, SDL puts back the error handler that it found.
void forgive_late_events();

}  // namespace sdl_host::x11
