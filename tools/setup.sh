# Shared by ./run and ./check: installs what the machine lacks, and builds.

BUILD_PACKAGES=(g++ cmake ninja-build pkg-config qt6-base-dev qt6-qpa-plugins qt6-translations-l10n
  libgl-dev libsqlite3-dev libcurl4-openssl-dev libxlsxwriter-dev libminizip-dev libgtest-dev
  libgmock-dev libbenchmark-dev zlib1g-dev fonts-liberation ca-certificates xdg-utils)
CHECK_PACKAGES=(clang-format sqlite3 poppler-utils xlsx2csv xvfb xauth xdotool openssl)

install_packages() {
  local package missing=() as_root=()
  for package in "$@"; do
    [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] ||
      missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  ((EUID == 0)) || as_root=(sudo)
  echo "Installing: ${missing[*]}"
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# build FOLDER TARGET [CMAKE OPTION...]
build() {
  local folder=$1 target=$2
  shift 2
  [[ -f $folder/build.ninja ]] || cmake -S . -B "$folder" -G Ninja "$@" >/dev/null
  cmake --build "$folder" --target "$target"
}
