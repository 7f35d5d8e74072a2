# Sourced by the set-up scripts: install_missing PACKAGE… installs those of Debian's packages that
# are not installed yet, with apt-get as root, through sudo otherwise.
install_missing() {
  local missing=() package
  for package in "$@"; do
    grep -q "install ok installed" <<<"$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null)" ||
      missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return
  echo "Installing: ${missing[*]}"
  local as_root=()
  [ "$(id -u)" -eq 0 ] || as_root=(sudo)
  "${as_root[@]}" apt-get update
  # Another apt-get still at work (an earlier set-up, the system's own) is waited for.
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 install -y \
    --no-install-recommends "${missing[@]}"
}
