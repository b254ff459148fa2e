// The Linux host: window and input by SDL.
#include "forms/host.h"

#include <SDL.h>
#include <sys/mman.h>

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>

#include "forms/owned.h"
#include "hosts/sdl/cairo_canvas.h"
#include "hosts/sdl/speaker.h"
#include "hosts/sdl/subsystem.h"
#include "hosts/sdl/x11.h"

namespace sdl_host {
namespace {

bool is_set(const char* variable) {
  const char* value = std::getenv(variable);
  return value != nullptr && *value != '\0';
}

// Left to choose, SDL falls back on a driver that shows nothing, and the program would run unseen.
Subsystem start_video() {
  std::string drivers;
  if (is_set("DISPLAY")) drivers += "x11,";
  if (is_set("WAYLAND_DISPLAY")) drivers += "wayland,";
  if (drivers.empty()) {
    throw std::runtime_error("there is no display (neither DISPLAY nor WAYLAND_DISPLAY is set)");
  }
  drivers.pop_back();
  SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "0");
  x11::forgive_late_events();
  // Nobody types text here, and reading X11's table of accented letters is slow.
  setenv("XCOMPOSEFILE", "/dev/null", 1);
  // Where the desktop names no session bus, SDL would fork to launch one. The child can hang, and
  // the start with it, on a lock that the font reader held at that moment.
  setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 0);
  // Reading the list of fonts needs no display, so it goes on meanwhile.
  const std::jthread font_reader(read_font_list);
  return {SDL_INIT_VIDEO, "the display can't be opened"};
}

forms::MouseButton translate(const SDL_MouseButtonEvent& event) {
  return event.button == SDL_BUTTON_LEFT ? forms::MouseButton::left : forms::MouseButton::other;
}

forms::Key translate(const SDL_Keysym& key) {
  switch (key.sym) {
    case SDLK_SPACE:
      return forms::Key::space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return forms::Key::enter;
    case SDLK_TAB:
      return forms::Key::tab;
    default:
      return forms::Key::other;
  }
}

class SdlHost final : public forms::Host {
 public:
  SdlHost() {
    // OpenGL behind the window's surface costs start-up time, memory and processor. Only X11 has
    // a surface without it.
    if (on_x11_) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_StopTextInput();  // an input method would swallow the space bar
  }

  forms::Screen screen() const override {
    const SDL_Rect bounds = display_bounds();
    return {.size = {bounds.w, bounds.h}};
  }

  bool has_typeface(const forms::Text& name) const override { return is_installed(name); }

  void open_window(const forms::Text& title) override {
    const SDL_Rect bounds = display_bounds();
    // Some window managers let only a resizable window fill the screen.
    window_.reset(
        SDL_CreateWindow(title.c_str(), bounds.x, bounds.y, bounds.w, bounds.h,
                         SDL_WINDOW_HIDDEN | SDL_WINDOW_BORDERLESS | SDL_WINDOW_RESIZABLE));
    if (!window_) fail("the window can't be opened");
    if (on_x11_) {
      x11::ask_to_show_full_screen(*window_);
    } else {
      SDL_SetWindowFullscreen(window_.get(), SDL_WINDOW_FULLSCREEN_DESKTOP);
    }
  }

  forms::Canvas& canvas() override {
    const SDL_Surface* surface = SDL_GetWindowSurface(window_.get());
    if (surface == nullptr) fail("the window can't be painted");
    if (!shown_) {
      // The first frame touches every page, and they come faster all at once than one by one.
      const int bytes = surface->pitch * surface->h;
      madvise(surface->pixels, static_cast<std::size_t>(bytes), MADV_POPULATE_WRITE);
    }
    canvas_.attach(*surface);
    return canvas_;
  }

  void present(std::span<const forms::Rect> areas) override {
    // This waits for the window manager, which has worked while the first frame was painted.
    if (!std::exchange(shown_, true)) SDL_ShowWindow(window_.get());
    std::vector<SDL_Rect> rects;
    for (const auto& [left, top, width, height] : areas)
      rects.push_back({left, top, width, height});
    SDL_UpdateWindowSurfaceRects(window_.get(), rects.data(), static_cast<int>(rects.size()));
  }

  forms::Time now() const override {
    return std::chrono::duration_cast<forms::Time>(
        std::chrono::steady_clock::now().time_since_epoch());
  }

  std::vector<forms::Event> wait(std::optional<std::chrono::milliseconds> timeout) override {
    std::vector<forms::Event> events;
    SDL_Event event;
    for (int got = SDL_WaitEventTimeout(&event, timeout ? static_cast<int>(timeout->count()) : -1);
         got != 0; got = SDL_PollEvent(&event)) {
      if (on_x11_ && event.type == SDL_WINDOWEVENT) follow_focus(event.window);
      if (const std::optional<forms::Event> known = translate_event(event))
        events.push_back(*known);
    }
    return events;
  }

  std::filesystem::path program_folder() const override {
    const forms::Owned<char, SDL_free> folder(SDL_GetBasePath());
    return folder ? folder.get() : "/";
  }

  void play_sound(const forms::Sound& sound) override { speaker_.play(sound); }
  void stop_sound() override { speaker_.play(std::nullopt); }

  void show_error(const forms::Text& title, const forms::Text& message) override {
    window_.reset();  // it would cover the box
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
  }

 private:
  static SDL_Rect display_bounds() {
    SDL_Rect bounds;
    if (SDL_GetDisplayBounds(0, &bounds) != 0) fail("the screen can't be measured");
    return bounds;
  }

  // Desktops leave a window without a taskbar button out of Alt+Tab too. To leave a way back, this
  // one starts with its button, and gives it up only while it has the focus.
  void follow_focus(const SDL_WindowEvent& event) const {
    if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED) x11::skip_taskbar(*window_, true);
    if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) x11::skip_taskbar(*window_, false);
  }

  std::optional<forms::Event> translate_event(const SDL_Event& event) const {
    switch (event.type) {
      case SDL_MOUSEMOTION:
        return forms::PointerMoved{{event.motion.x, event.motion.y}};
      case SDL_MOUSEBUTTONDOWN:
        return forms::PointerPressed{{event.button.x, event.button.y}, translate(event.button)};
      case SDL_MOUSEBUTTONUP:
        return forms::PointerReleased{{event.button.x, event.button.y}, translate(event.button)};
      case SDL_KEYDOWN:
        return forms::KeyPressed{translate(event.key.keysym),
                                 (event.key.keysym.mod & KMOD_SHIFT) != 0, event.key.repeat != 0};
      case SDL_KEYUP:
        // As the focus leaves, SDL makes up a release for every key that is still down.
        if (SDL_GetKeyboardFocus() == nullptr) return std::nullopt;
        return forms::KeyReleased{translate(event.key.keysym)};
      case SDL_WINDOWEVENT:
        return translate_event(event.window);
      case SDL_QUIT:
        return forms::Closed{};
      default:
        return std::nullopt;
    }
  }

  std::optional<forms::Event> translate_event(const SDL_WindowEvent& event) const {
    switch (event.event) {
      case SDL_WINDOWEVENT_EXPOSED:
      case SDL_WINDOWEVENT_SIZE_CHANGED: {
        forms::Size size;
        SDL_GetWindowSize(window_.get(), &size.width, &size.height);
        return forms::Exposed{size};
      }
      case SDL_WINDOWEVENT_LEAVE:
      case SDL_WINDOWEVENT_FOCUS_LOST:
        return forms::InputLost{};
      default:
        return std::nullopt;
    }
  }

  Subsystem video_ = start_video();
  bool on_x11_ = std::string_view(SDL_GetCurrentVideoDriver()) == "x11";
  Speaker speaker_;
  forms::Owned<SDL_Window, SDL_DestroyWindow>
      window_;  // after the speaker, to vanish before it closes
  CairoCanvas canvas_;
  bool shown_ = false;
};

}  // namespace
}  // namespace sdl_host

std::unique_ptr<forms::Host> forms::make_host() { return std::make_unique<sdl_host::SdlHost>(); }
