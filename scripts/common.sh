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

# as_owner COMMAND...: runs the command as the owner of the throwaway database server: when root, as the
# unprivileged user "postgres", which the server insists on.
as_owner() {
    if ((EUID == 0)); then runuser -u postgres -- "$@"; else "$@"; fi
}

# postgres_bin: the folder of the newest PostgreSQL's programs.
postgres_bin() {
    find /usr/lib/postgresql -maxdepth 2 -name bin | sort -V | tail -n 1
}

# start_postgres FOLDER: starts a throwaway PostgreSQL server in FOLDER, on a free loopback port, and exports
# PLINTHAR_TEST_POSTGRES with its URL, which the backend's tests then use beside SQLite.
start_postgres() {
    local folder=$1 bin port
    install_packages postgresql
    bin=$(postgres_bin)
    mkdir -p "$folder"
    ((EUID != 0)) || chown postgres "$folder"
    for port in {55432..55631}; do
        (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null || break
    done
    as_owner "$bin/initdb" --pgdata="$folder/data" --username=plinthar --auth=trust --encoding=UTF8 \
        --locale=C.UTF-8 >"$folder/initdb.log"
    as_owner "$bin/pg_ctl" --pgdata="$folder/data" --log="$folder/server.log" --wait --silent \
        --options="-c listen_addresses=127.0.0.1 -c port=$port -c unix_socket_directories=$folder -c max_connections=300" \
        start
    as_owner "$bin/createdb" --host=127.0.0.1 --port="$port" --username=plinthar plinthar
    export PLINTHAR_TEST_POSTGRES="postgresql://plinthar@127.0.0.1:$port/plinthar"
    echo "PostgreSQL for the tests: $PLINTHAR_TEST_POSTGRES"
}

# stop_postgres FOLDER: stops the server that start_postgres started there, and removes it.
stop_postgres() {
    local folder=$1 bin
    bin=$(postgres_bin)
    [[ -f $folder/data/postmaster.pid ]] &&
        as_owner "$bin/pg_ctl" --pgdata="$folder/data" --mode=immediate --wait --silent stop
    rm -rf "$folder"
}
