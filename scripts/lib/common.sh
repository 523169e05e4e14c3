# Shared by the scripts in scripts/: the packages a build needs and the build itself.
# Sourced, not run.

TIKORA_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
TIKORA_BUILD="$TIKORA_ROOT/build"

# Debian packages that building and testing need.
TIKORA_BUILD_PACKAGES=(
  g++ cmake make pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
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
