#!/usr/bin/env bash
# Installs the Debian packages the build needs, if any are missing. With
# --tests also a locale with a decimal comma, which one of the tests needs.
# Everything it prints goes to standard error: the output of the scripts
# that call it stays theirs.
set -euo pipefail
exec 1>&2
tests=0
if [ $# -ne 0 ] && [ "$1" = "--tests" ]; then
  tests=1
  shift
fi
if [ $# -ne 0 ]; then
  echo "deps.sh: unknown argument \"$1\"; usage: scripts/deps.sh [--tests]"
  exit 2
fi
packages=(cmake make g++ libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev libcli11-dev)
[ "$tests" -eq 1 ] && packages+=(locales)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
if [ ${#missing[@]} -ne 0 ]; then
  echo "deps.sh: installing ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi
if [ "$tests" -eq 1 ] && ! locale -a 2>/dev/null | grep -qiE '^(de_DE|fr_FR)\.utf-?8$'; then
  echo "deps.sh: making the locale de_DE.UTF-8"
  $sudo localedef -i de_DE -f UTF-8 de_DE.UTF-8
fi
