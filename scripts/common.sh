# Shared by ./play, ./check and .ci/run. Sourced from the top of the repository.

# install_packages NAME...: installs those of the Debian packages that are missing.
install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not a Debian system: see scripts/packages.txt for what the build needs." >&2
        return
    fi
    local missing=() package sudo=()
    for package in "$@"; do
        dpkg-query -W -f='${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    ((EUID == 0)) || sudo=(sudo)
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET FOLDER [TARGET...]: installs what the build needs, configures once, and builds.
build() {
    local preset=$1 folder=$2 packages
    shift 2
    mapfile -t packages <scripts/packages.txt
    install_packages "${packages[@]}"
    [[ -f $folder/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING
    cmake --build "$folder" ${1:+--target "$@"}
}

# run_tests FOLDER [CTEST OPTION...]
run_tests() {
    ctest --test-dir "$1" --parallel "$(nproc)" --output-on-failure --no-tests=error "${@:2}"
}
