/*
 * Speaks to the X server and the window manager over SDL's own connection. A window's state is
 * written as a property before it is shown, and requested by a message to the root window
 * afterwards. Both ways end in a flush, as Xlib would otherwise keep the requests in its buffer.
 */
#include "hosts/sdl/x11.h"

#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xproto.h>

#include "hosts/sdl/subsystem.h"

namespace sdl_host::x11 {
namespace {

struct Native {
  Display* display;
  Window id;
};

Native native(SDL_Window& window) {
  SDL_SysWMinfo info{};
  // SDL reads the version to learn which layout of the struct the caller has. The x11 member holds
  // only under the X11 driver, so the host checks for that before it calls in here.
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(&window, &info) == SDL_FALSE) fail("the window can't be reached");
  return {info.info.x11.display, info.info.x11.window};
}

Atom atom(Display* display, const char* name) { return XInternAtom(display, name, False); }

}  // namespace

void ask_to_show_full_screen(SDL_Window& window) {
  const auto [display, id] = native(window);
  const Atom state = atom(display, "_NET_WM_STATE_FULLSCREEN");
  // For format 32 Xlib expects an array of longs, even where a long has 64 bits; an Atom is one.
  XChangeProperty(display, id, atom(display, "_NET_WM_STATE"), XA_ATOM, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(&state), 1);
  XMapRaised(display, id);
  XFlush(display);
}

// Once a window shows, its state is the window manager's, and is changed by asking.
void skip_taskbar(SDL_Window& window, bool skip) {
  const auto [display, id] = native(window);
  XEvent request{};
  request.xclient.type = ClientMessage;
  request.xclient.window = id;
  request.xclient.message_type = atom(display, "_NET_WM_STATE");
  request.xclient.format = 32;
  request.xclient.data.l[0] = skip ? 1 : 0;  // add or remove
  request.xclient.data.l[1] = static_cast<long>(atom(display, "_NET_WM_STATE_SKIP_TASKBAR"));
  request.xclient.data.l[2] = static_cast<long>(atom(display, "_NET_WM_STATE_SKIP_PAGER"));
  request.xclient.data.l[3] = 1;  // the program itself asks
  // With these masks the event reaches the window manager, which listens for them on the root.
  XSendEvent(display, XDefaultRootWindow(display), False,
             SubstructureNotifyMask | SubstructureRedirectMask, &request);
  XFlush(display);
}

void forgive_late_events() {
  // Being static, `usual` needs no capture, so the lambda can still become a plain function
  // pointer. It also means that a second call installs nothing, and the handler can't end up
  // calling itself.
  static const XErrorHandler usual = XSetErrorHandler([](Display* display, XErrorEvent* error) {
    const bool late = error->request_code == X_SendEvent && error->error_code == BadWindow;
    return late ? 0 : usual(display, error);
  });
}

}  // namespace sdl_host::x11
