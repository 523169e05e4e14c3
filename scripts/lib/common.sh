# Shared by the scripts in scripts/: the packages a build needs and the build itself.
# Sourced, not run.

TIKORA_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
TIKORA_BUILD="$TIKORA_ROOT/build"

# Debian packages that building and testing need.
TIKORA_BUILD_PACKAGES=(
  g++ cmake make pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  libwxgtk3.2-dev libwxgtk-webview3.2-dev wx-common
  fonts-arphic-uming fonts-wqy-zenhei
)

# What the window tests need besides: an X server of their own, and a way to answer
# another process's message box.
TIKORA_TEST_PACKAGES=(
  xvfb xauth x11-utils xdotool
)

# What scripts/screenshot needs besides: the window grabber.
TIKORA_SCREENSHOT_PACKAGES=(
  imagemagick
)

# What the benchmarks in bench/ need besides: xclock, the measure of an idle clock.
TIKORA_BENCH_PACKAGES=(
  x11-apps bc imagemagick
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
  trap 'kill "$TIKORA_XVFB_PID" 2>/dev/null' EXIT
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
