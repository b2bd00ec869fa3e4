# SPDX-FileCopyrightText: 2026 Clocks developers
# SPDX-License-Identifier: MIT
# Sourced by ./run and ./test: the Debian packages the project needs, and a function that installs the missing ones.

# To build and run the programs: libqt6svg6 draws the window icons from their SVG, scdoc turns the manual
# pages' sources into troff.
BUILD_PACKAGES=(cmake ninja-build g++ qt6-base-dev qt6-base-dev-tools fonts-liberation libqt6svg6 scdoc)
# Qt's own texts (context menus, standard buttons) in German; without it they stay English.
BUILD_PACKAGES+=(qt6-translations-l10n)
# On a Wayland desktop: Qt's Wayland platform, and the alarm's bell: the compositor's system bell where it offers
# one, asked for and rung through libwayland-client (libwayland-dev, which also brings the server library the
# bell's tests pose as a compositor with, and wayland-scanner); elsewhere the sound theme's, played through
# libcanberra (pkg-config finds both for the build) and its PulseAudio driver (PipeWire's desktops answer it too).
BUILD_PACKAGES+=(qt6-wayland libwayland-dev libcanberra-dev pkg-config libcanberra-pulse sound-theme-freedesktop)
# The bell is rung on Qt's own Wayland connection for a window's surface, which Qt before 6.9 hands out only
# through its platform's native interface, declared in one of Qt's private headers.
BUILD_PACKAGES+=(qt6-base-private-dev)
# Under X11 the same bell where the desktop does not take the X bell over: Xlib's XKB asks the X server.
BUILD_PACKAGES+=(libx11-dev)
# To run the tests: headless X server, input and screenshots for the real-window checks; Xlib headers for
# their probe of the screen and the bells.
TEST_PACKAGES=(xvfb xauth x11-utils imagemagick xdotool libx11-dev)
# The desktop shell's protocol (xdg-shell) that the bell's tests' compositor offers Qt's Wayland platform, made
# into code by wayland-scanner.
TEST_PACKAGES+=(wayland-protocols)
# To read what a screen reader gets from a running program: a private session bus, the accessibility bus and
# its Python client.
TEST_PACKAGES+=(dbus at-spi2-core python3-pyatspi)
# To hear the programs as a blind user does (tests/orca/): the screen reader Orca, the speech server it speaks
# through, a window manager that gives windows the focus, and the sources of the German locale Orca and the
# speech server run in.
TEST_PACKAGES+=(orca speech-dispatcher openbox locales)
# To run the programs on Wayland as well: a headless compositor and its screenshot client, and a private sound
# server whose recording hears the alarm.
TEST_PACKAGES+=(weston pulseaudio pulseaudio-utils)
# The windows under a dark and a high-contrast style besides Qt's own, and the alarm heard under X11 window
# managers that leave the X bell to the server (openbox, xfwm4) and one that takes it over (metacity).
TEST_PACKAGES+=(adwaita-qt6 openbox xfwm4 metacity)
# To fuzz the number entry (libFuzzer comes with clang's runtime), to check the desktop entries and to build
# the Debian package (dpkg-shlibdeps finds its library dependencies, file tells it which files are programs).
TEST_PACKAGES+=(clang libclang-rt-dev desktop-file-utils dpkg-dev file)
# To check the Debian package and the licence information of every file with the ecosystem's own checkers.
TEST_PACKAGES+=(lintian reuse)
# The analysers of scripts/analyse: clazy (Qt's checks, a clang plugin), clang-tidy (with run-clang-tidy) and
# cppcheck; python3 runs run-clang-tidy and finds a file's compile command.
TEST_PACKAGES+=(clazy clang-tidy cppcheck python3)
# Keeps what one build compiled for the next, within a run and between runs.
TEST_PACKAGES+=(ccache)

# For the API documentation (the docs target, with class graphs) and scripts/screenshots, which takes the
# README's pictures of the programs in a headless X server.
DOC_PACKAGES=(doxygen graphviz xvfb imagemagick xdotool)

# For bench/run only: the measuring tools, the X clocks to compare with, and the damage headers of its watcher.
# xtrace records every X request of a program (a proxy display); apt-get fetches the source of Qt's clock examples,
# which xz-utils unpacks.
BENCH_PACKAGES=(valgrind gdb python3 x11-apps pkg-config libxcb-damage0-dev xtrace xz-utils)

# ensure_packages PACKAGE...: installs those not yet installed, with apt-get as root or through sudo.
ensure_packages() {
    local missing=() pkg
    for pkg in "$@"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null || { echo "Missing packages: ${missing[*]}; run as root or install sudo." >&2; return 1; }
        sudo=(sudo)
    fi
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update -q
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}"
}
