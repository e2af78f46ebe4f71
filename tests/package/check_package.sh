#!/usr/bin/env bash
# Builds the Debian package from a release build of the game alone and checks what a user gets:
# lintian finds nothing to warn about, the files sit where Debian wants them, Depends comes from
# the libraries the program links, and the installed game runs from the unpacked tree.
# check_package.sh SOURCE_DIR WORK_DIR
set -euo pipefail
source=$1
work=$2
build="$work/release"
fail() { echo "FAIL: $*" >&2; exit 1; }

mkdir -p "$work"
cmake -S "$source" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTIPTOE_TESTS=OFF >/dev/null
cmake --build "$build" --target tiptoe -j 4 >/dev/null
rm -f "$work"/*.deb
deb=$("$source/packaging/make-deb" "$build" "$work" 2>"$work/make-deb.err") || { cat "$work/make-deb.err" >&2; fail "make-deb"; }
# dpkg's tools only grumble when the tree is not where they want it; nothing else may be said.
if grep -v "running with root privileges" "$work/make-deb.err" | grep -q .; then
  cat "$work/make-deb.err" >&2; fail "make-deb warned"
fi

report=$(lintian --fail-on error,warning "$deb" 2>&1) || { echo "$report" >&2; fail "lintian"; }
if echo "$report" | grep -E '^(E|W): '; then fail "lintian reports errors or warnings"; fi

contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
for f in ./usr/games/tiptoe ./usr/share/doc/tiptoe/copyright ./usr/share/doc/tiptoe/changelog.gz \
         ./usr/share/man/man6/tiptoe.6.gz ./usr/share/metainfo/org.example.tiptoe.metainfo.xml \
         ./usr/share/applications/tiptoe.desktop ./usr/share/tiptoe/assets/LevelData.json; do
  grep -qxF "$f" <<<"$contents" || fail "the package lacks $f"
done
if grep -q '^\./usr/bin/' <<<"$contents"; then fail "a program in /usr/bin: a game goes in /usr/games"; fi

depends=$(dpkg-deb -f "$deb" Depends)
for want in 'libc6 (>= ' 'libsdl2-2.0-0 (>= ' 'libsdl2-image-2.0-0 (>= 2.6' 'libsdl2-ttf-2.0-0' 'libsdl2-mixer-2.0-0' 'libvorbisfile3' 'fonts-dejavu-core'; do
  grep -qF "$want" <<<"$depends" || fail "Depends lacks $want: $depends"
done
version=$(dpkg-deb -f "$deb" Version)
grep -q '^Section: games' <(dpkg-deb -f "$deb") || fail "not in section games"

root="$work/unpacked"
rm -rf "$root"
dpkg-deb -x "$deb" "$root"
game="$root/usr/games/tiptoe"
dynamic=$(readelf -d "$game")
grep -q 'BIND_NOW' <<<"$dynamic" || fail "not linked with -z now"
grep -q 'GNU_RELRO' <<<"$(readelf -lW "$game")" || fail "not linked with -z relro"
grep -qE '__(s?n?printf|mem[a-z]*|str[a-z]*)_chk' <<<"$(readelf --dyn-syms -W "$game")" || fail "no fortified calls"
appstreamcli validate --no-net "$root/usr/share/metainfo/org.example.tiptoe.metainfo.xml" >/dev/null \
  || fail "AppStream entry does not validate"
[ "$("$game" --version)" = "tiptoe $version" ] || fail "--version says $("$game" --version), the package $version"

# The unpacked game finds its assets beside itself, from any working folder.
rm -rf "$work/data"
(cd / && SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$game" --headless --seconds 4 \
  --data-dir "$work/data" --trace "$work/trace.jsonl" 2>"$work/run.err") || { cat "$work/run.err" >&2; fail "the packaged game failed"; }
if grep -E 'missing|cannot load' "$work/run.err"; then fail "the packaged game lacks its files"; fi
grep -q '"scene"' "$work/trace.jsonl" || fail "the packaged game loaded no scene"
echo "ok: $deb"
