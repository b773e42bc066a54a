# Shared by scripts/run and scripts/test: installs the Debian packages that are
# missing (with sudo when not root) and builds the program.
set -euo pipefail
export DEBIAN_FRONTEND=noninteractive

# x11-apps brings xcalc, the smallest of the calculators KALKULATOR looks for
# (gnome-calculator, kcalc, galculator, xcalc), so that it opens on a fresh
# machine too.
PKGS=(cmake g++ pkg-config ninja-build
      qt6-base-dev qt6-serialport-dev libqt6sql6-sqlite libqt6sql6-mysql
      qtkeychain-qt6-dev libsodium-dev libxlsxwriter-dev libsqlite3-dev
      libmariadb-dev zlib1g-dev libgtest-dev libgmock-dev libbenchmark-dev python3-openpyxl
      mariadb-server mariadb-client poppler-utils
      fontconfig fonts-dejavu-core fonts-liberation2 xvfb xauth x11-apps)

install_missing() {
  local missing=() p
  for p in "${PKGS[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  ((${#missing[@]})) || return 0
  echo "installing: ${missing[*]}"
  local sudo=()
  [[ $(id -u) -eq 0 ]] || sudo=(sudo)
  local apt_opts=(-q -y -o DPkg::Lock::Timeout=600 -o Acquire::Retries=3)
  # Lists may be absent or stale on a new machine: update once, then install.
  local try
  for try in 1 2 3; do "${sudo[@]}" apt-get "${apt_opts[@]}" update && break; sleep 10; done
  "${sudo[@]}" apt-get "${apt_opts[@]}" install --no-install-recommends "${missing[@]}"
}

# build TYPE FOLDER [TARGET...]: each build type keeps a folder of its own,
# so that switching between running and testing rebuilds nothing.
build() {
  local type=$1 folder=$2
  shift 2
  # The program alone needs no tests; a whole build has them.
  local cmake_opts=(-DBUILD_TESTING=ON)
  (($#)) && cmake_opts=(-DBUILD_TESTING=OFF)
  cmake -S . -B "$folder" -G Ninja -DCMAKE_BUILD_TYPE="$type" "${cmake_opts[@]}" >/dev/null
  local targets=()
  (($#)) && targets=(--target "$@")
  cmake --build "$folder" -j"$(nproc)" "${targets[@]}"
}
