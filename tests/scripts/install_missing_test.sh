#!/usr/bin/env bash
# install_missing asks apt-get for the missing packages alone, and without questions (the
# non-interactive front end) also through sudo, which starts its command in an environment of its
# own; as root it runs apt-get itself.
# Usage: install_missing_test.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# Stand-ins: dpkg-query knows one package as installed, sudo clears the environment as its
# env_reset does (the stand-ins' log kept), and apt-get writes down its front end, whether it runs as sudo's, and its words.
bin=$scratch/bin
mkdir "$bin"
cat >"$bin/dpkg-query" <<'STUB'
#!/bin/bash
[ "${!#}" = installed-one ] && printf 'install ok installed'
exit 0
STUB
cat >"$bin/sudo" <<'STUB'
#!/bin/bash
exec /usr/bin/env -i PATH="$PATH" APT_LOG="$APT_LOG" SUDO_COMMAND="$*" "$@"
STUB
cat >"$bin/apt-get" <<'STUB'
#!/bin/bash
echo "front end '${DEBIAN_FRONTEND:-}', sudo '${SUDO_COMMAND:+yes}': $*" >>"$APT_LOG"
STUB
printf '#!/bin/bash\necho "$USER_ID"\n' >"$bin/id"
chmod +x "$bin"/*

for user_id in 1000 0; do
  log=$scratch/apt.$user_id
  (export PATH="$bin:$PATH" APT_LOG="$log" USER_ID="$user_id"
   source "$source_dir/scripts/install-missing.sh"
   install_missing installed-one missing-one missing-two >/dev/null)
  install=$(grep -F ' install ' "$log" || true)
  case "$user_id" in
    0) grep -qF "sudo ''" <<<"$install" || fail "as root apt-get runs through sudo: $install" ;;
    *) grep -qF "sudo 'yes'" <<<"$install" || fail "as user $user_id apt-get does not run through sudo: $install" ;;
  esac
  grep -qF "front end 'noninteractive'" <<<"$install" ||
    fail "as user $user_id apt-get install runs without the non-interactive front end: $install"
  grep -qE ' missing-one missing-two$' <<<"$install" && ! grep -qF installed-one <<<"$install" ||
    fail "as user $user_id apt-get is not asked for the missing packages alone: $install"
done

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "all checks passed"
