# What the scripts share. Sourcing it moves to the project's root.
set -euo pipefail
cd "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/.."

# All that differs between the releases. After Debian 12, MinGW's win32 threads need more than
# Windows XP has.
export MINGW_THREADS=posix
if grep -qs '^12\.' /etc/debian_version; then MINGW_THREADS=win32; fi

build_packages=(g++ cmake ninja-build libstb-dev librsvg2-bin tuxpaint-stamps-default)
linux_packages=(pkgconf libsdl2-dev libcairo2-dev libfontconfig-dev libasound2-dev libx11-dev
  fonts-liberation2)
windows_packages=("g++-mingw-w64-i686-$MINGW_THREADS")
test_packages=(libgtest-dev libgmock-dev libxtst-dev xvfb openbox xdotool x11-apps x11-utils)

# Installs those of the named Debian packages that are missing.
install_missing() {
  local package missing=() as_root=()
  if ! command -v apt-get >/dev/null; then
    echo "There is no apt-get here. The build needs what Debian calls: $*"
    return
  fi
  for package; do
    [[ $(dpkg-query -W -f '${Status}' "$package" 2>/dev/null) == *"ok installed"* ]] ||
      missing+=("$package")
  done
  ((${#missing[@]} > 0)) || return 0
  echo "Installing ${missing[*]}"
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET TARGET [OPTION...]: configures the first time, or when there are options to set.
build() {
  local preset=$1 target=$2
  shift 2
  if [[ ! -f build/$preset/build.ninja ]] || (($# > 0)); then
    cmake --preset "$preset" --log-level=WARNING "$@"
  fi
  cmake --build "build/$preset" --target "$target"
}
