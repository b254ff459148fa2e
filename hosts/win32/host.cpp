// The Windows host: window and input by user32. It calls nothing that Windows XP lacks.
#include "forms/host.h"

#include <windows.h>
#include <windowsx.h>

#include <stdexcept>
#include <utility>

#include "forms/owned.h"
#include "hosts/win32/gdi_canvas.h"
#include "hosts/win32/speaker.h"
#include "hosts/win32/wide.h"

namespace win32_host {
namespace {

using Window = forms::Owned<HWND__, DestroyWindow>;

constexpr const wchar_t* window_class = L"Form";

// Otherwise a scaled desktop stretches the window's pixels. Windows XP neither does that nor has
// the call, so it is looked up by name.
void ask_for_real_pixels() {
  // GetModuleHandleW is enough, as user32.dll is already loaded and needs no reference of its own.
  const auto call = GetProcAddress(GetModuleHandleW(L"user32.dll"), "SetProcessDPIAware");
  if (call != nullptr) call();
}

forms::Size screen_size() { return {GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)}; }

// The macros keep the sign. While the mouse is captured, the pointer may be left of or above the
// window: -1 stays -1, where LOWORD would give 65535.
forms::Point pointer_at(LPARAM data) { return {GET_X_LPARAM(data), GET_Y_LPARAM(data)}; }

forms::Key translate(WPARAM key) {
  switch (key) {
    case VK_SPACE:
      return forms::Key::space;
    case VK_RETURN:
      return forms::Key::enter;
    case VK_TAB:
      return forms::Key::tab;
    default:
      return forms::Key::other;
  }
}

class Win32Host final : public forms::Host {
 public:
  forms::Screen screen() const override { return {screen_size(), canvas_.dpi()}; }
  bool has_typeface(const forms::Text& name) const override { return canvas_.has_typeface(name); }

  // Messages sent while the windows are being created find no host pointer yet and get the default
  // treatment. The pointer is set once creation has succeeded; then the context is fetched, which
  // the canvas needs for its buffer.
  void open_window(const forms::Text& title) override {
    WNDCLASSW kind{};
    // A private context stays valid as long as its window, so context_ is fetched once and kept
    // without ReleaseDC.
    kind.style = CS_OWNDC;
    kind.lpfnWndProc = window_procedure;
    kind.hInstance = GetModuleHandleW(nullptr);
    kind.hIcon = LoadIconW(kind.hInstance, MAKEINTRESOURCEW(1));
    kind.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    kind.lpszClassName = window_class;
    RegisterClassW(&kind);

    // A window with an owner gets no taskbar button, and unlike a tool window it gets the focus.
    const auto create = [&kind](const wchar_t* text, forms::Size size, HWND owner) {
      Window window(CreateWindowExW(0, window_class, text, WS_POPUP, 0, 0, size.width, size.height,
                                    owner, nullptr, kind.hInstance, nullptr));
      if (!window) throw std::runtime_error("the window can't be opened");
      return window;
    };
    hidden_owner_ = create(L"", {}, nullptr);
    window_ = create(wide(title).c_str(), screen_size(), hidden_owner_.get());
    SetWindowLongPtrW(window_.get(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    context_ = GetDC(window_.get());
    canvas_.resize(context_, screen_size());
  }

  forms::Canvas& canvas() override { return canvas_; }

  void present(std::span<const forms::Rect> areas) override {
    // Shown only now that there is a picture to show.
    if (!std::exchange(shown_, true)) {
      // Showing comes before the copying below, since whatever is drawn into a hidden window's
      // context is lost.
      ShowWindow(window_.get(), SW_SHOW);
      SetForegroundWindow(window_.get());
    }
    for (const forms::Rect area : areas) canvas_.copy_to(context_, area);
  }

  forms::Time now() const override {
    LARGE_INTEGER count;
    LARGE_INTEGER per_second;
    QueryPerformanceCounter(&count);
    QueryPerformanceFrequency(&per_second);
    // Dividing as floating point keeps the fraction: 25,000,000 counts at 10,000,000 per second
    // give 2.5 s, not 2.
    const std::chrono::duration<double> time(static_cast<double>(count.QuadPart) /
                                             static_cast<double>(per_second.QuadPart));
    return std::chrono::duration_cast<forms::Time>(time);
  }

  std::vector<forms::Event> wait(std::optional<std::chrono::milliseconds> timeout) override {
    if (events_.empty()) {
      // MWMO_INPUTAVAILABLE makes the call return for input that is already in the queue, which it
      // might otherwise sleep through. The batch may still come out empty: after a timeout, or
      // after a message that take turns into no event.
      MsgWaitForMultipleObjectsEx(0, nullptr,
                                  timeout ? static_cast<DWORD>(timeout->count()) : INFINITE,
                                  QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    }
    // Drains the queue, so that one call returns the whole batch. Without TranslateMessage there
    // is no WM_CHAR; keys are read from WM_KEYDOWN and WM_KEYUP.
    for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE) != FALSE;) {
      DispatchMessageW(&message);
    }
    // Several display changes in one batch lead to a single resize, made outside the window
    // procedure.
    if (std::exchange(display_changed_, false)) fill_the_screen();
    return std::exchange(events_, {});
  }

  std::filesystem::path program_folder() const override {
    constexpr DWORD longest_path = 32'768;
    std::wstring path(longest_path, L'\0');
    // The call returns the length without the terminator, or 0 on failure, which leaves an empty
    // path.
    path.resize(GetModuleFileNameW(nullptr, path.data(), longest_path));
    return std::filesystem::path(path).parent_path();
  }

  void play_sound(const forms::Sound& sound) override { speaker_.play(sound); }
  void stop_sound() override { speaker_.stop(); }

  void show_error(const forms::Text& title, const forms::Text& message) override {
    // The box runs a message loop of its own. Events that reach the window meanwhile gather in
    // events_, and the next wait returns them without blocking.
    MessageBoxW(window_.get(), wide(message).c_str(), wide(title).c_str(), MB_ICONERROR);
  }

 private:
  static LRESULT CALLBACK window_procedure(HWND window, UINT message, WPARAM word, LPARAM data) {
    // NOLINTNEXTLINE(performance-no-int-to-ptr): the window keeps the pointer as a number
    auto* host = reinterpret_cast<Win32Host*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    // The hidden owner has the same class but is never given a host pointer, so its messages go
    // straight to DefWindowProcW.
    if (host != nullptr && host->take(window, message, word, data)) return 0;
    return DefWindowProcW(window, message, word, data);
  }

  // Tells whether the message is dealt with.
  bool take(HWND window, UINT message, WPARAM word, LPARAM data) {
    switch (message) {
      case WM_MOUSEMOVE:
        events_.emplace_back(forms::PointerMoved{pointer_at(data)});
        return true;
      case WM_LBUTTONDOWN:
        SetCapture(window);
        events_.emplace_back(forms::PointerPressed{pointer_at(data)});
        return true;
      case WM_LBUTTONUP:
        // Queued before ReleaseCapture, which sends WM_CAPTURECHANGED at once and so appends
        // InputLost. In the other order, the loss of input would be reported ahead of the release
        // that ends a drag.
        events_.emplace_back(forms::PointerReleased{pointer_at(data)});
        ReleaseCapture();
        return true;
      case WM_KEYDOWN:
        // GetKeyState is negative while the key is down. KF_REPEAT is set if the key was already
        // down before this message, as when it is held.
        events_.emplace_back(forms::KeyPressed{translate(word), GetKeyState(VK_SHIFT) < 0,
                                               (HIWORD(data) & KF_REPEAT) != 0});
        return true;
      case WM_KEYUP:
        events_.emplace_back(forms::KeyReleased{translate(word)});
        return true;
      case WM_CAPTURECHANGED:
      case WM_KILLFOCUS:
        events_.emplace_back(forms::InputLost{});
        return true;
      case WM_CLOSE:
        // Taking the message keeps DefWindowProcW from destroying the window; the close is merely
        // reported.
        events_.emplace_back(forms::Closed{});
        return true;
      case WM_PAINT: {
        PAINTSTRUCT job;
        // BeginPaint marks the area as painted. Without it WM_PAINT would keep coming back, and
        // the loop in wait would never end.
        canvas_.copy_to(BeginPaint(window, &job), forms::whole(screen_size()));
        EndPaint(window, &job);
        return true;
      }
      case WM_DISPLAYCHANGE:
        display_changed_ = true;
        return true;
      case WM_SYSCOMMAND:
        // Alt or F10 would enter the loop of a menu that isn't there, and stop the clock.
        return (word & 0xFFF0) == SC_KEYMENU;
      default:
        return false;
    }
  }

  void fill_the_screen() {
    const forms::Size size = screen_size();
    // The buffer changes before the window does, so that a paint during the move finds the new
    // size. MoveWindow is told not to repaint; the Exposed event reports the new size instead.
    canvas_.resize(context_, size);
    MoveWindow(window_.get(), 0, 0, size.width, size.height, FALSE);
    events_.emplace_back(forms::Exposed{size});
  }

  std::vector<forms::Event> events_;
  bool shown_ = false;
  bool display_changed_ = false;
  GdiCanvas canvas_;
  Speaker speaker_;
  // Declared before window_ and so destroyed after it. Destroying an owner also destroys the
  // windows it owns, which would leave window_ with a dead handle.
  Window hidden_owner_;
  Window window_;          // goes first: its last messages still reach the members above
  HDC context_ = nullptr;  // the window's own, which goes with it
};

}  // namespace
}  // namespace win32_host

std::unique_ptr<forms::Host> forms::make_host() {
  // This has to come before a window exists or the screen is measured, because both depend on the
  // setting.
  win32_host::ask_for_real_pixels();
  return std::make_unique<win32_host::Win32Host>();
}
