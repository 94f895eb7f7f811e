#!/usr/bin/env bash
# Builds a static qtbase for MinGW-w64 from Debian's own qt6-base source, the
# same version as the host Qt whose tools (moc, uic, rcc) it uses, once per
# machine. Prints the install prefix as its last line.
#
# The prefix is a cache keyed by the Qt version, the configure flags and the
# CMake arguments after them, the toolchain file, and the MinGW-w64 compilers
# and runtime it names: /var/cache/tavorix/qt-mingw-<version>-<hash> (TAVORIX_CACHE
# overrides the folder). It is built elsewhere and moved into place only when
# installed, so an interrupted build is never taken for a finished one.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
toolchain=$root/cmake/mingw-w64.cmake
cache=${TAVORIX_CACHE:-/var/cache/tavorix}
sudo=""
[[ $(id -u) -eq 0 ]] || sudo="sudo"

version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
upstream=${version%%+*}
flags=(
  -release -static -static-runtime
  -nomake examples -nomake tests
  -qt-zlib -qt-pcre -qt-libpng -qt-libjpeg -qt-freetype -qt-harfbuzz -qt-doubleconversion
  -no-dbus -no-opengl -no-icu -no-openssl -no-zstd
  -no-feature-sql -no-feature-network -no-feature-xml -no-feature-concurrent -no-feature-printsupport
  # The dfsg source lacks the wintab headers.
  -no-feature-tabletevent
  # With only one of the two off, the Windows platform plugin fails to link.
  -no-feature-direct2d -no-feature-directwrite3
)
# After configure's "--"; the toolchain file goes by its contents, not its path,
# so every clone on the machine shares one build.
cmake_args=(-G Ninja -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake)
# A Qt built by another compiler or against another MinGW runtime may not link.
compilers() {
  local cc
  for cc in $(sed -n 's/^set(CMAKE_\(C\|CXX\)_COMPILER \(.*\))$/\2/p' "$toolchain"); do
    command -v "$cc" >/dev/null || { echo "Qt for MinGW-w64: $cc is not installed" >&2; exit 1; }
    "$cc" -v 2>&1 | tail -n 1
    dpkg-query -W -f='${Package} ${Version}\n' "$(dpkg -S "$(readlink -f "$(command -v "$cc")")" | cut -d: -f1)"
  done
  dpkg-query -W -f='${Package} ${Version}\n' mingw-w64-x86-64-dev
}
compiler_ids=$(compilers)
key=$( { echo "$version"; printf '%s\n' "${flags[@]}" -- "${cmake_args[@]}"; cat "$toolchain"; echo "$compiler_ids"; } \
  | sha256sum | cut -c1-12)
prefix=$cache/qt-mingw-$upstream-$key

if [[ ! -d "$prefix" ]]; then
  [[ -d "$cache" && -w "$cache" ]] || { $sudo mkdir -p "$cache" && $sudo chown "$(id -u):$(id -g)" "$cache"; }
  # One build at a time on a machine; a second run waits, then finds it done.
  exec 9>"$cache/.lock"
  flock 9
fi
if [[ ! -d "$prefix" ]]; then
  # Source lines for the archive the machine already uses, so the source is
  # exactly the installed version's.
  srclist=/etc/apt/sources.list.d/tavorix-deb-src.sources
  if ! apt-get source --print-uris qt6-base="$version" >/dev/null 2>&1; then
    if [[ -f /etc/apt/sources.list.d/debian.sources ]]; then
      sed 's/^Types:.*/Types: deb-src/' /etc/apt/sources.list.d/debian.sources | $sudo tee "$srclist" >/dev/null
    elif grep -qs '^deb ' /etc/apt/sources.list; then
      grep -h '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' | $sudo tee "${srclist%.sources}.list" >/dev/null
    else
      echo "Qt for MinGW-w64: apt has no source for qt6-base $version, and neither" \
        "/etc/apt/sources.list.d/debian.sources nor /etc/apt/sources.list names an archive" \
        "to take deb-src lines from; add a deb-src line for the installed release and run again" >&2
      exit 1
    fi
    $sudo apt-get update -qq
  fi

  work=$(mktemp -d "$cache/build.XXXXXX")
  trap 'rm -rf "$work"' EXIT
  log=$work/qt-build.log
  started=$SECONDS
  echo "Building static Qt $version for MinGW-w64 into $prefix (once per machine; log in $log)"
  fail() { tail -n 60 "$log" >&2; echo "Qt for MinGW-w64: $1 failed" >&2; exit 1; }
  (cd "$work" && apt-get source -qq qt6-base="$version") >"$log" 2>&1 || fail "fetching the source"
  src=$(find "$work" -maxdepth 1 -type d -name 'qt6-base-*' | head -n 1)
  mkdir "$work/build"
  (cd "$work/build" && "$src/configure" -prefix "$prefix" -qt-host-path /usr "${flags[@]}" \
      -- "${cmake_args[@]}" -DCMAKE_TOOLCHAIN_FILE="$toolchain") \
    >>"$log" 2>&1 || fail "configure"
  cmake --build "$work/build" --parallel "${TAVORIX_JOBS:-$(nproc)}" >>"$log" 2>&1 || fail "the build"
  DESTDIR=$work/staged cmake --install "$work/build" >>"$log" 2>&1 || fail "install"
  mv -T "$work/staged$prefix" "$prefix"
  echo "Static Qt built in $((SECONDS - started)) s"
fi
echo "$prefix"
