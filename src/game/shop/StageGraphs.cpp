// Opening a stage template for its walkways.
#include "game/shop/StageGraphs.h"

#include <nlohmann/json.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Content.h"
#include "engine/core/Templates.h"
#include "game/navigation/PathFindingSystem.h"
#include "game/shop/StageController.h"
#include "game/shop/StageManager.h"

namespace paw::game {

namespace {

// Blocks the caller, running headless frames until the routine ends. The guard caps the loop at a
// million frames, so it also returns when a routine never ends.
void RunUntilDone(FrameLoop& loop, const RoutineHandle& handle) {
    // Building a graph waits a frame per ten points; mapping one spreads over frames by budget.
    for (int guard = 0; handle.Running() && guard < 1'000'000; ++guard) loop.RunFrame(FrameLoop::kHeadlessFrame);
}

// The common controller or a variant of it.
bool IsStageController(const std::string& type) {
    // Comparing names would miss derived controllers, so an instance is made from the registry and
    // cast to the base type. The probe lives only for this call, and an unregistered type answers
    // no.
    auto registered = ComponentRegistry::Find(type);
    if (!registered) return false;
    std::unique_ptr<Component> probe = registered->create();
    return dynamic_cast<StageController*>(probe.get()) != nullptr;
}

// Route tables out, controllers asleep; the names of the tables are kept.
void Prepare(nlohmann::json& object, std::vector<StageGraph>& graphs, bool isRoot) {
    if (auto comps = object.find("components"); comps != object.end() && comps->is_array()) {
        for (auto& c : *comps) {
            const std::string type = c.value("type", "");
            if (type == "PathFindingSystem") {
                StageGraph g;
                g.name = object.value("name", "");
                // The name has to be copied out before the field is nulled below. A missing or
                // non-string field leaves it empty.
                if (auto t = c.find("_MappingData"); t != c.end() && t->is_string()) g.table = t->get<std::string>();
                graphs.push_back(std::move(g));
                c["_MappingData"] = nullptr;
                c["_PreviousMapping"] = false;
            } else if (isRoot && IsStageController(type)) {
                c["enabled"] = false;
            }
        }
    }
    // Children pass isRoot as false, so only a controller on the template's root is disabled.
    // Graphs are collected parent first, in template order.
    if (auto kids = object.find("children"); kids != object.end() && kids->is_array())
        for (auto& child : *kids) Prepare(child, graphs, false);
}

}  // namespace

PathFindingSystem* StageGraphs::Find(const std::string& name) const {
    for (const auto& g : graphs)
        if (g.name == name) return g.graph.Get();
    return nullptr;
}

// Every failure returns early with error set and root still null, so the result tests false. The
// JSON is edited before it becomes a template, because the components must be made without their
// route tables.
StageGraphs StageGraphs::Open(int stageId, FrameLoop& loop) {
    StageGraphs out;
    const std::string path = StageManager::StageTemplate(stageId) + ".json";
    auto text = Content::ReadText(path);
    if (!text) {
        out.error = "no " + path + " in the content folder";
        return out;
    }
    // With exceptions turned off, a syntax error comes back as a discarded value instead of a
    // throw.
    nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
    if (json.is_discarded()) {
        out.error = path + " is not JSON";
        return out;
    }
    std::vector<StageGraph> graphs;
    Prepare(json, graphs, true);
    auto tmpl = Templates::FromJson(json.dump(), path);
    if (!tmpl) {
        out.error = tmpl.error;
        return out;
    }
    SceneObject* root = Instantiate(*tmpl);
    if (!root) {
        out.error = path + " did not instantiate";
        return out;
    }
    out.root = root;
    out.controller = root->GetComponent<StageController>();
    // Graph objects are named uniquely in a stage; look each one up among the components.
    for (PathFindingSystem* system : root->GetComponentsInChildren<PathFindingSystem>(true))
        for (auto& g : graphs)
            if (!g.graph && g.name == system->object().name()) g.graph = system;
    // Each graph's points are finished before the next graph begins, and only then is the entry
    // copied into the result. An entry that matched no component is dropped.
    for (auto& g : graphs) {
        if (!g.graph) continue;
        RunUntilDone(loop, g.graph->StartRoutine(g.graph->AddChildNode()));
        out.graphs.push_back(g);
    }
    return out;
}

// Needs the point lists that Open has built; the graphs are mapped one after another.
void StageGraphs::ComputeRoutes(FrameLoop& loop) {
    for (auto& g : graphs)
        if (g.graph) RunUntilDone(loop, g.graph->StartRoutine(g.graph->DoMapping()));
}

}  // namespace paw::game
