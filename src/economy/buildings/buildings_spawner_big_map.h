#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace tolltown {

/// Keeps decorative buildings as a list of places, and builds them as its children when the scene starts.
class BuildingsSpawnerBigMap : public Component {
public:
    struct BuildIndexesAndNames {
        int Index = 0;
        std::string Name;
        Template TemplateObject;
    };

    struct BuildingsLocRot {
        Vec3 Position;
        Vec3 Rotation;
        int Index = 0;
    };

    std::vector<BuildIndexesAndNames> BuildIndexesAndNamesList;
    std::vector<BuildingsLocRot> BuildingsLocRotList;

    /// The other way round: lists the children that are named after a kind, and destroys all children.
    void SaveBuildings();

    void Start() override;
};

}  // namespace tolltown
