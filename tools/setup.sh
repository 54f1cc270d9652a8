#!/usr/bin/env bash
# Installs what the build and the tests need on a Debian machine. Idempotent and
# quiet when nothing is missing. Third-party sources go into the git-ignored
# cache folder third_party/cache; nothing fetched here is committed.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cache="$root/third_party/cache"

packages=(
    cmake ninja-build make python3 dpkg-dev
    g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix binutils-mingw-w64
    libz-mingw-w64-dev libstb-dev googletest
    wine wine64 xvfb xauth fonts-wqy-microhei locales
)

as_root() { if [ "$(id -u)" = 0 ]; then "$@"; else sudo "$@"; fi; }

missing_packages() {
    local p
    for p in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || echo "$p"
    done
}

# Source packages need deb-src entries: the machine's own entries with the type changed.
ensure_deb_src() {
    local src=/etc/apt/sources.list.d/tessavond-src.sources
    [ -f "$src" ] && return 0
    local f
    for f in /etc/apt/sources.list.d/debian.sources; do
        [ -f "$f" ] && sed -e 's/^Types:.*/Types: deb-src/' "$f" | as_root tee "$src" >/dev/null
    done
    if [ ! -f "$src" ] && [ -f /etc/apt/sources.list ]; then
        grep -E '^deb ' /etc/apt/sources.list | sed -e 's/^deb /deb-src /' | as_root tee /etc/apt/sources.list.d/tessavond-src.list >/dev/null
        as_root touch "$src"
    fi
    apt_updated=
}

apt_updated=
apt_update() { [ -n "$apt_updated" ] || { as_root apt-get update -qq >/dev/null; apt_updated=1; }; }

install_packages() {
    local need
    need=$(missing_packages)
    [ -z "$need" ] && return 0
    echo "setup: installing $(echo $need | tr '\n' ' ')"
    apt_update
    as_root apt-get install -y -qq --no-install-recommends $need >/dev/null
}

ensure_locale() {
    locale -a 2>/dev/null | grep -qi '^zh_CN.utf8$' && return 0
    echo "setup: generating zh_CN.UTF-8"
    as_root sed -i -e 's/^# *zh_CN.UTF-8 UTF-8/zh_CN.UTF-8 UTF-8/' /etc/locale.gen
    grep -q '^zh_CN.UTF-8 UTF-8' /etc/locale.gen || echo 'zh_CN.UTF-8 UTF-8' | as_root tee -a /etc/locale.gen >/dev/null
    as_root locale-gen >/dev/null
}

# fetch_source NAME VERSION [FALLBACK_VERSION]: unpacks a Debian source package once.
fetch_source() {
    local name=$1 version=$2 dir="$cache/$1"
    [ -f "$dir/.done-$version" ] && return 0
    echo "setup: fetching source $name $version"
    ensure_deb_src
    apt_update
    rm -rf "$dir" && mkdir -p "$dir"
    (cd "$dir" && apt-get source -qq "$name=$version" >/dev/null 2>&1) || {
        [ -n "${3:-}" ] || { echo "setup: cannot fetch $name $version" >&2; return 1; }
        rm -rf "$dir" && mkdir -p "$dir"
        (cd "$dir" && apt-get source -qq "$name=$3" >/dev/null)
    }
    touch "$dir/.done-$version"
}

install_packages
ensure_locale
mkdir -p "$cache"
fetch_source duktape 2.7.0-2
fetch_source scite 5.3.3-1
fetch_source libjsoncpp 1.9.5-4
fetch_source zlib 1:1.2.13.dfsg-1 1:1.2.13.dfsg-1
