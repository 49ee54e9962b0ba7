#!/usr/bin/env bash
# Makes the Debian package of BUILD, checks what it declares, unpacks it into a temporary folder, hides the source and
# build trees behind empty folders, and starts the installed game there: the host starts and stops, and the game
# boots, writes its save and quits cleanly when asked.
#   package-runs.sh BUILD SOURCE
set -euo pipefail
build=$(realpath "$1")
source=$(realpath "$2")
work=$(mktemp -d "${TMPDIR:-/tmp}/vorthane-package.XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

cpack -G DEB -B "$work/cpack" --config "$build/CPackConfig.cmake" >"$work/cpack.log" 2>&1 || {
  cat "$work/cpack.log"
  fail "cpack could not make the package"
}
deb=$(find "$work/cpack" -maxdepth 1 -name 'vorthane_*.deb' | head -n 1)
[ -n "$deb" ] || fail "cpack made no vorthane_*.deb"

# The libraries found by dpkg-shlibdeps and the packages the game opens only at run time.
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libc6 libsdl2-2.0-0 libpango-1.0-0 libbullet3 fonts-noto-core fonts-noto-cjk fonts-bebas-neue \
  libegl1 libegl-mesa0 libgl1-mesa-dri xdg-utils; do
  grep -Eq "(^|, )$needed[^,]*" <<<"$depends" || fail "the package does not depend on $needed: $depends"
done

root=$work/root
dpkg-deb -x "$deb" "$root"
for file in usr/bin/vorthane usr/bin/vorthane-host usr/share/vorthane/host/catalogue.toml \
  usr/share/applications/vorthane.desktop usr/share/icons/hicolor/256x256/apps/vorthane.png \
  usr/share/metainfo/io.vorthane.Vorthane.metainfo.xml usr/share/doc/vorthane/settings.example.toml; do
  [ -e "$root/$file" ] || fail "the package lacks /$file"
done
if dpkg-deb -c "$deb" | grep -q 'vorthane-drive'; then fail "the scripted player is in the package"; fi
desktop-file-validate "$root/usr/share/applications/vorthane.desktop" || fail "the menu entry is not valid"
appstreamcli validate --no-net --explain "$root/usr/share/metainfo/io.vorthane.Vorthane.metainfo.xml" ||
  fail "the software centre's description is not valid"

# The rest runs in a mount namespace of its own where the source and build trees are empty.
hide=(unshare --mount)
[ "$(id -u)" -eq 0 ] || hide+=(--map-root-user)
if ! "${hide[@]}" true 2>/dev/null; then
  echo "cannot make a mount namespace here, so the installed game cannot be run with the trees hidden" >&2
  exit 77
fi
# A sanitizer build reads its leak suppressions when it ends, after the trees are hidden.
cp "$source/tests/leaks.supp" "$work/leaks.supp"
export LSAN_OPTIONS="suppressions=$work/leaks.supp:print_suppressions=0"
export VORTHANE_ROOT=$root VORTHANE_WORK=$work VORTHANE_HIDE="$source $build"
"${hide[@]}" bash -euo pipefail -c '
  fail() { echo "FAIL: $*" >&2; exit 1; }
  # A build tree inside the source tree is gone once the source tree is hidden.
  for tree in $VORTHANE_HIDE; do [ ! -d "$tree" ] || mount -t tmpfs none "$tree"; done
  for tree in $VORTHANE_HIDE; do [ ! -e "$tree" ] || [ -z "$(ls -A "$tree")" ] || fail "$tree is still in reach"; done
  cd "$VORTHANE_WORK"
  bin=$VORTHANE_ROOT/usr/bin

  # The host, with the files it brings, on a free port of the loopback.
  mkdir host-data
  for attempt in 1 2 3 4 5; do
    port=$((20000 + RANDOM % 20000))
    "$bin/vorthane-host" --listen 127.0.0.1:$port --data-dir host-data >host.out 2>host.err &
    host=$!
    for wait in $(seq 50); do
      grep -q "ready on" host.out && break
      kill -0 $host 2>/dev/null || break
      sleep 0.1
    done
    grep -q "ready on" host.out && break
    wait $host || true
  done
  grep -q "ready on http://127.0.0.1:$port" host.out || { cat host.err; fail "the installed host did not start"; }

  printf "[services]\nhost = \"http://127.0.0.1:%s\"\n" $port >settings.toml
  SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$bin/vorthane" --data-dir save --settings settings.toml \
    >game.out 2>game.err &
  game=$!
  sleep 15
  kill -0 $game 2>/dev/null || { cat game.err; fail "the installed game ended by itself"; }
  kill -TERM $game
  status=0
  timeout 20 tail --pid=$game -f /dev/null || fail "the installed game did not quit when asked"
  wait $game || status=$?
  [ $status -eq 0 ] || { cat game.err; fail "the installed game quit with status $status"; }
  if grep -Eiq "error|warning|fail|cannot" game.err; then
    cat game.err
    fail "the installed game complained"
  fi
  grep -q "Analytics: ready" game.err || { cat game.err; fail "the installed game did not start its services"; }
  ls save/*.sav >/dev/null 2>&1 || fail "the installed game wrote no save"

  kill -TERM $host
  status=0
  wait $host || status=$?
  [ $status -eq 0 ] || { cat host.err; fail "the installed host quit with status $status"; }
  [ -s host-data/host.sqlite ] || fail "the installed host kept no store"
'
echo "the package installs and plays with the trees out of reach"
