#!/bin/sh
# Installs the build into a temporary prefix and builds a C caller against it twice: by
# pkg-config and by find_package(Lumetra). Arguments: build folder, C compiler, extra compiler
# and linker flags (the sanitizers of the build), this folder.
set -eu
build=$1 cc=$2 flags=$3 here=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null

lib=$(dirname "$(find "$prefix" -name libLumetra.so.1)")
[ "$(readlink "$lib/libLumetra.so")" = libLumetra.so.1 ] || { echo "no libLumetra.so link"; exit 1; }
[ -f "$(readlink -f "$lib/libLumetra.so.1")" ] || { echo "libLumetra.so.1 dangles"; exit 1; }
objdump -p "$lib/libLumetra.so.1" | grep -Eq 'SONAME +libLumetra\.so\.1$' || {
    echo "SONAME is not libLumetra.so.1"; exit 1; }
[ -f "$prefix/include/lumetra.h" ] || { echo "no include/lumetra.h"; exit 1; }
[ -x "$prefix/bin/lumetra" ] || { echo "no bin/lumetra"; exit 1; }

# The consumer writes a symbol; the installed command reads it back.
check() {
    "$1" "$work/$2.bmp"
    "$prefix/bin/lumetra" decode "$work/$2.bmp" | grep -qx 'A=1' || {
        echo "$2: the symbol does not read back"; exit 1; }
}

export PKG_CONFIG_PATH="$lib/pkgconfig"
# shellcheck disable=SC2046,SC2086
"$cc" -std=c99 -Wall -Werror $flags "$here/consumer.c" $(pkg-config --cflags --libs lumetra) \
    -Wl,-rpath,"$lib" -o "$work/by_pkg_config"
check "$work/by_pkg_config" pkg_config

mkdir "$work/consumer"
cp "$here/consumer.c" "$work/consumer/"
cp "$here/find_package_consumer.cmake" "$work/consumer/CMakeLists.txt"
cmake -S "$work/consumer" -B "$work/find_package" -DCMAKE_PREFIX_PATH="$prefix" \
    -DCMAKE_C_COMPILER="$cc" -DCMAKE_C_FLAGS="-std=c99 -Wall -Werror $flags" \
    -DCMAKE_EXE_LINKER_FLAGS="$flags" >/dev/null
cmake --build "$work/find_package" >/dev/null
check "$work/find_package/consumer" find_package
echo "installed library, header, command, pkg-config file and CMake package work"
