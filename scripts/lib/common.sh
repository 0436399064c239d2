# How every script starts: it stops at the first failure or unset name, works in the source folder (top)
# and writes files that others may read (packages, releases), with the shared functions at hand
# (debian.sh, stages.sh, play.sh). Sourced first.
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
[ -f "$top/scripts/lib/common.sh" ] || top=${top%/scripts}
cd "$top"
umask 022
. "$top/scripts/lib/debian.sh"
. "$top/scripts/lib/stages.sh"
. "$top/scripts/lib/play.sh"
