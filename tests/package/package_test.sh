#!/usr/bin/env bash
# Builds the Debian package from an existing build folder into a scratch folder and
# checks it: contents, control fields, menu entry, lintian, and the unpacked qm7-cli
# on the unpacked demo contest giving what the built one gives.
#
#   package_test.sh BUILD_DIR SOURCE_DIR VERSION BUILT_QM7_CLI
set -uo pipefail
build=$1 source=$2 version=$3 built_cli=$4

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

echo "--- cpack"
if ! (cd "$scratch" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/out" \
        >"$scratch/cpack.log" 2>&1); then
  cat "$scratch/cpack.log"
  echo "FAIL: cpack"
  exit 1
fi
deb=$(ls "$scratch"/out/qm7_*.deb 2>/dev/null | head -n 1)
[ -n "$deb" ] || { cat "$scratch/cpack.log"; echo "FAIL: no package"; exit 1; }
echo "package: $(basename "$deb")"

echo "--- contents"
dpkg-deb -c "$deb" | awk '{print $NF}' | sed 's|^\./|/|' >"$scratch/contents"
expected=(
  /usr/bin/qm7 /usr/bin/qm7-cli
  /usr/share/applications/qm7.desktop
  /usr/share/man/man1/qm7.1.gz /usr/share/man/man1/qm7-cli.1.gz
  /usr/share/doc/qm7/copyright /usr/share/doc/qm7/changelog.gz
  /usr/share/qm7/anleitung/Anleitung.md
)
for size in 16 24 32 48 64 128 256; do
  expected+=("/usr/share/icons/hicolor/${size}x${size}/apps/qm7.png")
done
for file in qm7.ini bau_koeff.ini flug_koeff.ini urkunde.bmp demo.dat qm7save.txt; do
  expected+=("/usr/share/qm7/demo/$file")
done
for picture in "$source"/docs/*.png; do
  expected+=("/usr/share/qm7/anleitung/$(basename "$picture")")
done
for path in "${expected[@]}"; do
  grep -qxF "$path" "$scratch/contents" || fail "missing in package: $path"
done
# Nothing of the build leaks in: no tests, tools, libraries or headers.
if grep -E '/(test_|make_)|\.a$|\.h$|/include/' "$scratch/contents"; then
  fail "build files in the package"
fi

echo "--- control"
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = qm7 ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version), project $version"
depends=$(field Depends)
echo "Depends: $depends"
# The package names alone, one a line.
names=$(sed -E 's/ *\([^)]*\)//g; s/, */\n/g' <<<"$depends")
for dep in libqt6widgets6 libqt6gui6 libqt6core6 libqt6printsupport6 libstdc++6 \
    qt6-qpa-plugins fonts-liberation qt6-translations-l10n; do
  grep -qxF "$dep" <<<"$names" || fail "Depends lacks $dep"
done
if dpkg-deb --ctrl-tarfile "$deb" | tar -t | grep -E 'preinst|postinst|prerm|postrm'; then
  fail "maintainer scripts in the package"
fi

echo "--- unpacked"
root="$scratch/root"
dpkg-deb -x "$deb" "$root" || fail "dpkg-deb -x"
desktop-file-validate "$root/usr/share/applications/qm7.desktop" || fail "desktop entry"
for size in 16 48 256; do
  file "$root/usr/share/icons/hicolor/${size}x${size}/apps/qm7.png" |
    grep -q "PNG image data, $size x $size" || fail "icon ${size}x${size}"
done
for page in qm7 qm7-cli; do
  gzip -t "$root/usr/share/man/man1/$page.1.gz" || fail "manual page $page"
done
cmp -s "$root/usr/share/qm7/demo/demo.dat" "$source/examples/demo/demo.dat" ||
  fail "demo contest differs from examples/demo"

cli="$root/usr/bin/qm7-cli"
out=$("$cli" --version) || fail "qm7-cli --version"
[ "$out" = "qm7-cli $version" ] || fail "qm7-cli --version says: $out"
demo="$root/usr/share/qm7/demo"
cp -r "$source/examples/demo" "$scratch/built"
for args in "ranking gesamt" "ranking flug" "participants"; do
  # shellcheck disable=SC2086
  if ! "$cli" $args "$demo/demo.dat" --dir "$demo" >"$scratch/unpacked.txt"; then
    fail "unpacked qm7-cli $args"
    continue
  fi
  # shellcheck disable=SC2086
  "$built_cli" $args "$scratch/built/demo.dat" --dir "$scratch/built" >"$scratch/built.txt"
  [ -s "$scratch/unpacked.txt" ] || fail "qm7-cli $args printed nothing"
  cmp -s "$scratch/unpacked.txt" "$scratch/built.txt" || fail "qm7-cli $args differs from the build's"
done
cmp -s "$demo/gesamt.txt" "$scratch/built/gesamt.txt" || fail "gesamt.txt differs from the build's"

echo "--- lintian"
if command -v lintian >/dev/null; then
  lintian --allow-root --tag-display-limit 0 "$deb" >"$scratch/lintian.txt" 2>&1
  cat "$scratch/lintian.txt"
  if grep -q '^E:' "$scratch/lintian.txt"; then fail "lintian reports errors"; fi
else
  fail "lintian is not installed (scripts/setup installs it)"
fi

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "package checks passed"
