// Templates: object trees loaded from JSON under the content folder (or made by registered code),
// checked completely when loaded, and Instantiate, which is how they enter a scene.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace paw {

class Scene;
class SceneObject;
class Template;
using TemplatePtr = std::shared_ptr<const Template>;

namespace detail {
class TemplateLoad;
}

class Template {
public:
    using Builder = std::function<std::unique_ptr<SceneObject>()>;
    ~Template();
    Template(const Template&) = delete;
    Template& operator=(const Template&) = delete;

    /// The path it was loaded under ("Prefabs/Coin"), or the name given to FromJson.
    const std::string& path() const { return path_; }
    /// Made by code registered with Templates::RegisterBuilder rather than read from a file.
    bool IsBuilder() const { return static_cast<bool>(builder_); }
    /// Objects in the tree (a builder's tree is only known once built: 0).
    size_t ObjectCount() const;

    /// A new detached tree: fields set, references wired to the new objects, no behaviour hook
    /// run. Cannot fail for a loaded file; a builder may return null.
    std::unique_ptr<SceneObject> Build() const;

private:
    friend class detail::TemplateLoad;
    friend class Templates;
    struct Node;
    explicit Template(std::string path);

    std::string path_;
    std::vector<Node> nodes_;  // depth first; the root is nodes_[0]
    Builder builder_;
};

/// A template, or why there is none: one line naming the file and, as a JSON pointer, the value
/// at fault ("Prefabs/Coin.json: /components/1/target: no object at path \"Child/Sbu\"").
struct TemplateLoadResult {
    TemplatePtr ptr;
    std::string error;

    explicit operator bool() const { return ptr != nullptr; }
    const Template& operator*() const { return *ptr; }
    const Template* operator->() const { return ptr.get(); }
};

class Templates {
public:
    /// Arrays and objects nest at most this deep in a template file (the content's deepest is 16).
    static constexpr size_t kMaxDepth = 128;

    /// `Load("Prefabs/Coin")` reads content file "Prefabs/Coin.json" (a ".json" suffix may be
    /// given too). Results, failures included, are kept until ClearCache; a path registered with
    /// RegisterBuilder yields its builder. A failure is also logged, once per call.
    static TemplateLoadResult Load(const std::string& path);
    /// Parses a template from text; `nameForErrors` stands for the file in errors. Not cached.
    static TemplateLoadResult FromJson(const std::string& text, const std::string& nameForErrors);

    /// Code that makes the tree for `path` (screens built in code); replaces an earlier one.
    static void RegisterBuilder(const std::string& path, Template::Builder builder);
    static void RemoveBuilder(const std::string& path);
    /// Forgets loaded files (for tests and content reloads); builders stay. Templates still held
    /// elsewhere stay valid.
    static void ClearCache();
};

/// Builds the template detached, then puts the finished tree under `parent` (null: a root), so
/// OnCreate/OnEnable run only on a complete, wired tree. The scene is `scene`, else the parent's,
/// else Scene::Current(). A parent that is itself detached gets the tree with no hooks run.
/// Returns the root, or null (with one logged error) when nothing was added.
SceneObject* Instantiate(const Template& tmpl, SceneObject* parent = nullptr, Scene* scene = nullptr);
/// Loads `path` through Templates::Load first.
SceneObject* Instantiate(const std::string& path, SceneObject* parent = nullptr, Scene* scene = nullptr);

}  // namespace paw
