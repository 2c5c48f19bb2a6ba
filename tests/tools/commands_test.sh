#!/usr/bin/env bash
# The two commands from outside: what ./run prints, and what a machine needs to try the window without a display.
# Takes the project's folder and the folder that holds the programs.
set -u
root=$1
bin=$2
source "$(dirname "$0")/checks.sh"

# The build's chatter stays off standard output, also when there is nothing to build, so that a pipe gets the game's.
# Only for the default build folder, which is the one that ./run builds.
if [ "$bin" -ef "$root/build/bin" ]; then
    want=$("$bin/tolltown" --help | head -1)
    got=$("$root/run" --help 2>/dev/null | head -1)
    [ "$got" == "$want" ] || complain "./run --help | head -1 printed '$got' in place of '$want'"
fi

# xvfb-run and the programs that it calls must come from packages that the commands install, since the install skips
# what a package merely recommends.
wanted=$(sed -e 's/#.*//' -e '/^[[:space:]]*$/d' "$root/packages.txt")
for program in xvfb-run Xvfb xauth; do
    path=$(command -v "$program") || { complain "$program is not installed"; continue; }
    package=$(dpkg-query -S "$(readlink -f "$path")" 2>/dev/null || dpkg-query -S "$path" 2>/dev/null)
    package=${package%%:*}
    grep -qx "$package" <<<"$wanted" || complain "$program comes from $package, which packages.txt does not list"
done

verdict
