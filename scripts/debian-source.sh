# Sourced by the scripts that build from Debian's source: fetch_debian_source SOURCE_PACKAGE DEST_DIR
# fetches a source package at the version this machine has installed, with Debian's patches applied,
# into DEST_DIR/source. The archives are the machine's own apt sources, read as deb-src lists that
# only this fetch sees.

# The machine's archives as one-line deb-src entries, from its .list and deb822 .sources files.
debian_source_lines() {
  local file
  for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$file" ] && sed -n 's/^[[:space:]]*deb[[:space:]]\+/deb-src /p' "$file"
  done
  for file in /etc/apt/sources.list.d/*.sources; do
    [ -f "$file" ] && awk '
      function flush() { if (types ~ /(^| )deb( |$)/ && enabled != "no")
                           for (u = 1; u <= nu; u++) for (s = 1; s <= ns; s++)
                             print "deb-src", uris[u], suites[s], components
                         types = ""; enabled = ""; nu = 0; ns = 0; components = "" }
      /^[[:space:]]*$/ { flush(); next }
      /^#/ { next }
      { key = tolower($1); sub(/:$/, "", key); $1 = ""; sub(/^ /, "") }
      key == "types" { types = $0 }
      key == "enabled" { enabled = tolower($0) }
      key == "uris" { nu = split($0, uris, " ") }
      key == "suites" { ns = split($0, suites, " ") }
      key == "components" { components = $0 }
      END { flush() }' "$file"
  done
}

fetch_debian_source() {
  local package=$1 dest=$2
  local apt_dir=$dest/apt
  mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
  debian_source_lines | sort -u > "$apt_dir/sources.list"
  local options=(-o Dir::Etc::SourceList="$apt_dir/sources.list" -o Dir::Etc::SourceParts=/dev/null
                 -o Dir::State::Lists="$apt_dir/lists" -o Dir::Cache="$apt_dir/cache"
                 -o APT::Sandbox::User=root)
  apt-get "${options[@]}" update
  # The version of the source that built the binaries installed here.
  local version
  version=$(dpkg-query -W -f='${source:Version}\n' $(dpkg-query -W -f='${binary:Package} ${source:Package}\n' |
    awk -v p="$package" '$2 == p { print $1; exit }'))
  (cd "$dest" && apt-get "${options[@]}" source --download-only "$package=$version")
  (cd "$dest" && dpkg-source -x ./"${package}"_*.dsc source)
}
