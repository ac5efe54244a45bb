// The main-thread dispatcher.
#include "game/core/timers/AsyncDispatcher.h"

#include <atomic>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace paw::game {

namespace {
/// Whether the queue may hold actions: the frame looks at this before taking the lock.
std::atomic<bool> g_queued{false};
}  // namespace

std::mutex& AsyncDispatcher::QueueMutex() {
    static std::mutex m;
    return m;
}

std::vector<std::function<void()>>& AsyncDispatcher::Queue() {
    static std::vector<std::function<void()>> queue;
    return queue;
}

Ref<AsyncDispatcher>& AsyncDispatcher::Known() {
    static Ref<AsyncDispatcher> instance;
    return instance;
}

std::thread::id& AsyncDispatcher::MainThread() {
    static std::thread::id id = std::this_thread::get_id();
    return id;
}

bool& AsyncDispatcher::Destroyed() {
    static bool destroyed = false;
    return destroyed;
}

bool AsyncDispatcher::isDestroyed() { return Destroyed(); }

AsyncDispatcher* AsyncDispatcher::CreateInstance(SceneObject& host) {
    if (AsyncDispatcher* known = Known().Get()) return known;
    return host.AddComponent<AsyncDispatcher>();
}

AsyncDispatcher* AsyncDispatcher::Instance() {
    if (AsyncDispatcher* known = Known().Get()) return known;
    Scene* scene = Scene::Current();
    if (!scene) return nullptr;
    return scene->CreateObject("AsyncDispatcher")->AddComponent<AsyncDispatcher>();
}

void AsyncDispatcher::Dispatcher(std::function<void()> action) {
    if (!action) return;
    std::lock_guard lock(QueueMutex());
    Queue().push_back(std::move(action));
    g_queued.store(true, std::memory_order_release);
}

bool AsyncDispatcher::InMainThread() { return std::this_thread::get_id() == MainThread(); }

void AsyncDispatcher::OnCreate() {
    if (Known().Get() && Known().Get() != this) return;
    Known() = this;
    MainThread() = std::this_thread::get_id();
    Destroyed() = false;
}

void AsyncDispatcher::OnFrame() {
    if (Known().Get() != this) return;
    if (!g_queued.load(std::memory_order_acquire)) return;
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(QueueMutex());
        g_queued.store(false, std::memory_order_relaxed);
        if (Queue().empty()) return;
        batch.swap(Queue());
    }
    // Outside the lock: actions may queue more, which wait for the next frame. One failing
    // action is logged and the rest of the batch still runs, so no queued work is lost.
    for (auto& action : batch) {
        try {
            action();
        } catch (const std::exception& e) {
            Log::Error(std::string("A dispatched action failed: ") + e.what());
        }
    }
}

void AsyncDispatcher::OnDestroy() {
    if (Known().Get() == this) {
        Destroyed() = true;
        Known().Reset();
    }
}

}  // namespace paw::game
