#!/usr/bin/env bash
# Runs a script against the authoring window, whose first line names what it edits ("# levels edit: escape new"),
# with a fresh assets folder, and proves with `levels check` each level or threads file that it saved. The folder holds
# what the request opens: the shipped thread lines for the printer's editor, the shipped level for "hard:N" or "epic:N",
# and for a level the shipped challenges.json, which a new level joins and an opened one leaves as it was.
# Further lines at the head prepare it:
#   # with: FILE...          shipped assets copied in, such as LevelScriptable/HardLevels/Level-1.json
#   # without: FILE...       files of the folder taken away again
#   # text: FILE TEXT        a file that holds TEXT
#   # kept: FILE...          files that must be as they were before the script ran
#   # refused: TEXT          the window must not open, and the command must say TEXT
#   # saves nothing          the script saves no file, and none is written
#   # saves maybe            whatever it saves is checked, but it need not save (random input)
#   # size: WxH              the window's size
#   # cars: NAME...          the cars that `levels check --moves` names in the saved level, as the window named them
set -euo pipefail
bin=$1 script=$2
shipped=$bin/../share/tolltown
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
read -r -a request < <(sed -n '1s/^# levels edit: //p' "$script")
[ ${#request[@]} -eq 2 ] || { echo "FAILED: $script does not start with '# levels edit: KIND ASSET'"; exit 2; }
copy_in() {
    mkdir -p "$(dirname "$work/$1")"
    cp "$shipped/$1" "$work/$1"
}
case ${request[0]}:${request[1]} in
    printer:*) copy_in printer/threads.json ;;
    escape:hard:* | escape:epic:* | parking:hard:* | parking:epic:*)
        folder=LevelScriptable
        [ "${request[0]}" = parking ] && folder=PJ_LevelScriptable
        list=HardLevels
        [ "${request[1]%%:*}" = epic ] && list=EpicLevels
        opened=$folder/$list/Level-${request[1]#*:}.json
        [ -f "$shipped/$opened" ] && copy_in "$opened"
        ;&
    escape:new | parking:new) copy_in challenges.json ;;
esac
kept=() refused= saves=yes size=() cars=()
while IFS= read -r line; do
    case $line in
        '# with: '*) for file in ${line#'# with: '}; do copy_in "$file"; done ;;
        '# text: '*)
            entry=${line#'# text: '}
            mkdir -p "$(dirname "$work/${entry%% *}")"
            printf '%s\n' "${entry#* }" >"$work/${entry%% *}"
            ;;
        '# without: '*) for file in ${line#'# without: '}; do rm -f "$work/$file"; done ;;
        '# kept: '*) for file in ${line#'# kept: '}; do kept+=("$file"); done ;;
        '# refused: '*) refused=${line#'# refused: '} ;;
        '# saves nothing') saves=no ;;
        '# saves maybe') saves=maybe ;;
        '# size: '*) size=(--size "${line#'# size: '}") ;;
        '# cars: '*) read -r -a cars <<<"${line#'# cars: '}" ;;
        '#'*) ;;
        *) break ;;
    esac
done < <(tail -n +2 "$script")
before=$(mktemp -d)
trap 'rm -rf "$work" "$before"' EXIT
cp -r "$work/." "$before/"

if [ -n "$refused" ]; then
    if output=$("$bin/levels" edit "${request[@]}" "${size[@]}" --assets "$work" --script "$script" 2>&1); then
        echo "FAILED: the window opened: $output"
        exit 1
    fi
    [[ $output == *"$refused"* ]] || { echo "FAILED: expected '$refused' in: $output"; exit 1; }
    exit 0
fi
"$bin/levels" edit "${request[@]}" "${size[@]}" --assets "$work" --script "$script"
for file in "${kept[@]}"; do
    cmp -s "$before/$file" "$work/$file" || { echo "FAILED: $file was written over"; exit 1; }
done
saved=()
while IFS= read -r file; do
    cmp -s "$before/${file#"$work/"}" "$file" 2>/dev/null || saved+=("$file")
done < <(find "$work" -name '*.json' | sort)
if [ $saves = no ]; then
    [ ${#saved[@]} -eq 0 ] || { echo "FAILED: $script saved ${saved[*]#"$work/"}"; exit 1; }
    exit 0
fi
levels=()
for file in "${saved[@]}"; do
    if [ "${file#"$work/"}" != challenges.json ]; then
        levels+=("$file")
    elif [ "${request[1]}" != new ]; then
        echo "FAILED: $script saved an opened level, and wrote challenges.json too"
        exit 1
    fi
done
saved=("${levels[@]}")
[ ${#saved[@]} -gt 0 ] || [ $saves = maybe ] || { echo "FAILED: $script saved no level"; exit 1; }
[ ${#saved[@]} -gt 0 ] || exit 0
"$bin/levels" check "${saved[@]}"
if [ ${#cars[@]} -gt 0 ]; then
    named=$("$bin/levels" check --moves "${saved[@]}" | grep -o 'Car[0-9]*' | sort | tr '\n' ' ')
    wanted=$(printf '%s\n' "${cars[@]}" | sort | tr '\n' ' ')
    [ "$named" = "$wanted" ] || { echo "FAILED: levels check --moves names $named, the window $wanted"; exit 1; }
fi
