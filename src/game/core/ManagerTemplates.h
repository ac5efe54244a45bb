// ManagerTemplates: makes a manager object from its template under "Managers/" when the template
// exists; creates nothing (and logs nothing) when it does not. The boot checks first that the
// managers it cannot do without are there and read, with the prefabs their fields name.
#pragma once

#include <string>
#include <vector>

namespace paw {
class Scene;
class SceneObject;
}  // namespace paw

namespace paw::game {

class ManagerTemplates {
public:
    static SceneObject* Instantiate(Scene& scene, const std::string& path);

    /// The managers the game cannot run without ("GameManager", …), each read from
    /// "Managers/<name>.json".
    static const std::vector<std::string>& BootManagers();
    /// Reads every boot manager's template and what it names (the pools' prefabs); the first
    /// fault as one line naming the file ("Managers/GameManager.json is missing", "Managers/
    /// ObjectPoolManager.json: /components/0/pools: pool 0 (Coin): Prefabs/Coin.json: not found
    /// in the content folder"), or nothing when all read. The game's component types must be
    /// registered.
    static std::string CheckBoot();
};

}  // namespace paw::game
