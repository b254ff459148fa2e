/*
 * Runs programs as child processes on a virtual X server and reads the screen from a file that the
 * server maps. A child's output and errors go to files in its own scratch folder, which the parent
 * polls instead of reading pipes. The desktop starts the server first, learns the display number
 * from its output, maps the pixels and then starts the window manager, if there is one. Commands
 * reach this display through a DISPLAY setting put in front of them.
 */
#include "tests/desktop.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>
#include <thread>

#include "tests/extent.h"

namespace tests {
namespace {

void redirect(int stream, const fs::path& path) {
  const int file = creat(path.c_str(), 0600);
  // Runs in the forked child, where _exit skips the exit handlers and buffers inherited from the
  // parent.
  if (file < 0 || dup2(file, stream) < 0) _exit(127);
}

[[noreturn]] void become(Command& command, const ScratchFolder& folder) {
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  redirect(STDOUT_FILENO, folder / "output");
  redirect(STDERR_FILENO, folder / "errors");
  // Nothing may reach the desktop of whoever runs the tests.
  for (const char* name :
       {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "DBUS_SESSION_BUS_ADDRESS"}) {
    unsetenv(name);
  }
  std::vector<char*> arguments;
  for (std::string& word : command) {
    // Settings count only ahead of the program's name: in {"A=1", "ls", "b=2"}, "b=2" is an
    // argument. They are applied after the clearing above, so a DISPLAY from with_display
    // survives. putenv keeps the pointer, and command lives on until execvp.
    if (arguments.empty() && word.find('=') != std::string::npos) {
      putenv(word.data());
    } else {
      arguments.push_back(word.data());
    }
  }
  arguments.push_back(nullptr);
  execvp(arguments[0], arguments.data());
  _exit(127);
}

}  // namespace

bool eventually(const std::function<bool()>& fact, std::chrono::seconds patience,
                std::chrono::microseconds pause) {
  const auto deadline = std::chrono::steady_clock::now() + patience;
  while (!fact()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(pause);
  }
  return true;
}

// folder_ is declared before id_, so it exists before the fork and both processes know its path.
Process::Process(Command command) : id_(fork()) {
  if (id_ < 0) throw std::runtime_error("can't start a process");
  if (id_ == 0) become(command, folder_);
}

Process::~Process() {
  // SIGKILL follows only if the process outlasts the patience of status(). Once status_ is set no
  // signal is sent, as the number may belong to another process by then.
  for (const int signal : {SIGTERM, SIGKILL}) {
    if (!status_) kill(id_, signal);
    status();
  }
}

bool Process::ended() {
  int how = 0;
  if (!status_ && waitpid(id_, &how, WNOHANG) == id_) {
    // An exit with 3 gives 3, and death by a signal gives -1. Storing it matters, since waitpid
    // reports an ended child just once.
    status_ = WIFEXITED(how) ? WEXITSTATUS(how) : -1;
  }
  return status_.has_value();
}

int Process::status() {
  eventually([this] { return ended(); });
  return status_.value_or(-1);
}

Desktop::Desktop(Size size, Command openbox)
    : size_(size),
      server_({"Xvfb", "-displayfd", "1", "-nocursor", "-noreset", "-fbdir", folder_.path(),
               "-screen", "0",
               std::to_string(size.width) + 'x' + std::to_string(size.height) + "x24"}) {
  // Xvfb writes its display number and a newline to stream 1. Waiting for the newline avoids
  // reading half a number; "3" and a newline then give ":3".
  if (!eventually([this] { return server_.output().ends_with('\n'); })) {
    throw std::runtime_error("Xvfb doesn't start: " + server_.errors());
  }
  display_ = ':' + std::to_string(std::stoi(server_.output()));

  const fs::path screen = folder_ / "Xvfb_screen0";
  // The file begins with a header, so the pixels are found from its end: at 1280 x 1024 they are
  // the last 5,242,880 bytes. The shared mapping shows what the server draws later and outlives
  // the closed descriptor.
  const std::size_t length = fs::file_size(screen);
  const int file = open(screen.c_str(), O_RDONLY);
  void* memory = mmap(nullptr, length, PROT_READ, MAP_SHARED, file, 0);
  close(file);
  if (memory == MAP_FAILED) throw std::runtime_error("can't read the screen");
  file_ = {static_cast<std::byte*>(memory), length};
  // The pixels are the end of the file.
  pixels_ = reinterpret_cast<std::uint32_t*>(file_.data() + length) -
            std::ptrdiff_t{size.width} * size.height;

  if (openbox.empty()) return;
  const fs::path ready = folder_ / "ready";
  // Openbox runs this command once it has started, so the file's appearance tells that windows
  // will be managed.
  openbox.insert(openbox.end(), {"--startup", "touch " + ready.string()});
  window_manager_.emplace(with_display(openbox));
  if (!eventually([&] { return fs::exists(ready); })) throw std::runtime_error("no window manager");
}

Desktop::~Desktop() { munmap(file_.data(), file_.size()); }

Command Desktop::with_display(Command command) const {
  command.insert(command.begin(), "DISPLAY=" + display_);
  return command;
}

std::string Desktop::run(const Command& command) const {
  Process process(with_display(command));
  if (process.status() != 0) throw std::runtime_error(command[0] + " failed: " + process.errors());
  return process.output();
}

std::uint32_t Desktop::pixel(Point at) const {
  // The top byte carries no colour and is masked off. The point has to lie on the screen; extent
  // clips its area for that reason.
  return pixels_[at.y * size_.width + at.x] & 0xFFFFFF;
}

Rect Desktop::extent(Rect area, std::uint32_t colour) const {
  return tests::extent(intersection(area, forms::whole(size_)),
                       [&](Point at) { return pixel(at) == colour; });
}

}  // namespace tests
