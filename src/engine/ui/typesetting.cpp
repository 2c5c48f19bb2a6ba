/*
 * Turns a marked text into letters that each have a size, a tint and a place, and answers caret
 * questions about the result. Typeset reads the letters at full size, breaks them into lines, then
 * scales sizes, advances and pens by one common share so that the block fits its room. The lines
 * are spans into the block's own letters, so that vector must not grow between breaking and
 * placing. Each letter keeps the byte where it starts, which ties carets and pointer positions
 * back to the text.
 */
#include "engine/ui/typesetting.h"

#include <span>

#include "engine/core/text.h"
#include "engine/ui/fonts.h"
#include "engine/ui/utf8.h"

namespace tolltown {
namespace {

constexpr float LineHeight = 1.1f;  // Ems.
constexpr float LineGap = 0.22f;
constexpr float CaretWidth = 0.09f;
constexpr float ShrinkStep = 0.93f;
constexpr float SmallestWrappedShare = 0.2f;
constexpr char32_t EmojiSelector = 0xFE0F;
constexpr std::string_view EmojiSelectorText = "\uFE0F";

/// Follows the marks of a text from its start to its end.
class MarkReader {
public:
    explicit MarkReader(float fontSize) : _sizes{fontSize} {}

    float Size() const { return _sizes.back(); }
    std::optional<Color> Tint() const { return _tints.back(); }

    /// Takes a size or colour mark off the front of `text`, if one is there.
    bool Take(std::string_view& text) {
        // The search for '>' stops after 24 bytes, brackets included, so a stray '<' in a long
        // text is settled quickly.
        constexpr std::size_t LongestMark = 24;
        std::size_t end = text.starts_with('<') ? text.substr(0, LongestMark).find('>') : std::string_view::npos;
        // For "<size=30>" `end` is 8 and Apply sees "size=30". A refused mark leaves `text`
        // untouched, so the caller reads its '<' as an ordinary character.
        if (end == std::string_view::npos || !Apply(text.substr(1, end - 1))) return false;
        text.remove_prefix(end + 1);
        return true;
    }

private:
    bool Apply(std::string_view mark) {
        if (mark == "/size") return Close(_sizes);
        if (mark == "/color") return Close(_tints);
        // Without a '=' the search gives npos, and npos + 1 wraps to 0: the value is then the
        // whole mark, which neither prefix below accepts.
        std::string_view value = mark.substr(mark.find('=') + 1);
        if (mark.starts_with("size=")) return OpenSize(value);
        std::optional<Color> tint = mark.starts_with("color=") ? ParseTint(value) : std::nullopt;
        if (tint) _tints.push_back(tint);
        return tint.has_value();
    }

    /// "#RRGGBB", "#RRGGBBAA" or one of the plain names that texts use.
    static std::optional<Color> ParseTint(std::string_view value) {
        constexpr std::pair<std::string_view, std::uint32_t> Named[] = {
            {"yellow", 0xFFEB04}, {"red", 0xFF0000},   {"green", 0x00FF00}, {"blue", 0x0000FF},
            {"white", 0xFFFFFF},  {"black", 0x000000}, {"orange", 0xFFA500}};
        const auto* named = std::ranges::find(Named, value, [](const auto& entry) { return entry.first; });
        return named != std::end(Named) ? Color::Hex(named->second) : Color::Parse(value);
    }

    bool OpenSize(std::string_view value) {
        constexpr float LargestNumber = 1000;
        if (value.ends_with("px")) value.remove_suffix(2);  // Pixels, which is what a plain number means.
        bool percent = value.ends_with('%');
        std::optional<float> number = ParseFloat(value.substr(0, value.size() - percent));
        if (!number || *number <= 0 || *number > LargestNumber) return false;
        // A percentage refers to the base size, not to the mark around it: with a base of 20,
        // "150%" gives 30 even inside another size mark.
        _sizes.push_back(percent ? _sizes.front() * *number / 100 : *number);
        return true;
    }

    static bool Close(auto& open) {
        // The bottom entry stays, because Size() and Tint() read the back without a check. A
        // closing mark with nothing to close is still taken out of the text.
        if (open.size() > 1) open.pop_back();
        return true;
    }

    std::vector<float> _sizes;
    std::vector<std::optional<Color>> _tints{std::nullopt};
};

bool IsInvisible(char32_t code) {
    constexpr char32_t Joiner = 0x200D, FirstSelector = 0xFE00;
    return code == Joiner || (code >= FirstSelector && code <= EmojiSelector) || (code < ' ' && code != '\n');
}

std::vector<Letter> ReadLetters(std::string_view marked, const Typesetting& setting) {
    const Fonts& fonts = Fonts::Shared();
    std::string lines = setting.ReadsMarks ? ReplaceAll(marked, "<br>", "\n") : std::string(marked);
    MarkReader marks(setting.FontSize);
    std::vector<Letter> letters;
    auto size = [&] { return std::max(marks.Size(), setting.SmallestSize); };
    for (std::string_view rest = lines; !rest.empty();) {
        if (setting.ReadsMarks && marks.Take(rest)) continue;
        // Measured before Take shortens `rest`. Marks count too: in "<size=30>A" the A starts at
        // byte 9.
        std::size_t byte = lines.size() - rest.size();
        char32_t code = Utf8::Take(rest);
        if (IsInvisible(code)) continue;
        // The selector comes after the character it changes, so it is only looked at here; the
        // next round takes it and drops it as invisible.
        bool emoji = fonts.IsEmoji(code, rest.starts_with(EmojiSelectorText));
        float advance = code == '\n' ? 0 : fonts.Advance(code, emoji) * size();
        letters.push_back({code, emoji, size(), advance, marks.Tint(), byte});
    }
    return letters;
}

/// Chinese breaks between any two characters, except that punctuation clings to what it belongs to.
bool CanBreakBetween(char32_t before, char32_t after) {
    constexpr char32_t FirstWide = 0x2E80;
    constexpr std::u32string_view NeverFirst = U" ，。、！？：；）》」』】”’…,.!?:;)%";
    constexpr std::u32string_view NeverLast = U"（《「『【“‘(";
    // Tested first, so that it beats the rule for wide characters below. The space is among
    // NeverFirst, which keeps a run of spaces at the end of the line before.
    if (NeverFirst.find(after) != NeverFirst.npos || NeverLast.find(before) != NeverLast.npos) return false;
    return before == ' ' || before == '/' || before >= FirstWide || after >= FirstWide;
}

/// How many of `letters` go on the next line.
std::size_t LineLength(std::span<const Letter> letters, float width) {
    // Zero means no break was found yet, since a break is never noted before the first letter.
    std::size_t lastBreak = 0;
    float used = 0;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        if (letters[i].Code == '\n') return i + 1;
        if (i > 0 && CanBreakBetween(letters[i - 1].Code, letters[i].Code)) lastBreak = i;
        used += letters[i].Advance;
        // With advances of 10 and a width of 35, "ab cd" overflows at the c and breaks after the
        // space, at 3. A word wider than the line is cut where it overflows. At least one letter
        // is always taken, or BreakLines would never end; a space may hang over the edge.
        if (used > width && i > 0 && letters[i].Code != ' ') return lastBreak > 0 ? lastBreak : i;
    }
    return letters.size();
}

struct Line {
    std::span<Letter> Letters;
    float Width = 0;
    float FontSize = 0;
};

std::vector<Line> BreakLines(std::span<Letter> letters, float width, float fontSize) {
    std::vector<Line> lines;
    // An empty text, or one that ends in a line feed, gets an empty last line. So there is always
    // at least one line, which SizeOf and TextBlock::End rely on.
    bool endsOpen = letters.empty() || letters.back().Code == '\n';
    while (!letters.empty()) {
        Line line{letters.first(LineLength(letters, width))};
        letters = letters.subspan(line.Letters.size());
        for (const Letter& letter : line.Letters) {
            line.Width += letter.Advance;
            line.FontSize = std::max(line.FontSize, letter.Size);
        }
        // The space at which a line wrapped would push aligned text off its place. The last line
        // keeps its space, as the caret may stand behind it.
        if (!letters.empty() && line.Letters.back().Code == ' ') line.Width -= line.Letters.back().Advance;
        lines.push_back(line);
    }
    if (endsOpen) lines.push_back({.FontSize = fontSize});
    return lines;
}

Vec2 SizeOf(const std::vector<Line>& lines) {
    // Starts one gap short because the loop adds a gap below the last line as well: two lines of
    // size 20 give -4.4 + 2 * 26.4 = 48.4.
    Vec2 size{0, -LineGap * lines.back().FontSize};
    for (const Line& line : lines)
        size = {std::max(size.x, line.Width), size.y + (LineHeight + LineGap) * line.FontSize};
    return size;
}

/// Wrapped text gets more on each line as it shrinks, so its size is found by trying.
std::vector<Line> BreakToFit(std::span<Letter> letters, const Typesetting& setting) {
    float fontSize = std::max(setting.FontSize, setting.SmallestSize);
    if (!setting.Wraps) return BreakLines(letters, Infinity, fontSize);
    for (float share = 1;; share *= ShrinkStep) {
        // Widening the room stands in for shrinking the letters: at a share of 0.5, a room of 300
        // breaks like one of 600. The letters keep their size until Typeset scales them.
        std::vector<Line> lines = BreakLines(letters, setting.Room.x / share, fontSize);
        // The first share below the smallest is accepted whatever its height, which ends the loop;
        // Typeset then shrinks the block the rest of the way.
        if (SizeOf(lines).y * share <= setting.Room.y || share < SmallestWrappedShare) return lines;
    }
}

Rect CaretBefore(const Letter& letter) {
    Vec2 middle = letter.Pen + Vec2{0, Fonts::MiddleHeight * letter.Size};
    Vec2 half = Vec2{CaretWidth, LineHeight} * letter.Size / 2.0f;
    return {middle - half, middle + half};
}

}  // namespace

Rect TextBlock::CaretAt(std::size_t byte) const {
    // Relies on the letters being in the order of their bytes. A byte inside a mark leads to the
    // next letter, and one past the last letter to End.
    auto letter = std::ranges::lower_bound(Letters, byte, {}, &Letter::Byte);
    return CaretBefore(letter == Letters.end() ? End : *letter);
}

std::size_t TextBlock::ByteNear(Vec2 point) const {
    auto lineThenPlace = [&](const Letter& letter) {
        Vec2 away = glm::abs(CaretBefore(letter).Center() - point);
        // Pairs compare their first part first, so the vertical distance decides and the
        // horizontal one only settles ties.
        return std::pair(away.y, away.x);
    };
    auto nearest = std::ranges::min_element(Letters, {}, lineThenPlace);
    return nearest != Letters.end() && lineThenPlace(*nearest) < lineThenPlace(End) ? nearest->Byte : End.Byte;
}

TextBlock Typeset(std::string_view text, const Typesetting& setting) {
    TextBlock block{ReadLetters(text, setting)};
    std::vector<Line> lines = BreakToFit(block.Letters, setting);
    Vec2 natural = SizeOf(lines);
    // The lower bound of 1 avoids a division by zero for a text without width. A text of 400 by 50
    // in a room of 200 by 100 gives 0.5 and 2, so the share is 0.5.
    Vec2 fit = setting.Room / glm::max(natural, 1.0f);
    float share = std::min({1.0f, fit.x, fit.y});
    block.Size = natural * share;

    // An infinite side is replaced by the block's own, which leaves no spare room there; infinity
    // times an alignment of 0 would be NaN. With a boolean mask, mix picks a side and does not
    // blend.
    Vec2 room = glm::mix(setting.Room, block.Size, glm::isinf(setting.Room));
    float top = -(room.y - block.Size.y) * setting.Alignment.y;
    for (const Line& line : lines) {
        float em = line.FontSize * share;
        // From the top of the line, half its height leads down to the middle and MiddleHeight
        // further to the baseline, the reverse of what CaretBefore does.
        Vec2 pen{(room.x - line.Width * share) * setting.Alignment.x,
                 top - (LineHeight / 2 + Fonts::MiddleHeight) * em};
        for (Letter& letter : line.Letters) {
            letter.Size *= share;
            letter.Advance *= share;
            letter.Pen = pen;
            pen.x += letter.Advance;
        }
        // Overwritten on each line, so what remains is the place after the last one.
        block.End = {.Size = em, .Byte = text.size(), .Pen = pen};
        top -= (LineHeight + LineGap) * em;
    }
    return block;
}

std::string WithoutMarks(std::string_view text) {
    std::string lines = ReplaceAll(text, "<br>", "\n");
    std::string plain;
    // The base size does not matter here, as only the taking of marks is used.
    MarkReader marks(1);
    for (std::string_view rest = lines; !rest.empty();) {
        if (marks.Take(rest)) continue;
        // Copying single bytes is enough, because '<' never occurs inside a longer UTF-8
        // character.
        plain += rest.front();
        rest.remove_prefix(1);
    }
    return plain;
}

}  // namespace tolltown
