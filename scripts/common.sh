# What the scripts of this folder share: the cache folder, locks and Debian's packages. Sourced, not run.

set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cache=${ZARVO_CACHE:-$HOME/.cache/zarvo}
mkdir -p "$cache"

say() { echo "-- $*" >&2; }

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# locked NAME COMMAND...: runs the command while no other checkout runs one under that name.
locked() {
  local name=$1
  shift
  (
    flock 9
    "$@" 9>&-
  ) 9>"$cache/$name.lock"
}

# quietly NAME COMMAND...: keeps the command's output in a log, and shows its end only after a failure.
quietly() {
  local log=$cache/logs/$1.log status
  shift
  mkdir -p "$cache/logs"
  # Not the condition of an `if`: that would switch off `set -e` inside the command.
  set +e
  (
    set -e
    "$@"
  ) >"$log" 2>&1
  status=$?
  set -e
  if [ $status -ne 0 ]; then
    tail -n 40 "$log" >&2
    say "Failed; the whole output is in $log"
    exit $status
  fi
}

# Runs apt-get on a private package index that adds Debian's sources and backports to the machine's own entries for
# Debian, so that the machine's configuration stays as it is.
private_apt() {
  local state=$cache/apt
  local options=(-q -o "Dir::Etc::SourceList=$state/sources.list" -o Dir::Etc::SourceParts=-
    -o "Dir::State::Lists=$state/lists" -o "Dir::Cache=$state" -o "APT::Sandbox::User=$(id -un)")
  if [ -z "$(find "$state/updated" -mmin -600 2>/dev/null)" ]; then
    mkdir -p "$state/lists/partial"
    apt-get indextargets --no-release-info --format '$(REPO_URI) $(RELEASE)' 'Component: main' | sort -u |
      grep -E " $(. /etc/os-release && echo "$VERSION_CODENAME")(-updates|-security)?\$" |
      while read -r uri suite; do
        echo "deb-src $uri $suite main"
        [[ $suite == *-* ]] || echo "deb [arch=$(dpkg --print-architecture)] $uri $suite-backports main"
      done >"$state/sources.list"
    apt-get "${options[@]}" update
    touch "$state/updated"
  fi
  apt-get "${options[@]}" "$@"
}
