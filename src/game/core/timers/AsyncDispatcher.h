// AsyncDispatcher: hands actions from other threads (service callbacks) to the main thread,
// where they run once per frame in the order they were queued.
#pragma once

#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace paw::game {

class AsyncDispatcher final : public Behaviour {
public:
    /// Adds the dispatcher to `host` (the game manager's object at boot).
    static AsyncDispatcher* CreateInstance(SceneObject& host);
    /// The dispatcher, made on an object of its own on first use.
    static AsyncDispatcher* Instance();
    /// Queues an action; safe from any thread.
    static void Dispatcher(std::function<void()> action);
    /// Whether the calling thread is the one that created the dispatcher.
    static bool InMainThread();
    static bool isDestroyed();

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    static std::mutex& QueueMutex();
    static std::vector<std::function<void()>>& Queue();
    static Ref<AsyncDispatcher>& Known();
    static std::thread::id& MainThread();
    static bool& Destroyed();
};

}  // namespace paw::game
