/*
 * Turns child objects into a saved list of places and, at the start of the scene, builds them
 * again from that list.
 */
#include "economy/buildings/buildings_spawner_big_map.h"

namespace tolltown {

void BuildingsSpawnerBigMap::Start() {
    for (const BuildingsLocRot& place : BuildingsLocRotList) {
        for (const BuildIndexesAndNames& kind : BuildIndexesAndNamesList) {
            // There is no break, so kinds that share an index are all built at the place.
            if (kind.Index != place.Index) continue;
            Owner()
                .Spawn(kind.Name, kind.TemplateObject)
                .SetPosition(place.Position)
                .SetRotation(Euler(place.Rotation));
        }
    }
}

void BuildingsSpawnerBigMap::SaveBuildings() {
    BuildingsLocRotList.clear();
    for (const Object& child : Owner().Children()) {
        // The first kind whose name occurs anywhere in the child's name wins, so the list's order
        // matters when one name contains another.
        const auto kind = std::ranges::find_if(BuildIndexesAndNamesList, [&](const BuildIndexesAndNames& each) {
            return child.Name.find(each.Name) != std::string::npos;
        });
        if (kind != BuildIndexesAndNamesList.end())
            BuildingsLocRotList.push_back({child.Position(), ToEuler(child.Rotation()), kind->Index});
    }
    Owner().DestroyChildren();
}

}  // namespace tolltown
