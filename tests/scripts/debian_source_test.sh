#!/usr/bin/env bash
# Checks scripts/debian-source.sh without a network: the archives of this machine's release are
# read from sample apt sources in both forms, the fetch asks them through apt's own proxy, and a
# fetch from an archive in a folder unpacks the version that built the installed package.
# Usage: debian_source_test.sh SOURCE_DIR
set -euo pipefail
script=$1/scripts/debian-source.sh
source "$script"
source "$1/tests/need_program.sh"
need_program dpkg-source dpkg-dev
need_program dpkg-scansources dpkg-dev
need_program /usr/bin/python3 python3
release=$(. /etc/os-release && echo "$VERSION_CODENAME")
scratch=$(mktemp -d)
listener=
cleanup() {
  [ -z "$listener" ] || kill "$listener" 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT
# The fetch as the build scripts call it: in a script that stops at the first failing command.
fetch() { bash -c 'set -euo pipefail; source "$0"; fetch_debian_source "$@"' "$script" "$@"; }
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# apt reads the samples instead of the machine's sources.
mkdir -p "$scratch/sources.list.d"
export APT_CONFIG=$scratch/apt.conf
cat > "$APT_CONFIG" <<CONF
Dir::Etc::SourceList "$scratch/sources.list";
Dir::Etc::SourceParts "$scratch/sources.list.d";
CONF

cat > "$scratch/sources.list" <<LIST
# a mirror, with the options apt allows in brackets
deb http://ftp.de.debian.org/debian $release main contrib # and a comment after
deb [ arch=amd64 signed-by=/usr/share/keyrings/debian-archive-keyring.gpg ] http://security.debian.org/debian-security $release-security main
deb-src http://ftp.de.debian.org/debian $release main contrib
# deb http://commented.example/debian $release main
deb http://deb.debian.org/debian oldrelease main
deb https://vendor.example/apt cloud-$release main
deb cdrom:[Debian GNU/Linux 12]/ $release main
LIST
cat > "$scratch/sources.list.d/mirror.list" <<LIST
deb [trusted=yes] http://apt-cache.local:3142/debian $release-updates main non-free-firmware
LIST
echo "deb http://ignored.example/debian $release main" > "$scratch/sources.list.d/old.list.disabled"
cat > "$scratch/sources.list.d/debian.sources" <<SOURCES
Types: deb
# a comment inside a stanza
URIs: http://mirror.example.org/debian https://mirror2.example.net/debian
Suites: $release $release-backports
Components: main contrib
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb
URIs: http://switched-off.example/debian
Suites: $release
Components: main
Enabled: no

types: deb-src deb
uris: http://ftp.fr.debian.org/debian
suites: $release-updates
components: main
signed-by:
 -----BEGIN PGP PUBLIC KEY BLOCK-----
 .
 mQINBGPL0BUBEADmW5NdOOHwPIJlgPu6JDcKw/NZJPR8lsD9K7UzrNpCzjy4Ysov
 -----END PGP PUBLIC KEY BLOCK-----

Types: deb
URIs: https://deb.vendor.example/node
Suites: nodistro
Components: main
SOURCES

expected="deb-src [ arch=amd64 signed-by=/usr/share/keyrings/debian-archive-keyring.gpg ] http://security.debian.org/debian-security $release-security main
deb-src [ signed-by=/usr/share/keyrings/debian-archive-keyring.gpg ] http://mirror.example.org/debian $release main contrib
deb-src [ signed-by=/usr/share/keyrings/debian-archive-keyring.gpg ] http://mirror.example.org/debian $release-backports main contrib
deb-src [ signed-by=/usr/share/keyrings/debian-archive-keyring.gpg ] https://mirror2.example.net/debian $release main contrib
deb-src [ signed-by=/usr/share/keyrings/debian-archive-keyring.gpg ] https://mirror2.example.net/debian $release-backports main contrib
deb-src [ trusted=yes ] http://apt-cache.local:3142/debian $release-updates main non-free-firmware
deb-src http://ftp.de.debian.org/debian $release main contrib
deb-src http://ftp.fr.debian.org/debian $release-updates main"
actual=$(debian_source_entries)
if [ "$actual" != "$expected" ]; then
  fail "the deb-src entries read from the samples differ (expected, then actual):"
  diff <(echo "$expected") <(echo "$actual") >&2 || true
fi

# Either form alone: a machine with only deb822 files, and one with only one-line lists.
deb822_entries='example\.(org|net)|ftp\.fr'
mkdir "$scratch/away"
mv "$scratch/sources.list" "$scratch/sources.list.d/mirror.list" "$scratch/away/"
actual=$(debian_source_entries)
[ "$actual" = "$(grep -E "$deb822_entries" <<<"$expected")" ] ||
  fail "with only the deb822 file, the entries are: $actual"
mv "$scratch/sources.list.d/debian.sources" "$scratch/away/"
mv "$scratch/away/sources.list" "$scratch/"
mv "$scratch/away/mirror.list" "$scratch/sources.list.d/"
actual=$(debian_source_entries)
[ "$actual" = "$(grep -vE "$deb822_entries" <<<"$expected")" ] ||
  fail "with only the one-line lists, the entries are: $actual"

# The fetch goes to the machine's mirror through the proxy of apt's configuration: a listener on
# this machine stands in for the proxy, writes down the first request it is sent and refuses it.
cat > "$scratch/sources.list" <<LIST
deb http://mirror.example.org/debian $release main
LIST
rm -f "$scratch/sources.list.d/"*
port_file=$scratch/port request_file=$scratch/request
/usr/bin/python3 -c '
import socket, sys
server = socket.socket()
server.bind(("127.0.0.1", 0))
server.listen(8)
open(sys.argv[1], "w").write(str(server.getsockname()[1]))
while True:
    client, _ = server.accept()
    line = client.makefile("rb").readline().decode()
    with open(sys.argv[2], "a") as requests:
        requests.write(line)
    client.sendall(b"HTTP/1.1 403 Forbidden\r\nContent-Length: 0\r\nConnection: close\r\n\r\n")
    client.close()
' "$port_file" "$request_file" &
listener=$!
for _ in $(seq 100); do [ -s "$port_file" ] && break; sleep 0.05; done
echo "Acquire::http::Proxy \"http://127.0.0.1:$(<"$port_file")\";" >> "$APT_CONFIG"
status=0
output=$(fetch qt6-base "$scratch/fetch" 2>&1) || status=$?
[ "$status" -ne 0 ] || fail "the fetch succeeded through a proxy that refuses everything: $output"
grep -q "^GET http://mirror.example.org/debian/dists/$release/" "$request_file" 2>/dev/null ||
  fail "the proxy was not asked for the mirror's lists; it got: $(cat "$request_file" 2>/dev/null)"
[ ! -e "$scratch/fetch/source" ] || fail "a failed fetch left an unpacked source"

# The whole fetch from an archive in a folder: of a source package at two versions, the one that
# built the installed package (an installed list of dpkg's own for the test) is unpacked.
archive=$scratch/archive
make_source_version() {
  local tree=$archive/pool/demo-$1
  mkdir -p "$tree/debian/source"
  echo "$1" > "$tree/version.txt"
  echo '3.0 (native)' > "$tree/debian/source/format"
  printf 'Source: demo\nMaintainer: Nobody <nobody@example.org>\n\nPackage: demo-bin\nArchitecture: all\nDescription: demo\n demo\n' \
    > "$tree/debian/control"
  printf 'demo (%s) %s; urgency=low\n\n  * Demo.\n\n -- Nobody <nobody@example.org>  Fri, 01 Jan 2027 00:00:00 +0000\n' \
    "$1" "$release" > "$tree/debian/changelog"
  (cd "$archive/pool" && dpkg-source -b "demo-$1" >/dev/null 2>&1)
  rm -r "$tree"
}
make_source_version 1.0
make_source_version 2.0
mkdir -p "$archive/dists/$release/main/source"
(cd "$archive" && dpkg-scansources pool > "dists/$release/main/source/Sources" 2>/dev/null)
echo "deb [ trusted=yes ] file:$archive $release main" > "$scratch/sources.list"
sed -i '/Acquire::http::Proxy/d' "$APT_CONFIG"
export DPKG_ADMINDIR=$scratch/dpkg
mkdir -p "$DPKG_ADMINDIR"
printf 'Package: demo-bin\nStatus: install ok installed\nArchitecture: all\nSource: demo (1.0)\nVersion: 1.0+b1\nMaintainer: Nobody <nobody@example.org>\nDescription: demo\n\n' \
  > "$DPKG_ADMINDIR/status"
# and as many others as a desktop has, so that a reader who stops at the first match cuts dpkg short
for package in $(seq 3000); do
  printf 'Package: other%s\nStatus: install ok installed\nArchitecture: all\nVersion: 1\nMaintainer: Nobody <nobody@example.org>\nDescription: other\n\n' "$package"
done >> "$DPKG_ADMINDIR/status"
status=0
output=$(fetch demo "$scratch/demo" 2>&1) || status=$?
[ "$status" -eq 0 ] && [ "$(cat "$scratch/demo/source/version.txt" 2>/dev/null)" = 1.0 ] ||
  fail "the fetch from a folder ends with status $status and unpacks '$(cat "$scratch/demo/source/version.txt" 2>/dev/null)', not the installed 1.0: $output"
unset DPKG_ADMINDIR

# No archive of this release at all: said, and the fetch stops.
echo "deb http://deb.debian.org/debian oldrelease main" > "$scratch/sources.list"
status=0
output=$(fetch qt6-base "$scratch/none" 2>&1) || status=$?
[ "$status" -ne 0 ] && grep -q "no archive of this machine's release" <<<"$output" ||
  fail "without an archive of this release the fetch ends with status $status: $output"

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "all checks passed"
