# SPDX-License-Identifier: GPL-2.0-or-later
# The Debian packages each task needs; sourced by the other scripts.
# shellcheck disable=SC2034
# The build packages also make the Debian package (dpkg-dev, file); fonts-dejavu-core
# is Debian's default face, which the menus and message boxes are drawn in.
BUILD_PACKAGES=(cmake ninja-build g++ pkg-config qt6-base-dev libxkbcommon-dev libfontconfig-dev libxcb1-dev dpkg-dev file
  qt6-translations-l10n qt6-wayland fonts-dejavu-core fonts-liberation2 fonts-comic-neue fonts-quicksand fonts-cmu)
TEST_PACKAGES=(qt6-base-private-dev llvm lintian libgtest-dev libbenchmark-dev xvfb xdotool imagemagick xauth libx11-dev libxdamage-dev clang libclang-rt-14-dev desktop-file-utils appstream
  fonts-dejavu-extra)
