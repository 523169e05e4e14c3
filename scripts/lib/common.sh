# Shared by the scripts in scripts/: the packages a build needs and the build itself.
# Sourced, not run.

TIKORA_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
TIKORA_BUILD="$TIKORA_ROOT/build"
TIKORA_FUZZ_BUILD="$TIKORA_ROOT/build-fuzz"

# Debian packages that building and testing need.
TIKORA_BUILD_PACKAGES=(
  g++ cmake make pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  libwxgtk3.2-dev libwxgtk-webview3.2-dev wx-common libwebkit2gtk-4.0-dev
  libsystemd-dev
  fonts-arphic-uming fonts-wqy-zenhei
)

# What scripts/package needs besides: CPack's Debian generator finds the libraries the
# binaries use through dpkg-shlibdeps and tells binaries from data with file; lintian
# checks the package.
TIKORA_PACKAGE_PACKAGES=(
  dpkg-dev file lintian
)

# What the tests need besides: an X server of their own, and a way to answer another
# process's message box for the window tests; ephem for the lunar table generator's. The
# agent's tests: a session bus of their own and a clock of the agent's process alone. The
# installation tests also make the package and check it, the menu and autostart entries
# and the AppStream metainfo.
TIKORA_TEST_PACKAGES=(
  xvfb xauth x11-utils xdotool
  python3-ephem
  dbus-daemon faketime
  "${TIKORA_PACKAGE_PACKAGES[@]}" desktop-file-utils appstream
)

# What scripts/screenshot needs besides: the window grabber.
TIKORA_SCREENSHOT_PACKAGES=(
  imagemagick
)

# What the benchmarks in bench/ need besides: xclock, the measure of an idle clock.
TIKORA_BENCH_PACKAGES=(
  x11-apps bc imagemagick
)

# What the sanitizer build and its fuzzers need besides: clang and its libFuzzer and
# sanitizer run-times.
TIKORA_FUZZ_PACKAGES=(
  clang-14 libclang-rt-14-dev
)

# Installs the packages of the arguments that are not installed yet.
ensure_packages() {
  local missing=()
  local pkg
  for pkg in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$pkg")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Configures and builds the whole tree in build/.
build_tikora() {
  cmake -S "$TIKORA_ROOT" -B "$TIKORA_BUILD" >/dev/null
  cmake --build "$TIKORA_BUILD" -j "$(nproc)"
}

# Runs a command when the calling script exits, after those registered before it.
TIKORA_EXIT_COMMANDS=()
at_exit() {
  TIKORA_EXIT_COMMANDS+=("$1")
  trap 'for command in "${TIKORA_EXIT_COMMANDS[@]}"; do eval "$command"; done' EXIT
}

# The window tests run WebKit, as root under Xvfb in CI: it needs neither a session bus
# nor a sandbox setting there, but it keeps caches and website data below the XDG base
# folders. A test run gets folders of its own, removed when the script exits, so that no
# test writes into the user's real ones.
use_private_user_folders() {
  local folders
  folders=$(mktemp -d "${TMPDIR:-/tmp}/tikora-test-user-XXXXXX")
  at_exit "rm -rf '$folders'"
  export XDG_CACHE_HOME="$folders/cache" XDG_DATA_HOME="$folders/data" XDG_CONFIG_HOME="$folders/config"
}

# The window tests run with wx's WebKit extension, as on distributions that install it
# where wx looks: the program must not depend on where it is found. Debian's wx 3.2.2
# looks in a folder that does not exist, then in the folder above the program; the
# window test binaries lie in build/tests/<subsystem>/. Without the extension
# wxWebView::GetPageText() answers nothing.
link_webview_extension() {
  local extension
  for extension in /usr/lib/*/wx/3.2/web-extensions/webkit2_extu-3.2.so; do
    if [ -e "$extension" ]; then
      ln -sf "$extension" "$TIKORA_BUILD/tests/"
    fi
  done
}

# Starts an Xvfb of our own for the window tests, waits until it answers and exports
# DISPLAY; it is ended by its process id when the calling script exits.
start_xvfb() {
  local display=":$(( 90 + RANDOM % 400 ))"
  while [ -e "/tmp/.X11-unix/X${display#:}" ]; do
    display=":$(( 90 + RANDOM % 400 ))"
  done
  # -noreset: the server stays up between clients instead of restarting (and refusing
  # the next one for a moment) each time its last client leaves.
  Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp -noreset >/dev/null 2>&1 &
  TIKORA_XVFB_PID=$!
  at_exit "kill $TIKORA_XVFB_PID 2>/dev/null"
  local tries
  for tries in $(seq 1 100); do
    if DISPLAY="$display" xdpyinfo >/dev/null 2>&1; then
      export DISPLAY="$display"
      return 0
    fi
    sleep 0.1
  done
  echo "Xvfb on $display did not answer" >&2
  return 1
}
