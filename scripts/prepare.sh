# Shared by run.sh and test.sh: installs the Debian packages that are missing, and builds.

program_packages=(
    g++ cmake ninja-build pkg-config ccache
    qt6-base-dev qt6-svg-dev qt6-qpa-plugins qt6-translations-l10n libgl-dev
    libsqlcipher-dev libsodium-dev libxlsxwriter-dev zlib1g-dev libxcb1-dev libxcb-xkb-dev
    fonts-wqy-microhei
)

test_packages=(
    libgtest-dev libgmock-dev
    poppler-utils python3-openpyxl
    xvfb xauth xdotool openbox
    dbus-daemon fcitx5 fcitx5-frontend-qt6 ibus
    valgrind
)

is_installed() {
    [[ $(dpkg-query -W -f='${db:Status-Status}' "$1" 2>/dev/null) == installed ]]
}

install_missing() {
    local package missing=() as_root=()
    for package in "$@"; do
        is_installed "$package" || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    if ((EUID != 0)); then
        require_sudo
        as_root=(sudo)
    fi
    echo "Installing: ${missing[*]}"
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# Stops the script with what to do when this user cannot install packages through sudo. It asks for no password: sudo
# tells a user whom it never lets in from one who has yet to type it.
require_sudo() {
    local user answer
    user=$(id -un)
    if ! command -v sudo >/dev/null; then
        echo "$user needs sudo to install what Perivane needs: as root, run \"apt-get install sudo\" and" \
            "\"adduser $user sudo\", then log in again and start this script once more." >&2
        exit 1
    fi
    if ! answer=$(LC_ALL=C sudo -n -v 2>&1) && [[ $answer == *"may not run sudo"* ]]; then
        echo "$user may not use sudo to install what Perivane needs: as root, run \"adduser $user sudo\", then log" \
            "in again and start this script once more." >&2
        exit 1
    fi
}

# Whether the X server that DISPLAY names takes a connection, at its socket or over the network. Perl is on every Debian.
display_answers() {
    perl -MIO::Socket::INET -MIO::Socket::UNIX -e '
        my ($host, $number) = $ARGV[0] =~ /^([^:]*):(\d+)/ or exit 1;
        if ($host eq "" || $host eq "unix") {
            my $socket = "/tmp/.X11-unix/X$number";
            exit(IO::Socket::UNIX->new(Peer => $socket) || IO::Socket::UNIX->new(Peer => "\0$socket") ? 0 : 1);
        }
        exit(IO::Socket::INET->new(PeerAddr => $host, PeerPort => 6000 + $number, Timeout => 5) ? 0 : 1);
    ' "$DISPLAY"
}

# build FOLDER [CMAKE OPTION...]
build() {
    local folder=$1
    shift
    cmake -S . -B "$folder" -G Ninja --log-level=WARNING "$@" >/dev/null
    cmake --build "$folder"
}
