#!/usr/bin/env bash
# The programs from outside: exit codes, messages, signals and determinism. Takes the folder that holds them.
set -u
bin=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$(dirname "$0")/checks.sh"

# ends_with CODE TEXT COMMAND...
ends_with() {
    local code=$1 text=$2 output
    shift 2
    output=$("$@" 2>&1)
    [ $? -eq "$code" ] && [[ $output == *"$text"* ]] || complain "$* should end with $code and say '$text': $output"
}

play() {
    printf '%b\n' "$1" >"$work/script.play"
    "$bin/playtest" "${@:2}" "$work/script.play"
}

# Each program's usage calls it by the name that is typed.
for program in tolltown sdk-demo playtest sdk-services levels; do ends_with 0 "Usage: $program " "$bin/$program" --help; done
ends_with 2 'expected WxH' "$bin/tolltown" --size big
ends_with 1 'no display' env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$bin/tolltown" --data-dir "$work/unused"
echo '<fontconfig/>' >"$work/no-fonts.conf"
ends_with 1 font env FONTCONFIG_FILE="$work/no-fonts.conf" "$bin/tolltown" --data-dir "$work/unused"

ends_with 2 'script.play:2: there is no command' play 'wait 1\njump'
ends_with 1 'script.play:2: expect shown Nothing: Nothing is not shown' play 'wait 1\nexpect shown Nothing'
ends_with 1 'only before the first frame' play 'wait 1\npref Late 1'
ends_with 1 'choose from' play 'wait 1' --feature flying
# The game reads a copy of the assets that --assets names, such as one that a designer edits.
ends_with 2 'no such folder' "$bin/tolltown" --assets "$work/none"
cp -rL "$bin/../share/tolltown" "$work/assets"
rm "$work/assets/LevelScriptable/HardLevels/Level-20.json"
ends_with 1 'Level-20.json: there is no such file' play 'wait 1' --assets "$work/assets"

session='autoplay 90\nrestart 10\nmonkey 20\nprint prefs'
first=$(play "$session" --seed 7)
[[ $first == *TutorialCompleted* ]] || complain "the session did not get far: $first"
[ "$first" == "$(play "$session" --seed 7)" ] || complain "one seed gave two different saves"
[ "$first" != "$(play "$session" --seed 8)" ] || complain "two seeds gave the same save"

for signal in INT TERM; do
    save=$work/$signal
    SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy env --default-signal=INT "$bin/tolltown" --data-dir "$save" --size 270x480 &
    game=$!
    for _ in {1..600}; do grep -qs PLAYING "$save/log.txt" && break || sleep 0.1; done
    ends_with 1 'already running' "$bin/tolltown" --data-dir "$save"
    kill -"$signal" $game
    wait $game || complain "SIG$signal did not quit normally"
    ends_with 0 LastFocusedTime play 'print prefs' --data-dir "$save"
done

verdict
