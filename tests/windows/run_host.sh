#!/bin/sh
# Runs the Windows host program under wine: run_host.sh WINDOWS_BIN MESSAGE_WRITER WORK_FOLDER.
# Everything wine needs lives in WORK_FOLDER: its prefix (made once, reused) and a Russian locale
# that gives wine the ANSI code page 1251 and Cyrillic file names without touching the system's
# locales or the user's wine set-up. The host's files stay in WORK_FOLDER/out for the comparisons.
set -eu
bin=$1 writer=$2 work=$3

command -v wine >/dev/null || { echo "wine is missing: run scripts/install-deps"; exit 1; }
for file in Lumetra.dll lumetra_dll_host.exe; do
  [ -f "$bin/$file" ] || {
    echo "$bin/$file is missing: cmake --preset windows && cmake --build --preset windows"
    exit 1
  }
done

mkdir -p "$work/locales"
[ -d "$work/locales/ru_RU.UTF-8" ] || localedef -i ru_RU -f UTF-8 "$work/locales/ru_RU.UTF-8" ||
  [ -d "$work/locales/ru_RU.UTF-8" ]
export LOCPATH="$work/locales" LC_ALL=ru_RU.UTF-8 WINEPREFIX="$work/prefix" WINEDEBUG=-all \
  WINEDLLOVERRIDES="mscoree,mshtml="
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  wineboot -i
  wineserver -w
fi

rm -rf "$work/out"
mkdir -p "$work/out"
"$writer" "$work/out"
cp "$bin/Lumetra.dll" "$bin/lumetra_dll_host.exe" "$work/out/"
cd "$work/out"
status=0
wine lumetra_dll_host.exe || status=$?
wineserver -w
exit $status
