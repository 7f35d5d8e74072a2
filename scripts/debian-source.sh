# Sourced by the scripts that build from Debian's source: `fetch_debian_source SOURCE_PACKAGE
# DEST_DIR` fetches that source package of this machine's release from the machine's own archives
# and unpacks it, with Debian's patches applied, into DEST_DIR/source.
# shellcheck shell=bash

# The archives of this machine's release in its apt sources, as one-line deb-src entries: from the
# one-line lists (sources.list, sources.list.d/*.list) and the deb822 ones (sources.list.d/*.sources)
# wherever apt's configuration puts them. Entries of other releases or of other vendors' suites, and
# CD-ROMs, are left out; a deb822 key written inline (not a file) cannot go on one line and is left
# to apt's own keyrings.
debian_source_entries() {
  local release list parts
  release=$(. /etc/os-release && echo "$VERSION_CODENAME")
  eval "$(apt-config shell list Dir::Etc::SourceList/f parts Dir::Etc::SourceParts/d)"
  local one_line=("$list") deb822=()
  if [ -d "$parts" ]; then
    one_line+=("$parts"/*.list)
    deb822=("$parts"/*.sources)
  fi
  {
    for list in "${one_line[@]}"; do
      [ -f "$list" ] || continue
      awk '
        { sub(/#.*/, "") }
        $1 != "deb" && $1 != "deb-src" { next }
        {
          options = ""; field = 2
          if ($2 ~ /^\[/) {
            while (field <= NF && $field !~ /\]$/) options = options " " $(field++)
            options = options " " $(field++)
            sub(/^ \[ */, "", options); sub(/ *\]$/, "", options)
          }
          uri = $(field++); suite = $(field++); components = ""
          for (; field <= NF; field++) components = components " " $field
          print options "\t" uri "\t" suite "\t" components
        }' "$list"
    done
    for list in "${deb822[@]}"; do
      [ -f "$list" ] || continue
      awk '
        function flush() {
          if (types ~ /(^| )deb(-src)?( |$)/ && enabled != "no")
            for (u = 1; u <= nuris; u++) for (s = 1; s <= nsuites; s++)
              print options "\t" uris[u] "\t" suites[s] "\t" components
          types = enabled = options = components = ""; nuris = nsuites = 0
        }
        /^#/ { next }
        /^[[:space:]]*$/ { flush(); next }
        /^[[:space:]]/ { next }
        {
          key = tolower($1); sub(/:$/, "", key); $1 = ""; value = $0; sub(/^ +/, "", value)
        }
        key == "types" { types = value }
        key == "enabled" { enabled = tolower(value) }
        key == "uris" { nuris = split(value, uris, " ") }
        key == "suites" { nsuites = split(value, suites, " ") }
        key == "components" { components = " " value }
        key == "signed-by" && value != "" && value !~ /^-----BEGIN/ { options = options " signed-by=" value }
        key == "trusted" { options = options " trusted=" value }
        END { flush() }' "$list"
    done
  } | awk -F '\t' -v release="$release" '
    $2 ~ /^cdrom:/ { next }
    $3 == release || index($3, release "-") == 1 || index($3, release "/") == 1 {
      options = $1; sub(/^ +/, "", options)
      print "deb-src " (options == "" ? "" : "[ " options " ] ") $2 " " $3 $4
    }' | sort -u
}

fetch_debian_source() {
  local package=$1 dest=$2
  local apt_dir=$dest/apt
  mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" || return
  debian_source_entries > "$apt_dir/sources.list" || return
  if [ ! -s "$apt_dir/sources.list" ]; then
    echo "no archive of this machine's release in its apt sources" >&2
    return 1
  fi
  # Only the lists are this fetch's own: apt's configuration (a proxy, say) stays the machine's.
  local options=(-o Dir::Etc::SourceList="$apt_dir/sources.list" -o Dir::Etc::SourceParts=/dev/null
                 -o Dir::State::Lists="$apt_dir/lists" -o Dir::Cache="$apt_dir/cache"
                 -o APT::Sandbox::User=root)
  apt-get "${options[@]}" update || return
  # The version that built this machine's installed packages, where one is installed.
  local version
  version=$(dpkg-query -W -f='${db:Status-Status} ${source:Package} ${source:Version}\n' |
    awk -v package="$package" '!found && $1 == "installed" && $2 == package { print "=" $3; found = 1 }')
  (cd "$dest" && apt-get "${options[@]}" source --download-only "$package$version") || return
  (cd "$dest" && dpkg-source -x ./"$package"_*.dsc source)
}
