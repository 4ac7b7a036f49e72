# Sourced by ./run and ./check: installs what the build and the tests need, on Debian 12.

PELLINOR_PACKAGES=(
  build-essential cmake ninja-build ccache pkg-config git
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-multimedia-dev qt6-translations-l10n qt6-l10n-tools
  libqt6svg6 qt6-qpa-plugins libgl-dev fonts-noto-cjk fonts-arphic-ukai fonts-liberation2 fonts-urw-base35 fonts-dejavu-core
  libgtest-dev libgmock-dev libbenchmark-dev clang clang-format libclang-rt-14-dev
  libbox2d-dev ngspice
  xvfb xauth xdotool x11-utils imagemagick poppler-utils python3
)

pellinor_install_packages() {
  local missing=()
  local pkg
  for pkg in "${PELLINOR_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if ! command -v apt-get >/dev/null; then
    echo "Pellinor needs these Debian packages, and this machine has no apt-get: ${missing[*]}" >&2
    return 1
  fi
  local sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  echo "Installing: ${missing[*]}"
  "${sudo[@]}" apt-get update -qq &&
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# pellinor_build PRESET [TARGET...]
pellinor_build() {
  local preset=$1
  shift
  cmake --preset "$preset" >/dev/null &&
    cmake --build --preset "$preset" ${1:+--target "$@"}
}
