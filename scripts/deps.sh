# Sourced by play.sh and test.sh: installs the Debian packages named in
# $@ that are not installed yet, through sudo only when not root.
ensure_packages() {
  local missing=()
  for pkg in "$@"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

BUILD_PACKAGES=(cmake ninja-build g++ pkg-config libsdl2-dev libx11-dev libfreetype-dev libpng-dev fonts-noto-color-emoji)
TEST_PACKAGES=(clang-format libgtest-dev libbenchmark-dev xvfb xauth xdotool x11-utils python3-xlib imagemagick desktop-file-utils appstream appstream-util openbox)

# The browser page: Emscripten (its tools run on node) and, for its test,
# Chromium, with puppeteer-core from npm.
WEB_PACKAGES=(emscripten)
WEB_TEST_PACKAGES=(chromium)

# node and npm, from Debian unless the machine has them already (a node
# from elsewhere brings its own npm and forbids Debian's).
ensure_node() {
  command -v node >/dev/null || ensure_packages nodejs
  command -v npm >/dev/null || ensure_packages npm
}

# Emscripten's tools need Debian's node modules, which a node from
# elsewhere does not look for.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
