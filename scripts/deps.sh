#!/usr/bin/env bash
# Installs the Debian packages that are missing from the given lists
# (scripts/packages-build.txt, scripts/packages-test.txt).
#   scripts/deps.sh build        what building and running the quiz needs
#   scripts/deps.sh build test   that and what the tests need
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
want=()
for list in "$@"; do
  while read -r pkg; do
    [[ -z "$pkg" || "$pkg" == \#* ]] && continue
    # Lists may share a package: name it once.
    [[ " ${want[*]} " == *" $pkg "* ]] || want+=("$pkg")
  done < "$here/packages-$list.txt"
done
missing=()
for pkg in "${want[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$pkg")
done
((${#missing[@]})) || exit 0
sudo=""
[[ $(id -u) -eq 0 ]] || sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
