# shellcheck shell=bash
# Sourced by run and test: the Debian packages that the program needs, and their installation.

# Without DejaVu, a bare system sets the button and the tool tip in a typewriter face.
program_packages=(g++ make cmake qt6-base-dev qt6-qpa-plugins libgl-dev fonts-liberation
  fonts-dejavu-core)

# Installs those of the program's packages, and of any further ones named, that are missing.
install_packages() {
  local wanted=("${program_packages[@]}" "$@") missing=() as_root=() package
  if ! command -v apt-get >/dev/null; then
    echo "There is no apt here. If anything is missing below, install your system's" \
      "equivalents of these Debian packages: ${wanted[*]}" >&2
    return
  fi
  for package in "${wanted[@]}"; do
    dpkg-query --show --showformat='${db:Status-Status}\n' "$package" 2>/dev/null |
      grep -qx installed || missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  echo "Installing missing packages: ${missing[*]}"
  if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
      echo "There is no sudo here. As root, run: apt-get install ${missing[*]}" >&2
      return 1
    fi
    as_root=(sudo)
  fi
  # One unreachable source fails the update, though the others may well have all that is needed.
  "${as_root[@]}" apt-get update || true
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install --yes --no-install-recommends "${missing[@]}"
}
