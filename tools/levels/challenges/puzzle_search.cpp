/*
 * Searches by chance for a set of pieces that can all leave, in about the wished number of rounds
 * and mix of kinds. Each trial adds one candidate, drops what is in its way and scores the result;
 * worse results are kept less and less readily as the trials go on. Arrangements hold pointers
 * into the caller's candidates, which must stay in place until the search returns.
 */
#include "levels/challenges/puzzle_search.h"

#include <numeric>
#include <optional>
#include <stdexcept>

#include <fmt/format.h>

namespace tolltown {
namespace {

using Arrangement = std::vector<const PuzzlePiece*>;

constexpr int Trials = 120'000;
constexpr float StartingHeat = 6;  // How much worse an arrangement may at first be, and still be kept.

/// How many pieces leave in each round; none when some never can.
std::optional<std::vector<int>> RoundsOf(Arrangement pieces) {
    std::vector<int> rounds;
    while (!pieces.empty()) {
        // Taken before anything leaves, so a piece that goes in this round frees others only for
        // the next.
        Places taken;
        for (const PuzzlePiece* piece : pieces) taken |= piece->Body;
        const auto left = std::erase_if(pieces, [&](const PuzzlePiece* piece) {
            return std::ranges::any_of(piece->Ways, [&](const Places& way) { return (way & taken).none(); });
        });
        if (left == 0) return std::nullopt;
        rounds.push_back(static_cast<int>(left));
    }
    return rounds;
}

/// How far an arrangement is from the wish. Even rounds mean that there are never many cars to choose from.
std::optional<float> FlawsOf(const Arrangement& pieces, const PuzzleWish& wish) {
    constexpr float PerMissingPiece = 40;
    constexpr float PerRound = 4;
    constexpr float PerMisfit = 2;
    const auto rounds = RoundsOf(pieces);
    if (!rounds) return std::nullopt;

    const auto count = static_cast<float>(wish.Pieces);
    float flaws = PerMissingPiece * (count - static_cast<float>(pieces.size())) +
                  PerRound * static_cast<float>(std::abs(std::ssize(*rounds) - wish.Depth));
    // With 20 pieces and a depth of 8, a round may let 2.5 leave freely; one that lets 5 leave
    // adds 2.5.
    for (int leaving : *rounds)
        flaws += std::max(0.0f, static_cast<float>(leaving) - count / static_cast<float>(wish.Depth));

    const float shares = std::accumulate(wish.KindShares.begin(), wish.KindShares.end(), 0.0f);
    for (int kind = 0; kind < std::ssize(wish.KindShares); ++kind) {
        const auto found = static_cast<float>(std::ranges::count(pieces, kind, &PuzzlePiece::Kind));
        flaws += PerMisfit * std::abs(found - count * wish.KindShares[kind] / shares);
    }
    return flaws;
}

}  // namespace

std::vector<int> SearchPuzzle(std::span<const PuzzlePiece> candidates, const PuzzleWish& wish, RandomStream& dice) {
    Arrangement current;
    float flaws = Infinity;
    for (int trial = 0; trial < Trials; ++trial) {
        const PuzzlePiece& added = dice.Pick(candidates);
        if (wish.KindShares.at(added.Kind) == 0) continue;
        Arrangement next = current;
        std::erase_if(next, [&](const PuzzlePiece* piece) { return (piece->Body & added.Body).any(); });
        // Pieces that overlapped have just gone. If the arrangement is still full, a random one
        // makes room, so the count never passes the wish.
        if (std::ssize(next) == wish.Pieces) next.erase(next.begin() + dice.Range(0, wish.Pieces));
        next.push_back(&added);

        const float heat = StartingHeat * (1 - static_cast<float>(trial) / Trials);
        const std::optional<float> nextFlaws = FlawsOf(next, wish);
        // An arrangement that can't be cleared is never kept, whatever the heat. The heat falls
        // evenly from 6 to 0, so the last trials hardly accept anything worse. The first valid one
        // always passes, as `flaws` starts at Infinity.
        if (!nextFlaws || *nextFlaws > flaws + heat * dice.Value() * dice.Value()) continue;
        current = std::move(next);
        flaws = *nextFlaws;
    }
    if (std::ssize(current) < wish.Pieces)
        throw std::runtime_error(fmt::format("only {} of {} cars find room", current.size(), wish.Pieces));

    std::vector<int> chosen;
    for (const PuzzlePiece* piece : current) chosen.push_back(static_cast<int>(piece - candidates.data()));
    std::ranges::sort(chosen);
    return chosen;
}

}  // namespace tolltown
