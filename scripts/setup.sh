# Shared by ./play and ./test: make sure the packages in scripts/packages.txt are there.
# On Debian (or a derivative) the missing ones are installed, through sudo when not root; on any
# other system the list is printed and the build goes on with whatever is installed.

korvane_packages() {
    grep -v '^\s*#' "$KORVANE_ROOT/scripts/packages.txt" | grep -v '^\s*$'
}

korvane_setup() {
    local missing=()
    if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
        echo "This is not a Debian system. Korvane needs these Debian 12 packages or their equivalents:"
        korvane_packages | sed 's/^/  /'
        return 0
    fi
    while read -r package; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$package")
        fi
    done < <(korvane_packages)
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

korvane_build() {
    local preset=$1
    shift
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" "$@"
}
