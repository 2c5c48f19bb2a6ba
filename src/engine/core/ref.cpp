/*
 * Keeps the counters by which a Ref notices that its target has died. A Referable borrows a
 * counter, raises it on destruction and frees it for the next, so a Ref that remembers the earlier
 * count stops matching.
 */
#include "engine/core/ref.h"

#include <deque>
#include <stdexcept>
#include <vector>

namespace tolltown {
namespace {

struct Generations {
    // A deque, since growing it leaves the addresses of earlier counters valid.
    std::deque<std::uint32_t> All;
    std::vector<std::uint32_t*> Free;
};

// Never destroyed: a static Ref may be read while the program shuts down.
Generations& TheGenerations() {
    static auto* generations = new Generations;
    return *generations;
}

}  // namespace

Referable::Referable() {
    Generations& generations = TheGenerations();
    if (generations.Free.empty()) {
        _generation = &generations.All.emplace_back(0);
    } else {
        _generation = generations.Free.back();
        generations.Free.pop_back();
    }
}

Referable::~Referable() {
    ++*_generation;
    TheGenerations().Free.push_back(_generation);
}

void ThrowEmptyRef() {
    throw std::logic_error("a reference was used that is empty, or whose target is destroyed");
}

}  // namespace tolltown
