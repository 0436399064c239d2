# How every script starts: it stops at the first failure or unset name, top is the source folder, and
# the shared functions are at hand (debian.sh, stages.sh, play.sh). Sourced first.
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
[ -f "$top/scripts/lib/common.sh" ] || top=${top%/scripts}
. "$top/scripts/lib/debian.sh"
. "$top/scripts/lib/stages.sh"
. "$top/scripts/lib/play.sh"
