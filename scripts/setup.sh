# What ./run and ./test share. Sourced, from the project's root.

fail() {
    echo "$0: $*" >&2
    exit 1
}

wanted_packages() {
    sed -e 's/#.*//' -e '/^[[:space:]]*$/d' packages.txt
}

# Installs what packages.txt lists and the machine lacks. Without apt it can only say what is needed.
install_packages() {
    if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
        [ -f build/build.ninja ] ||
            echo "This is not Debian. Install your system's equivalents of:" $(wanted_packages) >&2
        return
    fi
    local package missing=() as_root=()
    for package in $(wanted_packages); do
        dpkg-query -W -f='${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null || fail "install these packages as root: ${missing[*]}"
        as_root=(sudo)
    fi
    # The package manager's own words go to a log, read only when it fails.
    local log=build/packages.log
    mkdir -p build
    echo "Installing ${#missing[@]} packages from packages.txt: ${missing[*]}" >&2
    if ! { "${as_root[@]}" apt-get update -qq &&
        "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"; } \
        >"$log" 2>&1 </dev/null; then
        tail -n 5 "$log" >&2
        fail "installing the packages failed; the whole of it is in $log"
    fi
}

# build PRESET FOLDER [TARGET...]
# What the build says goes to stderr, so that ./run's standard output is the program's alone, also in a pipe.
build() {
    local preset=$1 folder=$2
    shift 2
    [ -f "$folder/build.ninja" ] || cmake --preset "$preset" --log-level=WARNING >&2
    ninja -C "$folder" -j "$(nproc)" "$@" >&2
}
