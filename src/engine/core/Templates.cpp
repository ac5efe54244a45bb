// Reading templates from JSON (structure first, then fields, so references can point anywhere in
// the tree), the cache and builders, and Instantiate.
#include "engine/core/Templates.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Content.h"
#include "engine/core/JsonErrors.h"
#include "engine/core/JsonNesting.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TemplateError.h"

namespace paw {

using detail::kNone;
using nlohmann::json;

// One object of a loaded template, kept free of JSON so that Build can run any number of times.
// Objects link to each other by index into nodes_ rather than by pointer, because that vector
// reallocates while the tree is still being read.
struct Template::Node {
    struct Part {
        std::shared_ptr<const ComponentType> type;
        // Each setter holds an already parsed value and writes it into a fresh component during
        // Build.
        std::vector<FieldSetter> setters;  // in the type's field order
    };
    std::string name;
    std::string tag;
    bool active = true;
    Vec2 position{};
    Vec2 scale{1.0f, 1.0f};
    float rotation = 0.0f;
    // Stays kNone for the root only; for any other object it is smaller than the object's own
    // index.
    size_t parent = kNone;
    // Indices in file order, which FindObject searches; Build follows `parent` instead.
    std::vector<size_t> children;
    std::vector<Part> components;
};

namespace {

std::string PointerToken(const std::string& key) { return JsonPointerToken(key); }

// Keeps error lines short: a dump of up to 40 characters is shown whole, a longer one as its first
// 37 plus "...", which makes 40 again.
std::string Shorten(const json& v) {
    std::string text = v.dump();
    return text.size() > 40 ? text.substr(0, 37) + "..." : text;
}

/// Edits (insert, delete, replace, swap neighbours) from a to b.
size_t EditDistance(const std::string& a, const std::string& b) {
    // d[i][j] is the cost of turning the first i characters of a into the first j of b. Row and
    // column 0 are pure inserts or deletes, and each further cell builds on cells already filled,
    // so the answer ends up in the last one.
    std::vector<std::vector<size_t>> d(a.size() + 1, std::vector<size_t>(b.size() + 1));
    for (size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
    for (size_t j = 0; j <= b.size(); ++j) d[0][j] = j;
    for (size_t i = 1; i <= a.size(); ++i) {
        for (size_t j = 1; j <= b.size(); ++j) {
            size_t cost = a[i - 1] == b[j - 1] ? 0 : 1;
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + cost});
            // A swap of neighbours counts as one edit, not two. For "tga" and "tag" at i = j = 3,
            // the last two characters match crosswise, so the cell becomes d[1][1] + 1 = 1.
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    }
    return d[a.size()][b.size()];
}

/// " (did you mean "x"?)" for a close candidate, else nothing: most unknown names are typos.
std::string Suggestion(const std::string& word, const std::vector<std::string>& candidates) {
    const std::string* best = nullptr;
    // Starting at 3 with a strict comparison accepts at most two edits, and the earliest candidate
    // wins a tie.
    size_t bestDistance = 3;
    for (auto& c : candidates) {
        size_t dist = EditDistance(word, c);
        // The distance must also be below the word's length, or a very short word would match
        // something unrelated: "ab" is 2 edits from "tag", and 2 < 2 fails, so nothing is
        // suggested.
        if (dist < bestDistance && dist < word.size()) {
            best = &c;
            bestDistance = dist;
        }
    }
    return best ? " (did you mean \"" + *best + "\"?)" : "";
}

// Gives both spellings of a path one cache key: "Prefabs/Coin.json" and "Prefabs/Coin" both become
// "Prefabs/Coin". A path that is nothing but the suffix is left as it is.
std::string KeyOf(const std::string& path) {
    constexpr std::string_view suffix = ".json";
    if (path.size() > suffix.size() && path.compare(path.size() - suffix.size(), suffix.size(), suffix) == 0)
        return path.substr(0, path.size() - suffix.size());
    return path;
}

/// The last part of a path, without ".json": what a root without a "name" is called.
std::string RootNameOf(const std::string& path) {
    std::string key = KeyOf(path);
    size_t slash = key.rfind('/');
    return slash == std::string::npos ? key : key.substr(slash + 1);
}

// State shared by all loads. Both maps are keyed by KeyOf, so every lookup, insert and erase has
// to go through it first. Failed results are stored in `loaded` as well.
struct Cache {
    std::map<std::string, TemplateLoadResult> loaded;
    std::map<std::string, TemplatePtr> builders;
    /// Files being read right now, outermost first; a template field naming one is a cycle.
    std::vector<std::string> loading;
};

// A function-local static is built on first use, so a builder can be registered even while other
// globals are still being initialised.
Cache& TheCache() {
    static Cache cache;
    return cache;
}

// Declared early because loading is recursive: Parse reads fields, a template field calls
// FieldScope::LoadTemplate, and that comes back to LoadUnlogged and Parse.
TemplateLoadResult Parse(const std::string& text, const std::string& file, const std::string& rootName);
TemplateLoadResult LoadUnlogged(const std::string& path);

}  // namespace

namespace detail {

// Reads one document in two passes. ReadNode lays out all objects and component types, then
// ReadFields parses the field values; a reference is checked by FindObject and Parts, which need
// the finished layout. An instance serves a single Run.
class TemplateLoad {
public:
    // Template's constructor is private, which rules out make_shared. It is given file_, since the
    // parameter `file` has already been moved from by then.
    TemplateLoad(std::string file, std::string rootName)
        : file_(std::move(file)), rootName_(std::move(rootName)), tmpl_(new Template(file_)) {}

    // The parsed document lives only in this call, and componentJson_ points into it, so both
    // passes must finish before it returns. Any fault leaves as an exception, which Parse turns
    // into a result.
    std::shared_ptr<Template> Run(const std::string& text) {
        json doc;
        try {
            // The reader walks the tree recursively: a depth limit, checked while parsing, keeps a
            // file nested thousands deep from running it out of stack.
            // A quick count of the brackets lets every file within the limit take the plain (and
            // much faster) parse; one past it is parsed with the check, which reports whichever
            // fault comes first.
            if (JsonNestingDepth(text) <= Templates::kMaxDepth) {
                doc = json::parse(text);
            } else {
                doc = json::parse(text, [](int depth, json::parse_event_t event, json&) {
                    // `depth` counts the arrays and objects around the one starting.
                    bool opens =
                        event == json::parse_event_t::object_start || event == json::parse_event_t::array_start;
                    // With a limit of 128, the 128th nested opening arrives with depth 127 and
                    // passes, while the 129th arrives with 128 and throws.
                    if (opens && depth >= static_cast<int>(Templates::kMaxDepth))
                        throw TemplateError("",
                                            "nested deeper than " + std::to_string(Templates::kMaxDepth) + " levels");
                    // Returning false would make the parser silently drop the value.
                    return true;
                });
            }
        } catch (const json::parse_error& e) {
            // Drop nlohmann's "[json.exception.parse_error.101] " prefix; keep line and column.
            std::string what = e.what();
            size_t close = what.find("] ");
            throw TemplateError("", close == std::string::npos ? what : what.substr(close + 2));
        }
        ReadNode(doc, "", kNone);
        ReadFields();
        return tmpl_;
    }

    /// Index of the object at a path of names from the root, or kNone.
    size_t FindObject(const std::string& path) const {
        // Starts at the root. Empty parts and "." stay where they are, so "", "." and
        // "Counter//Slot1" all resolve normally. There is no step upwards: ".." is looked up as a
        // child name, which ReadNode forbids, so it yields kNone.
        size_t at = 0;
        size_t start = 0;
        while (start <= path.size()) {
            size_t slash = path.find('/', start);
            std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
            if (!part.empty() && part != ".") {
                size_t next = kNone;
                for (size_t child : tmpl_->nodes_[at].children)
                    if (tmpl_->nodes_[child].name == part) {
                        // Siblings may share a name; the first in file order is taken.
                        next = child;
                        break;
                    }
                if (next == kNone) return kNone;
                at = next;
            }
            if (slash == std::string::npos) break;
            start = slash + 1;
        }
        return at;
    }

    const std::vector<Template::Node::Part>& Parts(size_t object) const { return tmpl_->nodes_[object].components; }

private:
    // Adds the object and its whole subtree and returns its index. The slot is taken before any
    // child is read, which gives depth-first numbering: a root with children A and B, where A has
    // a child C, becomes root 0, A 1, C 2, B 3. Build relies on parents coming first.
    size_t ReadNode(const json& j, const std::string& pointer, size_t parent) {
        static const std::vector<std::string> kKeys = {"name",  "active",   "tag",        "position",
                                                       "scale", "rotation", "components", "children"};
        FieldScope s(*this, pointer);
        if (!j.is_object()) s.Expected("an object", j);
        for (auto& [key, value] : j.items())
            if (std::find(kKeys.begin(), kKeys.end(), key) == kKeys.end())
                s[key].Fail("unknown key \"" + key + "\"" + Suggestion(key, kKeys));

        size_t index = tmpl_->nodes_.size();
        // nodes_, componentJson_ and pointers_ grow together, so one index addresses the same
        // object in all three.
        tmpl_->nodes_.emplace_back();
        componentJson_.emplace_back();
        pointers_.push_back(pointer);
        // Fill a local node: reading children grows nodes_ and would move it.
        Template::Node node;
        node.parent = parent;
        if (auto it = j.find("name"); it != j.end()) {
            Read(*it, s["name"], node.name);
            if (node.name.empty() || node.name == "." || node.name == ".." || node.name.find('/') != std::string::npos)
                s["name"].Fail(
                    "a name must be non-empty, not \".\" or \"..\", and without '/' (paths are made of names)");
        } else if (parent != kNone) {
            s.Fail("a child needs a \"name\"");
        } else {
            node.name = rootName_;
        }
        // Absent keys leave the defaults of Node in place, so an object with only a name is
        // active, at the origin, unrotated and at scale 1.
        if (auto it = j.find("active"); it != j.end()) Read(*it, s["active"], node.active);
        if (auto it = j.find("tag"); it != j.end()) Read(*it, s["tag"], node.tag);
        if (auto it = j.find("position"); it != j.end()) Read(*it, s["position"], node.position);
        if (auto it = j.find("scale"); it != j.end()) Read(*it, s["scale"], node.scale);
        if (auto it = j.find("rotation"); it != j.end()) ReadFloating(*it, s["rotation"], node.rotation);

        if (auto it = j.find("components"); it != j.end()) {
            FieldScope list = s["components"];
            if (!it->is_array()) list.Expected("a list of components", *it);
            for (size_t i = 0; i < it->size(); ++i) {
                const json& c = (*it)[i];
                if (!c.is_object()) list[i].Expected("a component object", c);
                auto type = c.find("type");
                if (type == c.end()) list[i].Fail("a component needs a \"type\"");
                std::string typeName;
                Read(*type, list[i]["type"], typeName);
                auto found = ComponentRegistry::Find(typeName);
                if (!found)
                    list[i]["type"].Fail("unknown component type \"" + typeName + "\"" +
                                         Suggestion(typeName, ComponentRegistry::TypeNames()));
                // The setters stay empty until ReadFields, because a field may refer to an object
                // further down the file that has no index yet.
                node.components.push_back({std::move(found), {}});
                // Pushed in step with node.components, so entry c here is the JSON of component c.
                // The address stays valid because the document is not modified after parsing.
                componentJson_[index].push_back(&c);
            }
        }
        if (auto it = j.find("children"); it != j.end()) {
            FieldScope list = s["children"];
            if (!it->is_array()) list.Expected("a list of objects", *it);
            // The recursion is bounded by the nesting limit checked in Run. The scope's pointer is
            // passed down, so a grandchild reports errors under a path such as
            // "/children/0/children/2".
            for (size_t i = 0; i < it->size(); ++i)
                node.children.push_back(ReadNode((*it)[i], list[i].pointer(), index));
        }
        // Until this assignment the slot holds a blank node without children, so paths can be
        // resolved only after the outermost ReadNode has returned.
        tmpl_->nodes_[index] = std::move(node);
        return index;
    }

    // Second pass: turns each component's keys into setters. Bad values and broken references are
    // thereby reported at load time, not when the template is built.
    void ReadFields() {
        for (size_t n = 0; n < tmpl_->nodes_.size(); ++n) {
            auto& parts = tmpl_->nodes_[n].components;
            for (size_t c = 0; c < parts.size(); ++c) {
                const ComponentType& type = *parts[c].type;
                FieldScope s(*this, pointers_[n] + "/components/" + std::to_string(c));
                std::vector<std::pair<size_t, FieldSetter>> setters;
                for (auto& [key, value] : componentJson_[n][c]->items()) {
                    // ReadNode has already used this key to pick the component type; it is not a
                    // field.
                    if (key == "type") continue;
                    size_t field = type.FieldIndex(key);
                    if (field == kNone) {
                        std::vector<std::string> names;
                        for (auto& f : type.fields) names.push_back(f.name);
                        s[key].Fail(type.name + " has no field \"" + key + "\"" + Suggestion(key, names));
                    }
                    // The setter outlives both the document and this loader, so it must own what
                    // it needs and keep no reference to `value` or to the scope.
                    setters.emplace_back(field, type.fields[field].read(value, s[key]));
                }
                // Setters run in the order the type declares its fields, whatever order the JSON
                // yields. If "speed" is field 0 and "range" field 1, iteration gives range then
                // speed, and sorting by index puts speed first.
                std::sort(setters.begin(), setters.end(), [](auto& a, auto& b) { return a.first < b.first; });
                for (auto& [field, setter] : setters) parts[c].setters.push_back(std::move(setter));
            }
        }
    }

    std::string file_;
    std::string rootName_;
    std::shared_ptr<Template> tmpl_;
    std::vector<std::vector<const json*>> componentJson_;  // per object, into the parsed document
    std::vector<std::string> pointers_;                    // per object
};

// Scopes are never changed in place: each step returns a longer one, so "/components" indexed with
// 1 gives "/components/1".
FieldScope FieldScope::operator[](size_t index) const { return {*load_, pointer_ + "/" + std::to_string(index)}; }

// The key is escaped because a raw '/' inside it would read as another step of the JSON pointer.
FieldScope FieldScope::operator[](const std::string& key) const { return {*load_, pointer_ + "/" + PointerToken(key)}; }

// Never returns. Callers depend on that: they go on to use the checked value without an else
// branch, and ResolveComponent ends in a call to it instead of a return.
void FieldScope::Fail(const std::string& message) const { throw TemplateError(pointer_, message); }

void FieldScope::Expected(const std::string& what, const json& got) const {
    Fail("expected " + what + ", got " + Shorten(got));
}

namespace {
// `component` is optional so that a key left out differs from one that was given, even as an empty
// string.
struct ParsedRef {
    std::string path;
    std::optional<std::string> component;
    size_t object = kNone;
};

// Reads the reference forms shared by object and component fields. On return `object` is a valid
// index, since every failure throws.
ParsedRef ReadRef(const json& v, const FieldScope& s, const TemplateLoad& load, bool allowComponent) {
    if (!v.is_object() || !v.contains("ref"))
        s.Expected(allowComponent ? R"({"ref": "path"} or {"ref": "path", "component": "Type"})" : R"({"ref": "path"})",
                   v);
    ParsedRef out;
    for (auto& [key, value] : v.items()) {
        if (key == "ref") {
            Read(value, s["ref"], out.path);
        } else if (key == "component" && allowComponent) {
            Read(value, s["component"], out.component.emplace());
        } else if (key == "component") {
            s[key].Fail("a reference to an object takes no \"component\"");
        } else {
            s[key].Fail("unknown key \"" + key + "\" in a reference");
        }
    }
    // Paths start at the template's root, not at the object that holds the field, so an empty path
    // means the root itself.
    out.object = load.FindObject(out.path);
    if (out.object == kNone) s.Fail("no object at path \"" + out.path + "\"");
    return out;
}
}  // namespace

// JSON null is a legal "no target". Otherwise kNone in the component slot says the object itself
// is meant.
RefTarget FieldScope::ResolveObject(const json& value) const {
    if (value.is_null()) return {};
    return {ReadRef(value, *this, *load_, false).object, kNone};
}

// Without "component" the first component that is a T is chosen; with it, the first whose type
// name matches exactly. For parts Mover, Timer and a wanted Timer, index 0 fails the test and the
// result is {object, 1}. Build attaches components in the same order, so the pair also locates the
// new instance.
RefTarget FieldScope::ResolveComponent(const json& value, const std::string& wantedType,
                                       bool (*isA)(const Component&)) const {
    if (value.is_null()) return {};
    ParsedRef ref = ReadRef(value, *this, *load_, true);
    const auto& parts = load_->Parts(ref.object);
    // Whether a type is a T is only known from an instance; a throwaway one is cheap and runs no hooks.
    auto matches = [&](size_t c) { return isA(*parts[c].type->create()); };
    for (size_t c = 0; c < parts.size(); ++c) {
        if (ref.component) {
            if (parts[c].type->name != *ref.component) continue;
            // The first component of the requested type settles it: if it is not a T, the load
            // fails without trying later ones.
            if (!matches(c)) Fail("the " + *ref.component + " at path \"" + ref.path + "\" is not a " + wantedType);
            return {ref.object, c};
        }
        if (matches(c)) return {ref.object, c};
    }
    Fail("no " + (ref.component ? *ref.component : wantedType) + " on the object at path \"" + ref.path + "\"");
}

TemplatePtr FieldScope::LoadTemplate(const json& value) const {
    if (value.is_null()) return nullptr;
    if (!value.is_string()) Expected("a template path", value);
    const std::string& path = value.get_ref<const std::string&>();
    // Uses the unlogged load so that a fault in a nested template is logged once, by the outermost
    // caller, with the inner error embedded in the outer one.
    TemplateLoadResult result = LoadUnlogged(path);
    if (!result) Fail("cannot load template \"" + path + "\": " + result.error);
    return result.ptr;
}

}  // namespace detail

namespace {

// The boundary where exceptions become results. TemplateError has to be caught first because it
// derives from std::exception, and only it carries a pointer to put between the file name and the
// message. A half-read template is dropped along with the loader.
TemplateLoadResult Parse(const std::string& text, const std::string& file, const std::string& rootName) {
    try {
        detail::TemplateLoad load(file, rootName);
        return {load.Run(text), ""};
    } catch (const TemplateError& e) {
        return {nullptr, file + ": " + (e.pointer().empty() ? "" : e.pointer() + ": ") + e.what()};
    } catch (const std::exception& e) {
        return {nullptr, file + ": " + e.what()};
    }
}

// Looks for a registered builder, then a cached result, then the file. A builder therefore hides a
// file of the same key, even one loaded earlier.
TemplateLoadResult LoadUnlogged(const std::string& path) {
    Cache& cache = TheCache();
    std::string key = KeyOf(path);
    if (auto it = cache.builders.find(key); it != cache.builders.end()) return {it->second, ""};
    // Failures are returned from here too, so a file that has been corrected or added is not
    // noticed until ClearCache.
    if (auto it = cache.loaded.find(key); it != cache.loaded.end()) return it->second;

    std::string file = key + ".json";
    if (!Content::IsSafeRelativePath(file)) return {nullptr, "\"" + path + "\": not a path inside the content folder"};
    // If A has a field naming B and B names A, `loading` is [A, B] when A is asked for again, and
    // the error shows "A -> B -> A". Using one template twice is no cycle, because it has left the
    // list by then and comes from the cache.
    if (std::find(cache.loading.begin(), cache.loading.end(), key) != cache.loading.end()) {
        // Not cached: the outer load of this file records its own result.
        std::string chain;
        for (auto& k : cache.loading) chain += k + " -> ";
        return {nullptr, file + ": templates refer to each other in a cycle (" + chain + key + ")"};
    }
    TemplateLoadResult result;
    if (auto text = Content::ReadText(file)) {
        // Must be on the list before parsing, since nested loads happen inside Parse. Parse
        // catches standard exceptions and returns them as errors, so the pop below is reached
        // after a failed load as well.
        cache.loading.push_back(key);
        result = Parse(*text, file, RootNameOf(key));
        cache.loading.pop_back();
    } else {
        result.error = file + ": not found in the content folder";
    }
    cache.loaded[key] = result;
    return result;
}

}  // namespace

Template::Template(std::string path) : path_(std::move(path)) {}
// Defined here because destroying the vector of Node needs the complete type, which the header
// only declares.
Template::~Template() = default;

size_t Template::ObjectCount() const { return nodes_.size(); }

// Works in two passes, like loading: first all objects and components, then the fields. The root
// belongs to no scene, so the whole tree stays detached until the caller places it.
std::unique_ptr<SceneObject> Template::Build() const {
    if (builder_) return builder_();
    detail::BuildContext ctx;
    ctx.objects.resize(nodes_.size());
    ctx.components.resize(nodes_.size());
    std::unique_ptr<SceneObject> root;
    // Depth first, so a parent is always made before its children, and siblings keep their order.
    for (size_t i = 0; i < nodes_.size(); ++i) {
        const Node& node = nodes_[i];
        SceneObject* o = nullptr;
        if (i == 0) {
            root = std::make_unique<SceneObject>(node.name);
            o = root.get();
        } else {
            // The parent's index is lower than i, so its entry in ctx.objects is already set.
            o = ctx.objects[node.parent]->CreateChild(node.name);
        }
        o->SetTag(node.tag);
        o->transform().SetLocalPosition(node.position);
        o->transform().SetLocalScale(node.scale);
        o->transform().SetLocalRotation(node.rotation);
        o->SetActive(node.active);
        ctx.objects[i] = o;
        // Keeps ctx.components[i][c] matched to component c of the node, which the setters below
        // and resolved references rely on. These are plain pointers; the tree owns the components.
        for (auto& part : node.components) ctx.components[i].push_back(o->AttachComponent(part.type->create()));
    }
    // Fields last: a reference may point at any object of the tree.
    for (size_t i = 0; i < nodes_.size(); ++i)
        for (size_t c = 0; c < nodes_[i].components.size(); ++c)
            for (auto& setter : nodes_[i].components[c].setters) setter(*ctx.components[i][c], ctx);
    return root;
}

TemplateLoadResult Templates::Load(const std::string& path) {
    TemplateLoadResult result = LoadUnlogged(path);
    if (!result) Log::Error(result.error);
    return result;
}

// The text goes straight to Parse, so its name is neither cached nor entered in the cycle list.
// Templates named by its fields still go through the cache.
TemplateLoadResult Templates::FromJson(const std::string& text, const std::string& nameForErrors) {
    TemplateLoadResult result = Parse(text, nameForErrors, RootNameOf(nameForErrors));
    if (!result) Log::Error(result.error);
    return result;
}

// An empty builder removes the registration, so a stored one can always be called and IsBuilder
// holds for it.
void Templates::RegisterBuilder(const std::string& path, Template::Builder builder) {
    std::string key = KeyOf(path);
    if (!builder) {
        RemoveBuilder(key);
        return;
    }
    auto tmpl = std::shared_ptr<Template>(new Template(key));
    tmpl->builder_ = std::move(builder);
    // Code still holding the earlier template keeps a working copy through its shared pointer;
    // only new lookups see this one.
    TheCache().builders[key] = std::move(tmpl);
}

void Templates::RemoveBuilder(const std::string& path) { TheCache().builders.erase(KeyOf(path)); }

// Leaves `loading` alone, since it tracks reads in progress rather than results.
void Templates::ClearCache() { TheCache().loaded.clear(); }

// Settles the target scene before building, so a mismatch costs no work and leaves nothing half
// added.
SceneObject* Instantiate(const Template& tmpl, SceneObject* parent, Scene* scene) {
    auto fail = [&](const std::string& why) -> SceneObject* {
        Log::Error("Instantiate \"" + tmpl.path() + "\": " + why);
        return nullptr;
    };
    Scene* target = nullptr;
    if (parent) {
        // A detached parent has a null scene, so naming a scene together with such a parent fails
        // here as well.
        if (scene && parent->scene() != scene) return fail("the parent '" + parent->name() + "' is not in that scene");
        target = parent->scene();
    } else {
        target = scene ? scene : Scene::Current();
        if (!target) return fail("there is no scene to put it in");
    }
    std::unique_ptr<SceneObject> tree = tmpl.Build();
    if (!tree) return fail("its builder made no object");
    // `target` can be null only when the parent is detached; the new tree then joins it outside
    // any scene.
    if (!target) return parent->AddChild(std::move(tree));
    return target->Adopt(std::move(tree), parent);
}

// Logs the load error itself, because LoadUnlogged does not. The local result holds a share of the
// template, so it stays alive during the call below even if a builder or hook clears the cache.
SceneObject* Instantiate(const std::string& path, SceneObject* parent, Scene* scene) {
    TemplateLoadResult result = LoadUnlogged(path);
    if (!result) {
        Log::Error(result.error);
        return nullptr;
    }
    return Instantiate(*result, parent, scene);
}

}  // namespace paw
