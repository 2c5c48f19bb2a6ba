#pragma once

#include <functional>
#include <vector>

#include "engine/scene/object.h"

namespace tolltown {

/// Every state is played on the same big map. This puts the map back as it was built, gives its roads and buy areas
/// the ids under which the state's save knows them, and picks the state's landscape. It sits on the map's root.
class BigMapReset : public Component {
public:
    static constexpr int FirstCityRoadCount = 17;
    static constexpr int RoadIdsPerState = 100000;

    /// The landscapes lie outside the root.
    Ref<Object> CityEnv;
    Ref<Object> SuburbEnv;
    Ref<Object> DessertEnv;
    Ref<Object> BigMapEnv;  ///< Common to all states.

    /// Leaves the root hidden, so that everything on the map is enabled afresh when it is shown. Until the tutorial is
    /// over, opening the first state again leaves the map's objects as they are.
    void ResetBigMap(int index);
    void ResetEnvironment(int index);

private:
    using Restore = std::function<void(int index)>;

    void SaveObjs();  // At the first reset, when every feature has built its part and nothing has run yet.
    void SaveObject(Object& object);

    std::vector<Restore> _reference;
    int _index = 0;
};

}  // namespace tolltown
