# Sourced by the scripts that build: makes sure that the system packages they need are there.

BUILD_PACKAGES=(g++ cmake ninja-build libsdl2-dev)

# For playing in a real window on a display of the script's own: the display, its key, a window manager,
# the mouse and keys, and pictures of the window.
WINDOW_PACKAGES=(xvfb xauth openbox xdotool x11-apps netpbm)

# need_packages PACKAGE...: installs the missing ones on Debian and its kin; elsewhere names them.
need_packages() {
    if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
        echo "This needs your system's counterparts of the Debian packages: $*" >&2
        return
    fi

    local package missing=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null) == installed* ]] ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    local as_root=()
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "Please install, as root: apt-get install ${missing[*]}" >&2
            return 1
        fi
        as_root=(sudo)
    fi
    echo "Installing ${missing[*]}"
    if ! "${as_root[@]}" apt-get update -qq ||
        ! "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
            apt-get install -y -qq --no-install-recommends "${missing[@]}"; then
        echo "They could not be installed. Please install, as root: apt-get install ${missing[*]}" >&2
        return 1
    fi
}
