#!/usr/bin/env bash
# Installs the Debian packages that ARVEN needs to build, test and run. Safe to run again.
set -euo pipefail

packages=(
    g++ cmake ninja-build pkg-config
    qt6-base-dev qt6-base-dev-tools libgl-dev
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
    libgtest-dev libgmock-dev libbenchmark-dev
    fonts-liberation fonts-dejavu-core
    xvfb xdotool imagemagick poppler-utils
    clang libclang-rt-14-dev
    desktop-file-utils appstream shared-mime-info dpkg-dev file lintian
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi

# Runs apt-get, waiting up to ten minutes for the package manager's locks: a fresh machine often
# runs an upgrade at first boot. Any other failure ends the set-up at once.
apt_get() {
    local deadline=$((SECONDS + 600)) log status
    log=$(mktemp)
    while true; do
        status=0
        "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=60 "$@" \
            2>"$log" || status=$?
        if [ $status -eq 0 ]; then
            rm -f "$log"
            return 0
        fi
        if [ $SECONDS -lt $deadline ] \
            && grep -qiE 'could not (get|open) lock|unable to (lock|acquire)|is held by process' "$log"; then
            echo "Waiting for another package manager to finish ($((deadline - SECONDS)) s left)..."
            sleep 10
            continue
        fi
        cat "$log" >&2
        rm -f "$log"
        return $status
    done
}

echo "Installing: ${missing[*]}"
apt_get update -qq
apt_get install -y -qq "${missing[@]}"
