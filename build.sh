#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine, builds, and plays or tests.
#   ./build.sh play   install what is missing, build, start the game
#   ./build.sh test   install what is missing, build, run every test
#   ./build.sh package   install what is missing, build, write the Debian package and check it
set -euo pipefail
cd "$(dirname "$0")"

mode="${1:-play}"
build_dir="${ZORVATH_BUILD_DIR:-build}"

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev
  qt6-charts-dev libqt6opengl6-dev qt6-tools-dev qt6-qpa-plugins libgl-dev qt6-translations-l10n
  libjpeg62-turbo-dev
  libgstreamer1.0-dev gstreamer1.0-plugins-base gstreamer1.0-plugins-good
  sox espeak-ng ffmpeg
  fonts-dejavu-core fonts-comic-neue fonts-urw-base35
  fonts-klaudia-berenika fonts-kaushanscript fonts-sil-andika python3 python3-fonttools
  xvfb xauth libxcb1-dev
)
# What only the package needs: its checks.
package_tools=(lintian desktop-file-utils appstream)

install_missing() {
  local missing=()
  for p in "${packages[@]}" "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  if ((${#missing[@]})); then
    local sudo=""
    [[ $(id -u) -eq 0 ]] || sudo="sudo"
    echo "Installing: ${missing[*]}"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
  fi
}

configure_and_build() {
  cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE="${ZORVATH_BUILD_TYPE:-RelWithDebInfo}" "$@"
  cmake --build "$build_dir" --parallel
}

case "$mode" in
  play)
    install_missing
    configure_and_build
    exec "$build_dir/dist/zorvath"
    ;;
  test)
    install_missing
    configure_and_build -DZORVATH_WERROR=ON
    ctest --test-dir "$build_dir" --output-on-failure --parallel "$(nproc)"
    ;;
  package)
    install_missing "${package_tools[@]}"
    configure_and_build
    (cd "$build_dir" && cpack -G DEB)
    deb=$(ls -t "$build_dir"/zorvath_*.deb | head -n 1)
    echo "== checking $deb"
    for entry in packaging/*.desktop; do desktop-file-validate "$entry"; done
    for info in packaging/*.metainfo.xml; do appstreamcli validate --no-net "$info"; done
    # As root lintian asks not to be; its checks are the same for another user.
    lintian --fail-on error --allow-root "$deb"
    echo "$deb"
    ;;
  *)
    echo "usage: $0 play|test|package" >&2
    exit 2
    ;;
esac
