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

# FILE ~ jq FILTER ~ what the game must say. A FILTER that starts with | is a shell command on the file's text instead,
# for what JSON cannot hold.
escape=LevelScriptable/HardLevels/Level-1.json epic=LevelScriptable/EpicLevels/Level-1.json
parking=PJ_LevelScriptable/HardLevels/Level-1.json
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
    'garage.json~.SPECIAL.rows[0].videos = -1~garage.json: SPECIAL.rows[0].videos: expected a whole number 1 or more'
    'garage.json~.SPECIAL.rows[3].videos = 0~garage.json: SPECIAL.rows[3].videos: expected a whole number 1 or more'
    'calendar.json~.days[0][0].roads = -1~calendar.json: days[0][0].roads: expected a whole number 0 or more'
    'calendar.json~.days[1][2] = {}~calendar.json: days[1][2]: expected its rewards'
    'calendar.json~.days[1][2].contents = {}~calendar.json: days[1][2]: expected its rewards'
    'calendar.json~.gifts[0].roads = -2~calendar.json: gifts[0].roads: expected a whole number 0 or more'
    'calendar.json~.days[5][0].contents.vehicles[0].count = -1~calendar.json: days[5][0].contents.vehicles[0].count: expected a whole number 1 or more'
    'shop.json~.setsFlow1 = []~shop.json: setsFlow1: expected a list that is not empty'
    'shop.json~.setsFlow2 = []~shop.json: setsFlow2: expected a list that is not empty'
    'shop.json~.microProducts = []~shop.json: microProducts: expected a list that is not empty'
    'shop.json~.specialOffersFlow1 = []~shop.json: specialOffersFlow1: expected a list that is not empty'
    'shop.json~.specialOffersFlow2 = []~shop.json: specialOffersFlow2: expected a list that is not empty'
    # Every level of both modes is read at the start, not when it is played.
    "$escape~|head -c 200~$escape: [json.exception.parse_error"
    "$escape~|sed 's/\"MoveCount\": *6/\"MoveCount\": NaN/'~$escape: [json.exception.parse_error"
    "$escape~.MoveCount = -1~$escape: MoveCount: expected a whole number 0 or more"
    "$escape~.LevelCarCount = -3~$escape: LevelCarCount: expected a whole number 0 or more"
    "$escape~.LevelCarCount = \"3\"~$escape: LevelCarCount: expected a whole number"
    "$epic~.MoveCount = -1~$epic: MoveCount: expected a whole number 0 or more"
    "$epic~.SplinePointList[1].IsRoad = 1~$epic: SplinePointList[1].IsRoad: expected true or false"
    "$parking~|head -c 900~$parking: [json.exception.parse_error"
    "$parking~.AddMoveCount = -1~$parking: AddMoveCount: expected a whole number 0 or more"
    "$parking~.MoveCount = -6~$parking: MoveCount: expected a whole number 0 or more"
    "$parking~.RoadSplinesData[0].ChannelZeroMeshCount = -10~$parking: RoadSplinesData[0].ChannelZeroMeshCount: expected a whole number 0 or more"
    'PJ_LevelScriptable/EpicLevels/Level-10.json~.MoveCountx = 3~PJ_LevelScriptable/EpicLevels/Level-10.json: MoveCountx: there is no such member'
    # Prices: a number from 0 within reason, and a list that gives prices is not empty.
    'cities/buy_areas.json~.[0].variants[1].price = -5~cities/buy_areas.json: [0].variants[1].price: expected an amount from 0 to'
    'cities/buy_areas.json~.[2].variants[0].price = 1e300~cities/buy_areas.json: [2].variants[0].price: expected an amount from 0 to'
    'cities/buy_areas.json~.[1].variants[2].price = "-7"~cities/buy_areas.json: [1].variants[2].price: expected an amount from 0 to'
    'cities/buy_areas.json~.[0].variants = []~cities/buy_areas.json: [0].variants: expected a list that is not empty'
    'cities/buy_areas.json~.[1].videos = 1000000~cities/buy_areas.json: [1].videos: expected a whole number from 1 to 100'
    'states.json~.playable[3].cost = -1~states.json: playable[3].cost: expected an amount from 0 to'
    'states.json~.variants[0].cheapest = -25000000000~states.json: variants[0].cheapest: expected an amount from 0 to'
    'states.json~.variants[2].step = -1~states.json: variants[2].step: expected an amount from 0 to'
    'states.json~.variants = []~states.json: variants: expected a list that is not empty'
    'states.json~.playable[6].videos = -6~states.json: playable[6].videos: expected a whole number from 0 to 100'
    # One unlock figure for each level of its list, none negative and none below the one before it.
    'challenges.json~.trafficEscape.hardUnlockLevels = []~challenges.json: trafficEscape.hardUnlockLevels: expected a figure for each of the 31 levels of LevelScriptable/HardLevels/'
    'challenges.json~.trafficEscape.hardUnlockLevels |= .[:-1]~challenges.json: trafficEscape.hardUnlockLevels: expected a figure for each of the 31 levels'
    'challenges.json~.trafficEscape.epicUnlockLevels += [13]~challenges.json: trafficEscape.epicUnlockLevels: expected a figure for each of the 10 levels'
    'challenges.json~.parkingJam.epicUnlockLevels[0] = -3~challenges.json: parkingJam.epicUnlockLevels[0]: expected a whole number 0 or more'
    'challenges.json~.parkingJam.hardUnlockLevels[7] = 2~challenges.json: parkingJam.hardUnlockLevels[7]: expected no less than the figure before it, 6'
    # An unknown member where one may be left out, a name that nothing has, a list that may not be empty, one id twice.
    'buildings.json~.cities[0][2].nudgex = .cities[0][2].nudge | del(.cities[0][2].nudge)~buildings.json: cities[0][2].nudgex: there is no such member'
    'cities/cloverleaf.json~.roads[4].fountainx = true | del(.roads[4].fountain)~cities/cloverleaf.json: roads[4].fountainx: there is no such member'
    'printer/threads.json~with_entries(.key |= sub("^RearRightWheel$"; "RearRightWheelx"))~printer/threads.json: RearRightWheelx: there is no such member'
    'states.json~.playable[6].vidoes = .playable[6].videos | del(.playable[6].videos)~states.json: playable[6].vidoes: there is no such member'
    'cities/buy_areas.json~.[1].variants[0].roadlevel = 20~cities/buy_areas.json: [1].variants[0].roadlevel: there is no such member'
    'buildings.json~.variants[1][4] = "NoSuchThing,10000,50,12"~buildings.json: variants[1][4]: no building of "cities" is called NoSuchThing'
    'buildings.json~.variants[2][0] = "Stadium,-5,40000,15"~buildings.json: variants[2][0]: expected a price and an income from 0'
    'buildings.json~.variants[0] = []~buildings.json: variants[0]: expected a list that is not empty'
    'buildings.json~.singleCity = []~buildings.json: singleCity: expected a list that is not empty'
    'missions.json~.missions = []~missions.json: missions: expected a list that is not empty'
    'missions.json~.missions[3].id = 7 | .missions[4].id = 7~missions.json: missions[3].id: there is no such member'
    'shop.json~.setsFlow2[1].id = .setsFlow1[0].id~shop.json: setsFlow2[1].id: another item of the shop has this id'
    'shop.json~.microProducts[4].name = .microProducts[2].name~shop.json: microProducts[4].name: another item of the shop has this name'
    'cities/grid.json~.maxCarLevels = 3~cities/grid.json: maxCarLevels: there is no such member'
    'cities/map.json~.cities[1] = "NoSuchThing_zz"~cities/map.json: cities[1]: there is no cities/NoSuchThing_zz'
    # Mistakes that would otherwise pass without a word: a member twice (the last would win), a name passed over, an id
    # that no save knows, a piece that is never printed, a city without its cars, and a level that cannot be played.
    "tuning.json~|sed '1a \"CarAddBasePrice\": {\"type\": \"Int\", \"value\": 9, \"min\": 1, \"max\": 2000},'~tuning.json: CarAddBasePrice: this member stands twice in one object"
    "cities/grid.json~|sed '0,/\"twoWay\": true, \"meets\"/s//\"twoWay\": true, \"twoWay\": false, \"meets\"/'~cities/grid.json: roads[1].twoWay: this member stands twice in one object"
    'cities/grid.json~.roads[1].name = "HighStreet"~cities/grid.json: roads[1].name: a road with an id is called Road and its id'
    'cities/grid.json~.roads += [.roads[0]]~cities/grid.json: roads[13]: another road has this id or name'
    'cities/buy_areas.json~.[1].id = "NoSuchCity"~cities/buy_areas.json: [1].id: expected "ThirdCity", by which saves know this city'
    'printer/threads.json~.Floor = []~printer/threads.json: Floor: expected a line of two points or more'
    'cities/grid.json~.maxCarLevel = 0~cities/grid.json: maxCarLevel: expected a whole number from 1 to 4'
    'LevelScriptable/HardLevels/Level-3.json~.SplinePointList = []~LevelScriptable/HardLevels/Level-3.json: SplinePointList: expected the road of one car or more'
    "$escape~.LevelCarCount = 1000000~$escape: LevelCarCount: expected 3, the number of its car roads"
    "$escape~.MoveCount = 0~$escape: MoveCount: expected 3 or more, since each car needs a move"
    "$epic~.SplinePointList |= map(.IsRoad = false)~$epic: SplinePointList: expected the road of one car or more"
)

# The content as shipped starts.
copy_of_the_game "$work/shipped"
output=$("$work/shipped/bin/playtest" "$work/shipped/start.play" 2>&1) || complain "the shipped content does not start: $output"

# A new level of each mode and list, saved in the authoring window into a copy of the shipped assets, gets its unlock
# figure and its place in the play list in challenges.json, whose other lines stay as they were; a later save of the
# level goes over its file alone; and the game starts from what the window left.
new_levels=$work/new_levels
copy_of_the_game "$new_levels"
# The smallest level of each mode: one car, which drives off the grid, or one car in the car park.
escape_level() {
    printf '%s\n' 'wait 0.2' "$@" 'tap Tree_EditorSplineCreator' 'tap A3' 'tap AddTile' 'tap B3' 'tap AddTile' \
        'tap Tree_EditorSplineCreator' 'tap SaveSplineData' 'key Ctrl+S'
}
parking_level() {
    printf '%s\n' 'wait 0.3' 'tap Tree_LevelEditor' "$@" 'tap CreateObject' 'key Ctrl+S'
}
{
    escape_level
    printf '%s\n' 'expect text Title "交通逃脱 · hard:32"' 'tap Tree_LevelGenerator' \
        'tap LevelEndHintJokerReward/Value/Input' 'type "2"' 'key Return' 'key Ctrl+S' \
        'expect text Status "LevelScriptable/HardLevels/Level-32.json kaydedildi"'
} >"$new_levels/escape_hard.play"
{
    escape_level 'tap Tree_LevelGenerator' 'tap IsEpic/Value'
    echo 'expect text Title "交通逃脱 · epic:11"'
} >"$new_levels/escape_epic.play"
{
    parking_level
    echo 'expect text Title "停车挑战 · hard:32"'
} >"$new_levels/parking_hard.play"
{
    parking_level 'tap _isEpic/Value'
    echo 'expect text Title "停车挑战 · epic:11"'
} >"$new_levels/parking_epic.play"
for level in escape_hard escape_epic parking_hard parking_epic; do
    output=$("$bin/levels" edit "${level%_*}" new --assets "$new_levels/share/tolltown" \
        --script "$new_levels/$level.play" 2>&1) || complain "the window did not save a new $level level: $output"
done
given='.trafficEscape.hardUnlockLevels += [14] | .trafficEscape.levelResourcesPaths += ["32"]
    | .trafficEscape.epicUnlockLevels += [13]
    | .parkingJam.hardUnlockLevels += [14] | .parkingJam.hardLevelResourcesPaths += ["32"]
    | .parkingJam.epicUnlockLevels += [33] | .parkingJam.epicLevelResourcesPaths += ["11"]'
saved_settings=$new_levels/share/tolltown/challenges.json
jq -e --slurpfile saved "$saved_settings" "$given | . == \$saved[0]" "$assets/challenges.json" >/dev/null ||
    complain "challenges.json after four new levels is not the shipped one with their entries: $(cat "$saved_settings")"
changed=$(diff "$assets/challenges.json" "$saved_settings" | grep -c '^>')
[ "$changed" -eq 7 ] ||
    complain "$changed lines of challenges.json differ from the shipped ones, not the seven lists that grew"
output=$("$new_levels/bin/playtest" "$new_levels/start.play" 2>&1) ||
    complain "the game does not start after new levels were saved in the window: $output"
# Hard level 32 of each mode, which the menu now holds, plays the file that the window saved: its moves show.
saves=$(cd "$(dirname "$0")/../play/saves" && pwd)
records() {  # $1 records of the save's list of levels, each $2.
    local all=
    for _ in $(seq "$1"); do all+="$2,"; done
    echo "${all%,}"
}
play_level_32() {
    local prefix=$1 folder=$2 record=$3 first_time=$4
    shift 4
    {
        echo "include $saves/late_game.play"
        echo "pref $first_time 1"
        echo "pref ${prefix}_LevelDatas \"{\\\"_challengeLevelDatasSerializable\\\":[$(records 32 "$record")]}\""
        printf '%s\n' "$@" "include $saves/start.play" "tap ${prefix}_Icon" 'wait 0.5'
        for _ in 1 2 3 4 5; do echo 'drag 270,750 270,250 0.3'; done
        echo 'tap Hard32/Unlocked/Play'
        echo 'expect text GamePanel/Level "LVL 32"'
        echo "until 2 text Moves/Count \"$(jq .MoveCount "$new_levels/share/tolltown/$folder/Level-32.json")\""
    } >"$new_levels/play_$prefix.play"
    output=$("$new_levels/bin/playtest" --feature parking-jam "$new_levels/play_$prefix.play" 2>&1) ||
        complain "hard level 32 does not play the file that the window saved: $output"
}
play_level_32 TE LevelScriptable/HardLevels '{\"UnlockedWithMoney\":true}' Show_TE_Offer_FirstTime 'pref TE_Tutorial 0'
play_level_32 PJ PJ_LevelScriptable/HardLevels '{\"UnlockedWithMoney\":true,\"UnlockedWithRW\":true}' \
    PJ_Offer_ShowFirstTime

# A new level saved while a level of its folder is away takes the number after the highest, and the lists of
# challenges.json reach that number: once the level is back, the game starts on what the window saved. `levels check`
# with no files reads challenges.json against the folders as the start does, and says what the start says.
gap=$work/gap
copy_of_the_game "$gap"
ln "$bin/levels" "$gap/bin/levels" 2>/dev/null || cp "$bin/levels" "$gap/bin/levels"
escape_level 'expect text Title "交通逃脱 · new"' >"$gap/escape.play"
mv "$gap/share/tolltown/LevelScriptable/HardLevels/Level-20.json" "$gap/level20.json"
output=$("$gap/bin/levels" check 2>&1) && complain "levels check passes a folder without its Level-20: $output"
output=$("$bin/levels" check --assets "$gap/share/tolltown" 2>&1) &&
    complain "levels check --assets passes a folder without its Level-20: $output"
start=$("$gap/bin/playtest" "$gap/start.play" 2>&1) && complain "the game starts without its Level-20"
[[ $output == *"${start##*: there is no such file}"* && $output == *"Level-20.json: there is no such file"* ]] ||
    complain "levels check does not say what the start says: '$output' against '$start'"
output=$("$bin/levels" edit escape new --assets "$gap/share/tolltown" --script "$gap/escape.play" 2>&1) ||
    complain "the window did not save a new level beside a gap: $output"
jq -e '.trafficEscape.hardUnlockLevels | length == 32' "$gap/share/tolltown/challenges.json" >/dev/null ||
    complain "a new Level-32 beside a gap left trafficEscape.hardUnlockLevels short"
mv "$gap/level20.json" "$gap/share/tolltown/LevelScriptable/HardLevels/Level-20.json"
output=$("$gap/bin/playtest" "$gap/start.play" 2>&1) ||
    complain "the game does not start on a level saved beside a gap, once the gap is filled: $output"
output=$("$gap/bin/levels" check 2>&1) || complain "levels check refuses what the game starts on: $output"
# A list too short to be brought in step by the new level's entry refuses the save, and nothing is written.
jq '.parkingJam.hardUnlockLevels |= .[:-2]' "$assets/challenges.json" >"$gap/share/tolltown/challenges.json"
start=$("$gap/bin/playtest" "$gap/start.play" 2>&1) && complain "the game starts with two unlock figures missing"
output=$("$gap/bin/levels" check 2>&1) && complain "levels check passes two unlock figures missing"
[[ $output == *"${start##*challenges.json: }"* ]] ||
    complain "levels check does not say what the start says: '$output' against '$start'"
parking_level 'expect text Title "停车挑战 · new"' >"$gap/parking.play"
echo 'expect text Status "未保存：challenges.json: parkingJam.hardUnlockLevels: has 29 entries, too few for a new level 32 of PJ_LevelScriptable/HardLevels/: the levels before it need theirs first"' >>"$gap/parking.play"
output=$("$bin/levels" edit parking new --assets "$gap/share/tolltown" --script "$gap/parking.play" 2>&1) ||
    complain "the window did not refuse a level that challenges.json cannot be brought in step with: $output"
[ ! -e "$gap/share/tolltown/PJ_LevelScriptable/HardLevels/Level-32.json" ] ||
    complain "a refused save left PJ_LevelScriptable/HardLevels/Level-32.json"

run_case() {
    local number=$1 file=$2 filter=$3 message=$4 place=$work/case$1 output
    copy_of_the_game "$place"
    if [[ $filter == '|'* ]]; then
        bash -c "${filter#|}" <"$assets/$file" >"$place/share/tolltown/$file"
    else
        jq "$filter" "$assets/$file" >"$place/share/tolltown/$file" || { echo "FAILED: jq could not apply $filter"; return; }
    fi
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
