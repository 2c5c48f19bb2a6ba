#!/usr/bin/env bash
# Runs a script against the authoring window, whose first line names what it edits ("# levels edit: escape new"),
# with a fresh assets folder (the printer's editor with the shipped thread lines in it), and proves with `levels check`
# each level or threads file that it saved.
set -euo pipefail
bin=$1 script=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
read -r -a request < <(sed -n '1s/^# levels edit: //p' "$script")
[ ${#request[@]} -eq 2 ] || { echo "FAILED: $script does not start with '# levels edit: KIND ASSET'"; exit 2; }
if [ "${request[0]}" = printer ]; then
    mkdir -p "$work/printer"
    cp "$bin/../share/tolltown/printer/threads.json" "$work/printer/"
fi
"$bin/levels" edit "${request[@]}" --assets "$work" --script "$script"
mapfile -t saved < <(find "$work" -name '*.json' | sort)
[ ${#saved[@]} -gt 0 ] || { echo "FAILED: $script saved no level"; exit 1; }
"$bin/levels" check "${saved[@]}"
