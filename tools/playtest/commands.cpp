/*
 * Turns one script line into a Command in two stages. Parsing takes the words and stores them in a
 * closure, and throws ScriptError for a line that makes no sense; running the closure later acts
 * on the Player and throws LineFailure when the game does not comply. Conditions are parsed the
 * same way and shared by expect, until and autoplay. They look at the screen, the save or the
 * figures anew at each call, so they can be polled frame after frame.
 */
#include "playtest/commands.h"

#include <algorithm>
#include <functional>
#include <map>

#include "engine/core/decimal.h"
#include "engine/ui/modal.h"
#include "playtest/autoplay.h"
#include "playtest/game_probe.h"
#include "playtest/monkey.h"
#include "playtest/screen.h"
#include "playtest/script.h"

namespace tolltown {
namespace {

using Deed = std::function<void(Player&)>;

/// Gives nothing while it holds, and otherwise what was found.
using Condition = std::function<std::optional<std::string>(const Player&)>;

// Used when a drag line stops after its second target.
constexpr float DefaultDragSeconds = 0.3f;

/// The pixels that must lie between things that are kept apart, and between them and the window's edge.
constexpr float ApartGap = 2;

Json ToJson(const Prefs::Value& value) {
    return std::visit([](const auto& plain) { return Json(plain); }, value);
}

// Text counts as a number if it parses as one, so amounts saved as text can be compared too. Other
// text gives nothing.
std::optional<Decimal> AsNumber(const Prefs::Value& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return Decimal::Parse(*text);
    return std::holds_alternative<int>(value) ? Decimal(std::get<int>(value)) : Decimal(std::get<float>(value));
}

// The caller builds `found` before the call even when the condition holds, so that expression must
// be valid in both cases and costs its time at each poll.
std::optional<std::string> Unless(bool holds, std::string found) {
    return holds ? std::nullopt : std::optional(std::move(found));
}

// Without a sign the stored value must equal the wanted one in type as well as in amount: a whole
// 5 does not match a real 5. With > or < both sides are compared as decimals.
Condition ParsePrefCondition(Words& words) {
    const std::string key = words.Take("a key");
    const int sign = words.Accept(">") ? 1 : words.Accept("<") ? -1 : 0;
    const Prefs::Value wanted = words.TakeValue();
    // Checked while parsing, so the closure can dereference AsNumber(wanted) without a test.
    if (sign != 0 && !AsNumber(wanted)) throw ScriptError("expected a number");
    return [=](const Player&) {
        const auto entry = Prefs::All().find(key);
        const bool stored = entry != Prefs::All().end();
        // An absent key gives a default Decimal here, not an empty optional, so it still takes
        // part in > and <, while a test for equality fails on it. Stored text that is no number
        // gives nothing and fails both comparisons.
        const std::optional<Decimal> number = stored ? AsNumber(entry->second) : Decimal{};
        // The sign folds > and < into one test. With 7 stored, "> 5" gives (7 - 5) * 1 = 2 and
        // holds; "< 5" gives -2 and does not.
        const bool holds =
            sign == 0 ? stored && entry->second == wanted : number && (*number - *AsNumber(wanted)) * sign > 0;
        return Unless(holds, fmt::format("{} is {}", key, stored ? ToText(ToJson(entry->second)) : "absent"));
    };
}

// A missing name fails the line, since reading it from a const Json would be undefined.
double Figure(const Json& stats, const std::string& name) {
    if (!stats.contains(name)) throw LineFailure(fmt::format("no figure \"{}\" has been taken", name));
    return stats[name];
}

double Stat(const Player& player, const std::string& name) {
    return Figure(player.Stats(), name);
}

// Compares the figure now with the one that the mark command kept: 120 after a marked 100 gives
// 100 * (1.2 - 1) = 20. The name must be present in both sets, or Figure() throws.
double GrowthPercent(const Player& player, const std::string& name) {
    return 100 * (Stat(player, name) / Figure(player.MarkedStats, name) - 1);
}

// `measure` decides whether the limit is a plain figure or a growth in percent. Both comparisons
// are strict, so a value equal to the limit fails either way. The limit is read in the capture,
// after the sign, which is the order of the words in the line.
Condition ParseFigureCondition(Words& words, double (*measure)(const Player&, const std::string&)) {
    const std::string name = words.Take("a figure's name");
    const bool above = words.Accept(">");
    if (!above && !words.Accept("<")) throw ScriptError("expected > or <");
    return [=, limit = words.TakeNumber("a number")](const Player& player) {
        const double value = measure(player, name);
        return Unless(above ? value > limit : value < limit, fmt::format("it is {}", value));
    };
}

// Rects count y upwards from the bottom, while the text gives the distance from the top. On a
// screen 1000 high, a rect from (50, 700) to (250, 900) reads "50,100 200x200".
std::string Describe(const Rect& rect) {
    const float top = Device::ScreenSize().y - rect.Max.y;
    return fmt::format("{:.0f},{:.0f} {:.0f}x{:.0f}", rect.Min.x, top, rect.Size().x, rect.Size().y);
}

/// Judges what is drawn of two targets, each of which must be shown; `judge` says what is wrong, if anything.
using PairJudge = std::function<std::optional<std::string>(const std::string& first, const std::vector<Rect>& ones,
                                                           const std::string& second, const std::vector<Rect>& others)>;

// Reads the two targets and leaves the verdict to `judge`. The rects are fetched at each check, so
// things that move are judged where they are by then.
Condition ParsePair(Words& words, PairJudge judge) {
    const std::string first = words.Take("a target");
    const std::string second = words.Take("a second target");
    return [=](const Player&) -> std::optional<std::string> {
        const std::vector<Rect> ones = Screen::DrawnRects(first);
        const std::vector<Rect> others = Screen::DrawnRects(second);
        // Both lists are known to hold something once this loop is through, and ParseOn relies on
        // that when it takes their front().
        for (const auto& [target, rects] : {std::pair(first, &ones), std::pair(second, &others)}) {
            if (rects->empty()) return target + " is not shown";
        }
        return judge(first, ones, second, others);
    };
}

/// Neither shows anything on the other, nor touches it: `gap` pixels at least lie between them.
Condition ParseApart(Words& words) {
    return ParsePair(words,
                     [](const std::string& first, const std::vector<Rect>& ones, const std::string& second,
                        const std::vector<Rect>& others) -> std::optional<std::string> {
                         for (const Rect& one : ones) {
                             // Growing one side alone is enough to demand the gap. A rect that
                             // ends at x = 100 reaches 102, so a neighbour that starts at 101
                             // fails and one at 103 passes.
                             const Rect grown{one.Min - ApartGap, one.Max + ApartGap};
                             for (const Rect& other : others) {
                                 if (grown.Overlaps(other))
                                     return fmt::format("{} at {} meets {} at {}", first, Describe(one), second,
                                                        Describe(other));
                             }
                         }
                         return std::nullopt;
                     });
}

/// Something drawn of the one lies on what is drawn of the other.
Condition ParseOn(Words& words) {
    return ParsePair(words,
                     [](const std::string& first, const std::vector<Rect>& ones, const std::string& second,
                        const std::vector<Rect>& others) -> std::optional<std::string> {
                         // One overlapping pair settles it. When there is none, the message names
                         // only the first rect of each target.
                         for (const Rect& one : ones) {
                             if (std::ranges::any_of(others, [&](const Rect& other) { return one.Overlaps(other); }))
                                 return std::nullopt;
                         }
                         return fmt::format("{} at {} is off {} at {}", first, Describe(ones.front()), second,
                                            Describe(others.front()));
                     });
}

/// All of it lies inside the window, clear of its edges. It must be shown.
Condition ParseInside(Words& words) {
    return [target = words.Take("a target")](const Player&) -> std::optional<std::string> {
        // The window shrinks by the gap on each side, so at a width of 1080 a part must keep
        // between 2 and 1078.
        const Rect window{Vec2(ApartGap), Device::ScreenSize() - ApartGap};
        const std::vector<Rect> parts = Screen::DrawnRects(target, false);
        if (parts.empty()) return target + " is not shown";
        for (const Rect& part : parts) {
            // Two opposite corners inside a rectangle put the whole part inside it.
            if (!window.Contains(part.Min) || !window.Contains(part.Max))
                return fmt::format("{} reaches the window's edge at {}", target, Describe(part));
        }
        return std::nullopt;
    };
}

// The words tried first each have a grammar of their own. What is left has the form of a kind and
// a target, with one more word for "text". A new condition that does not fit that form has to be
// accepted before the general case reads its first word.
Condition ParseCondition(Words& words) {
    if (words.Accept("apart")) return ParseApart(words);
    if (words.Accept("on")) return ParseOn(words);
    if (words.Accept("inside")) return ParseInside(words);
    if (words.Accept("stat")) return ParseFigureCondition(words, Stat);
    if (words.Accept("growth")) return ParseFigureCondition(words, GrowthPercent);
    if (words.Accept("pref")) return ParsePrefCondition(words);
    if (words.Accept("legible")) {
        return [](const Player&) {
            const std::vector<std::string> found = Screen::Undersized();
            return Unless(found.empty(), fmt::format("{}", fmt::join(found, "; ")));
        };
    }
    if (words.Accept("pressable")) {
        return [target = words.Take("a target")](const Player&) {
            const std::vector<std::string> found = Screen::HardToPress(target);
            return Unless(found.empty(), fmt::format("{}", fmt::join(found, "; ")));
        };
    }
    const std::string kind = words.Take("a condition");
    const std::string target = words.Take("a target");
    if (kind == "shown")
        return [=](const Player&) { return Unless(Screen::FindShown(target), target + " is not shown"); };
    if (kind == "hidden")
        return [=](const Player&) { return Unless(!Screen::FindShown(target), target + " is shown"); };
    // One withheld match is enough. It goes through Find() where the kinds above use FindShown().
    if (kind == "waiting") {
        return [=](const Player&) {
            const auto waits = [](const Object* object) { return Modal::Withholds(*object); };
            return Unless(std::ranges::any_of(Screen::Find(target), waits), target + " does not wait its turn");
        };
    }
    if (kind != "text") throw ScriptError(fmt::format("there is no condition \"{}\"", kind));
    // One of the target's texts must equal the wanted one in full; a part of it does not count.
    return [=, wanted = words.Take("a text")](const Player&) {
        const std::vector<std::string> texts = Screen::Texts(target);
        return Unless(std::ranges::count(texts, wanted) > 0, fmt::format("{} shows {}", target, ToText(texts)));
    };
}

// Serves both expect, with 0 seconds, and until. For the latter the time is an argument, so it is
// taken from the line before the condition is parsed in here.
Deed ParseUntil(Words& words, float seconds) {
    return [=, condition = ParseCondition(words)](Player& player) {
        // The condition gives nothing when it holds, hence the negation. After the time has run
        // out it is asked once more, for the words of the failure.
        if (!player.WaitUntil(seconds, [&] { return !condition(player); })) throw LineFailure(*condition(player));
    };
}

Deed ParseAutoplay(Words& words) {
    const float seconds = words.TakeSeconds();
    // A null goal stands for a line without "until"; both uses below test for it.
    const Condition goal = words.Accept("until") ? ParseCondition(words) : nullptr;
    return [=](Player& player) {
        // Without a goal this never reports done, so the play lasts its full time. With one it
        // ends as soon as the goal holds, and the check afterwards fails the line if time ran out
        // first.
        Autoplay(player, seconds, [&] { return goal && !goal(player); });
        if (const auto found = goal ? goal(player) : std::nullopt) throw LineFailure(*found);
    };
}

Deed ParsePref(Words& words) {
    const std::string key = words.Take("a key");
    return [=, value = words.TakeValue()](Player& player) {
        // Tested when the line runs, since parsing cannot tell whether a frame has been played.
        if (player.HasBegun()) throw LineFailure("the save can be prepared only before the first frame");
        // The type that the value was read as picks the setter, and thereby the type that a later
        // pref condition has to match.
        if (const auto* whole = std::get_if<int>(&value)) Prefs::SetInt(key, *whole);
        if (const auto* real = std::get_if<float>(&value)) Prefs::SetFloat(key, *real);
        if (const auto* text = std::get_if<std::string>(&value)) Prefs::SetString(key, *text);
    };
}

Deed ParseNetwork(Words& words) {
    const bool on = words.Accept("on");
    if (!on && !words.Accept("off")) throw ScriptError("expected on or off");
    return [on](Player&) { Device::SetNetworkMode(on ? NetworkMode::On : NetworkMode::Off); };
}

Deed ParseDrag(Words& words) {
    const std::string from = words.Take("a target");
    const std::string to = words.Take("a second target");
    const float seconds = words.AtEnd() ? DefaultDragSeconds : words.TakeSeconds();
    // Both ends are aimed at when the line runs and before the finger goes down, so a target that
    // moves during the drag is not followed.
    return [=](Player& player) { player.Drag(Screen::Aim(from), Screen::Aim(to), seconds); };
}

Deed ParseTrace(Words& words) {
    const std::string target = words.Take("a target");
    // The share defaults to 1.
    const float share = words.AtEnd() ? 1 : words.TakeNumber("a share");
    return [=](Player& player) {
        Object* object = Screen::FindShown(target);
        if (!object) throw LineFailure(target + " is not shown");
        player.Trace(*object, share);
    };
}

Json AllPrefs() {
    Json all = Json::object();
    for (const auto& [key, value] : Prefs::All()) all[key] = ToJson(value);
    return all;
}

Deed ParsePrint(Words& words) {
    // Goes to stdout, which Serve() flushes before it answers, so the output is out before the
    // parent sends the next line.
    const auto print = [](const Json& json) { fmt::print("{}\n", ToText(json)); };
    if (words.Accept("ui")) return [=](Player&) { print(Screen::Describe()); };
    if (words.Accept("prefs")) return [=](Player&) { print(AllPrefs()); };
    if (words.Accept("stats")) return [=](Player& player) { print(player.Stats()); };
    if (words.Accept("pace")) return [=](Player&) { print(GameProbe::Pace()); };
    throw ScriptError("expected ui, prefs, stats or pace");
}

template <class Action>
Deed ForSeconds(Words& words, Action action) {
    // std::invoke lets a member such as &Player::Wait and a free function such as Monkey go
    // through the same template.
    return [=, seconds = words.TakeSeconds()](Player& player) { std::invoke(action, player, seconds); };
}

template <class Action>
Deed WithWord(Words& words, std::string_view what, Action action) {
    return [=, word = words.Take(what)](Player& player) { std::invoke(action, player, word); };
}

void TapTarget(Player& player, const std::string& target) {
    // A player sees a window come before pressing what is in it: as long as a window that opened by itself waits its
    // turn, or has only just come, a tap on something in it waits for it.
    constexpr auto LongestWaitForWindow = static_cast<float>(2 * Modal::RestSeconds + Modal::FreshSeconds);
    // The result is ignored on purpose of the limit alone: if the window is still coming when the
    // time is up, the tap is tried all the same.
    player.WaitUntil(LongestWaitForWindow, [&] { return !Screen::IsWindowComing(target); });
    // Aimed only after the wait, because the target's place on the screen may not be known before.
    player.Tap(Screen::Aim(target));
}

Deed ParseTap(Words& words) {
    std::string target = words.Take("a target");
    // A plain tap waits for a coming window through TapTarget(). The form "tap X every 0.5 for 10"
    // goes to KeepTapping() instead, with 0.5 as the interval and 10 as the length.
    if (!words.Accept("every")) return [target](Player& player) { TapTarget(player, target); };
    const float every = words.TakeSeconds();
    if (!words.Accept("for")) throw ScriptError("expected for and a time after the time between taps");
    return
        [target, every, seconds = words.TakeSeconds()](Player& player) { KeepTapping(player, target, every, seconds); };
}

// The lines that need a running scene.
const std::map<std::string, Deed (*)(Words&), std::less<>> Deeds{
    {"wait", [](Words& words) { return ForSeconds(words, &Player::Wait); }},
    {"tap", ParseTap},
    {"drag", ParseDrag},
    {"trace", ParseTrace},
    {"type", [](Words& words) { return WithWord(words, "a text", &Player::Type); }},
    {"key", [](Words& words) { return WithWord(words, "a key's name", &Player::Key); }},
    {"expect", [](Words& words) { return ParseUntil(words, 0); }},
    {"until", [](Words& words) { return ParseUntil(words, words.TakeSeconds()); }},
    {"minimise", [](Words& words) { return ForSeconds(words, &Player::Minimise); }},
    {"screenshot", [](Words& words) { return WithWord(words, "a file", &Player::Screenshot); }},
    {"print", ParsePrint},
    {"dismiss", [](Words&) -> Deed { return Dismiss; }},
    {"monkey", [](Words& words) { return ForSeconds(words, Monkey); }},
    {"autoplay", ParseAutoplay},
    {"mark", [](Words&) -> Deed { return [](Player& player) { player.MarkedStats = player.Stats(); }; }},
};

// The commands pref and network come first because they must not begin the game: pref refuses to
// run once it has begun. A restart carries its time in the Command itself, 0 when none is given.
Command ParseWords(Words& words) {
    if (words.Accept("pref")) return {ParsePref(words)};
    if (words.Accept("network")) return {ParseNetwork(words)};
    // The clock may be set back while the app is closed.
    if (words.Accept("restart")) return {&Player::Begin, words.AtEnd() ? 0 : words.TakeNumber("a time in seconds")};
    const std::string name = words.Take("a command");
    const auto parser = Deeds.find(name);
    if (parser == Deeds.end()) throw ScriptError(fmt::format("there is no command \"{}\"", name));
    // The parser runs here, in the capture, so bad arguments are reported before the game is
    // touched. Begin() comes ahead of each deed in the table, which lets any of them be the first
    // line of a run.
    return {[deed = parser->second(words)](Player& player) {
        player.Begin();
        deed(player);
    }};
}

}  // namespace

Command ParseCommand(std::string_view line) {
    Words words(line);
    Command command = ParseWords(words);
    // Parsers stop after the words they know, so this is what rejects a line with something left
    // over, such as a third target after "apart".
    words.ExpectEnd();
    return command;
}

}  // namespace tolltown
