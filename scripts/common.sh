# Shared by scripts/run and scripts/test: installs the Debian packages that are
# missing (with sudo when not root) and builds the program.
set -euo pipefail
export DEBIAN_FRONTEND=noninteractive

PKGS=(cmake g++ pkg-config ninja-build
      qt6-base-dev qt6-serialport-dev libqt6sql6-sqlite libqt6sql6-mysql
      qtkeychain-qt6-dev libsodium-dev libxlsxwriter-dev
      libgtest-dev libgmock-dev libbenchmark-dev
      mariadb-server mariadb-client poppler-utils
      fontconfig fonts-dejavu-core fonts-liberation2 xvfb xauth)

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

build() {
  local type=${1:-RelWithDebInfo}
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE="$type" >/dev/null
  cmake --build build -j"$(nproc)"
}
