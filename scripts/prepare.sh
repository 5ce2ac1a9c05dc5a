# Shared by run.sh and test.sh: installs the Debian packages that are missing, and builds.

program_packages=(
    g++ cmake ninja-build pkg-config ccache
    qt6-base-dev qt6-svg-dev qt6-qpa-plugins qt6-translations-l10n libgl-dev
    libsqlcipher-dev libsodium-dev libxlsxwriter-dev zlib1g-dev libxcb1-dev
    fonts-wqy-microhei
)

test_packages=(
    libgtest-dev libgmock-dev
    poppler-utils python3-openpyxl
    xvfb xauth xdotool openbox
)

install_missing() {
    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build FOLDER [CMAKE OPTION...]
build() {
    local folder=$1
    shift
    cmake -S . -B "$folder" -G Ninja --log-level=WARNING "$@" >/dev/null
    cmake --build "$folder"
}
