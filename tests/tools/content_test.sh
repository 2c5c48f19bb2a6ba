#!/usr/bin/env bash
# Mistakes in the shipped content, each made in a copy of assets/ that the game then starts from: every one must stop
# the start with its file and field. Takes the folder that holds the programs and the assets folder.
set -u
bin=$1
assets=$2
work=$(mktemp -d -p "$bin/..")
trap 'rm -rf "$work"' EXIT
source "$(dirname "$0")/checks.sh"

# The game finds its assets beside the program, so each case gets a program of its own: a hard link where it can.
copy_of_the_game() {
    local place=$1
    mkdir -p "$place/bin" "$place/share"
    ln "$bin/playtest" "$place/bin/playtest" 2>/dev/null || cp "$bin/playtest" "$place/bin/playtest"
    cp -r "$assets" "$place/share/tolltown"
    echo 'wait 0.1' >"$place/start.play"
}

# FILE ~ jq FILTER ~ what the game must say
mistakes=(
    'tuning.json~.RoadUpgradeBasePrise = .RoadUpgradeBasePrice | del(.RoadUpgradeBasePrice)~tuning.json: RoadUpgradeBasePrise: no part of the game reads this name'
    'tuning.json~del(.XpMissions)~tuning.json: lacks "XpMissions"'
    'tuning.json~.IncomeFirstMultiplier.type = "Int"~tuning.json: IncomeFirstMultiplier.type: the game reads it as Float'
    'tuning.json~.RoadUpgradeBasePrice.value = 9999~tuning.json: RoadUpgradeBasePrice.value: expected a number from 1 to 5000'
    'cities/grid.json~.roads[0].points[1][0] = 1e30~cities/grid.json: roads[0].points[1][0]: expected a number from -2000 to 2000'
    'cities/rings.json~.roads[0].ring[2] = 1e30~cities/rings.json: roads[0].ring[2]: expected a number from -2000 to 2000'
    'cities/map.json~.land.to[1] = 1e30~cities/map.json: land.to[1]: expected a number from -2000 to 2000'
    'missions.json~.missions[0].target = 1e30~missions.json: missions[0].target: expected a number from 1 to'
    'missions.json~.missions[5].target = 1e30~missions.json: missions[5].target: expected a number from 1 to'
    'missions.json~.missions[0].target = 0~missions.json: missions[0].target: expected a number from 1 to'
    'challenges.json~.trafficEscape.repeatStartingLevel = 31~challenges.json: trafficEscape.repeatStartingLevel: expected a whole number from 0 to 30'
    'challenges.json~.parkingJam.repeatStartingLevel = 10~challenges.json: parkingJam.repeatStartingLevel: expected a whole number from 0 to 9'
    'challenges.json~del(.trafficEscape.repeatStartingLevel)~challenges.json: trafficEscape: expected an object with the member "repeatStartingLevel"'
    'garage.json~.SPECIAL.rows[0].videos = -1~garage.json: SPECIAL.rows[0].videos: expected a whole number from 1'
    'garage.json~.SPECIAL.rows[3].videos = 0~garage.json: SPECIAL.rows[3].videos: expected a whole number from 1'
    'calendar.json~.days[0][0].roads = -1~calendar.json: days[0][0].roads: expected a whole number from 0'
    'calendar.json~.days[1][2] = {}~calendar.json: days[1][2]: expected its rewards'
    'calendar.json~.days[1][2].contents = {}~calendar.json: days[1][2]: expected its rewards'
    'calendar.json~.gifts[0].roads = -2~calendar.json: gifts[0].roads: expected a whole number from 0'
    'calendar.json~.days[5][0].contents.vehicles[0].count = -1~calendar.json: days[5][0].contents.vehicles[0].count: expected a whole number from 1'
    'shop.json~.setsFlow1 = []~shop.json: setsFlow1: expected a list that is not empty'
    'shop.json~.setsFlow2 = []~shop.json: setsFlow2: expected a list that is not empty'
    'shop.json~.microProducts = []~shop.json: microProducts: expected a list that is not empty'
    'shop.json~.specialOffersFlow1 = []~shop.json: specialOffersFlow1: expected a list that is not empty'
    'shop.json~.specialOffersFlow2 = []~shop.json: specialOffersFlow2: expected a list that is not empty'
)

# The content as shipped starts.
copy_of_the_game "$work/shipped"
output=$("$work/shipped/bin/playtest" "$work/shipped/start.play" 2>&1) || complain "the shipped content does not start: $output"

run_case() {
    local number=$1 file=$2 filter=$3 message=$4 place=$work/case$1 output
    copy_of_the_game "$place"
    jq "$filter" "$assets/$file" >"$place/share/tolltown/$file" || { echo "FAILED: jq could not apply $filter"; return; }
    output=$("$place/bin/playtest" "$place/start.play" 2>&1)
    [ $? -ne 0 ] && [[ $output == *"$message"* ]] || echo "FAILED: $file with $filter should say '$message': $output"
    rm -rf "$place"
}

number=0
for mistake in "${mistakes[@]}"; do
    IFS='~' read -r file filter message <<<"$mistake"
    number=$((number + 1))
    run_case "$number" "$file" "$filter" "$message" >"$work/verdict$number" &
    if ((number % 4 == 0)); then wait; fi
done
wait
for verdict in "$work"/verdict*; do
    if [ -s "$verdict" ]; then
        cat "$verdict"  # It says FAILED itself.
        failures=$((failures + 1))
    fi
done

verdict
