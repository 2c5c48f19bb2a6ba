#pragma once

#include <vector>

#include "engine/ui/canvas.h"

namespace tolltown {

/// Shows one pointing hint at a time. Each hint is still shown and hidden by what it teaches; of those that are shown,
/// only the first in the list can be seen, and the others wait, invisible and untouchable, until it has gone.
class HintsInTurn : public Component {
public:
    /// Appends a hint less pressing than those before it.
    void Queue(Object& hint);

    /// After the updates, which show and hide the hints.
    void LateUpdate() override;

private:
    std::vector<Ref<CanvasGroup>> _hints;
};

}  // namespace tolltown
