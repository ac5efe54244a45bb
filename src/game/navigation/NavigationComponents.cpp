// Registration of the walkway graph's components: the graph, its points and the points' payload.
#include "game/navigation/NavigationComponents.h"

#include <memory>
#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Content.h"
#include "game/core/EnumNames.h"
#include "game/navigation/PathFindingSystem.h"
#include "game/navigation/PathNode.h"
#include "game/navigation/PathNode_Employee.h"
#include "game/shop/PointRoadController.h"

namespace paw::game {

namespace {

using TextAssetPtr = std::shared_ptr<const TextAsset>;

// "_MappingData": "Navigation/Stage1Customer" (a content file, ".json" optional) or null. The file
// must exist when the template loads; its contents are read when the graph is built, where a
// faulty table falls back to live search instead of failing the whole stage.
std::string ParseMappingData(const nlohmann::json& v, TextAssetPtr& out) {
    if (v.is_null()) return {};
    if (!v.is_string() || v.get_ref<const std::string&>().empty())
        return "expected the content path of a route table, or null";
    const std::string& path = v.get_ref<const std::string&>();
    for (const std::string& candidate : {path, path + ".json"}) {
        if (auto text = Content::ReadText(candidate)) {
            out = std::make_shared<const TextAsset>(TextAsset{candidate, std::move(*text)});
            return {};
        }
    }
    return "no route table \"" + path + "\" in the content folder";
}

}  // namespace

void RegisterNavigationComponents() {
    static bool registered = false;
    if (registered) return;
    registered = true;

    // Templates name the point types as the enumeration's members are named.
    auto& names = detail::EnumNames<NaviatorPointType>::table;
    names.clear();
    for (const auto& entry : EnumTraits<NaviatorPointType>::Entries()) names.emplace_back(entry.name, entry.value);

    ComponentRegistry::Register<PointRoadController>("PointRoadController")
        .Setter("_PointType", [](PointRoadController& p, NaviatorPointType type) { p.SetPointType(type); })
        .Field("_MainTool", &PointRoadController::_MainTool);

    auto addPathNodeFields = [](auto& reg) {
        reg.Field("_NeighborNode", &PathNode::_NeighborNode)
            .Field("_PointRoad", &PathNode::_PointRoad)
            .Field("_BonusScore", &PathNode::_BonusScore)
            .Field("_OneWay", &PathNode::_OneWay);
    };
    auto node = ComponentRegistry::Register<PathNode>("PathNode");
    addPathNodeFields(node);
    auto employeeNode = ComponentRegistry::Register<PathNode_Employee>("PathNode_Employee");
    addPathNodeFields(employeeNode);
    employeeNode.Field("_NeighborOrderNode", &PathNode_Employee::_NeighborOrderNode);

    ComponentRegistry::Register<PathFindingSystem>("PathFindingSystem")
        .Custom<TextAssetPtr>("_MappingData", ParseMappingData,
                              [](PathFindingSystem& g, const TextAssetPtr& data) { g.SetMappingData(data); })
        .Field("_PreviousMapping", &PathFindingSystem::_PreviousMapping)
        .Field("_ExtractFile", &PathFindingSystem::_ExtractFile)
        .Field("_MapOnEditor", &PathFindingSystem::_MapOnEditor);
}

}  // namespace paw::game
