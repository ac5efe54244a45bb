// SkeletonAnimation: plays the named animations of a skeleton on a few tracks, with completion and
// event callbacks, skins and a setup pose; SkeletonRenderer draws its layers in that pose.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/render/Renderer2D.h"

namespace paw {

struct SkeletonData;
struct SkeletonLayer;
struct SkeletonEvent;
using SkeletonDataPtr = std::shared_ptr<const SkeletonData>;
class SkeletonRenderer;

/// One layer as the current pose places it, in the skeleton's own space (before mirroring and the
/// object's transform), about the skeleton's origin.
struct SkeletonLayerPose {
    const SkeletonLayer* layer = nullptr;
    const std::string* sprite = nullptr;  // never null; empty: the layer's shape
    Color color;                          // layer × skin, before the renderer's colour
    Vec2 position;
    Vec2 scale{1.0f, 1.0f};
    float rotation = 0.0f;  // degrees, counter-clockwise
};

/// Time advances in OnFrame by the frame's scaled time × timeScale. An animation set during a
/// frame starts advancing in the next one, so when its callbacks run does not depend on which
/// behaviour happened to run first. Callbacks may set, clear or replace animations (even the one
/// that is calling); the track then stops advancing for the rest of that frame.
class SkeletonAnimation final : public Behaviour {
public:
    static constexpr int kTrackCount = 4;
    using CompleteListener = std::function<void(int track, const std::string& animation)>;
    using EventListener = std::function<void(int track, const std::string& animation, const std::string& event)>;

    /// Speed of every track; 0 freezes them (negative counts as 0).
    float timeScale = 1.0f;
    /// Turned half a turn about the vertical axis: drawn mirrored left to right about the origin.
    bool mirrored = false;

    /// Replaces the skeleton: tracks cleared, setup pose, the data's skin, and its start animation
    /// (if any) on track 0. Null leaves nothing to play or draw.
    void SetData(SkeletonDataPtr data);
    const SkeletonData* data() const { return data_.get(); }
    const SkeletonDataPtr& dataPtr() const { return data_; }
    bool HasAnimation(const std::string& name) const;

    /// Plays `name` on `track` from its start, replacing what played there. `onComplete` runs
    /// each time it completes a cycle (every loop when looping, once otherwise). False, with
    /// nothing changed, for an unknown name or track.
    bool SetAnimation(int track, const std::string& name, bool loop, std::function<void()> onComplete = {});
    /// As above with the animation's own loop setting.
    bool SetAnimation(int track, const std::string& name);
    /// Stops the track where it is: the layers keep the pose it last gave them.
    void ClearTrack(int track);
    void ClearTracks();
    /// Layers back to their setup placement and sprites (the skin stays). Tracks still playing
    /// pose them again as they advance.
    void SetToSetupPose();

    /// False (nothing changed) when the skeleton has no such skin; "" takes the skin off.
    bool SetSkin(const std::string& name);
    const std::string& skin() const { return skin_; }

    /// Name of the animation on the track ("" when none). A non-looping one stays there, holding
    /// its last pose, after it completes.
    const std::string& CurrentAnimation(int track = 0) const;
    /// Seconds into the current cycle.
    float TrackTime(int track = 0) const;
    bool IsLooping(int track = 0) const;
    /// A non-looping animation that reached its end.
    bool IsComplete(int track = 0) const;

    /// Listeners for every track; they run after the track's own completion callback.
    int AddCompleteListener(CompleteListener listener);
    /// Runs when playback passes an event's time, on every loop.
    int AddEventListener(EventListener listener);
    void RemoveListener(int id);

    /// Advances every track by `seconds` × timeScale, firing events and completions on the way.
    /// OnFrame calls this; tools and benchmarks may call it directly.
    void Advance(float seconds);

    /// The layers back to front in the current pose.
    std::vector<SkeletonLayerPose> Pose() const;

    /// The renderer on this object that draws the skeleton, added if there is none yet.
    SkeletonRenderer& renderer();

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    struct Track {
        int clip = -1;      // index into the data's animations; -1: empty
        double time = 0.0;  // seconds into the current cycle
        // Once begun, an advance that ends before this time passes no event and does not end the
        // cycle, so it only moves the time; below zero: not worked out (the full advance runs).
        double quietUntil = -1.0;
        // The clip's length and its events (null: none), kept here so that a frame's advance reads
        // only the track (the data stays as it was until the track is set or cleared again).
        double duration = 0.0;
        const std::vector<SkeletonEvent>* events = nullptr;
        bool loop = false;
        bool complete = false;
        bool begun = false;     // events at the cycle's time 0 already fired
        uint64_t serial = 0;    // changes whenever the track is set or cleared
        uint64_t frameSet = 0;  // Time::frameCount when it was set
        std::function<void()> onComplete;
    };
    struct Posed {
        int clip = -1;
        float time = 0.0f;
    };
    struct Listener {
        int id;
        CompleteListener complete;
        EventListener event;
    };

    void AdvanceTracks(double seconds, bool skipNew);
    /// False once a callback changed the track.
    bool AdvanceTrack(int index, double seconds);
    bool FireEvents(int index, uint64_t serial, double after, double upTo);
    /// The time up to which the track, begun at its current time, stays quiet.
    static double QuietUntil(const Track& t);
    bool FireComplete(int index, uint64_t serial);
    void PoseFromTracks();

    SkeletonDataPtr data_;
    std::string skin_;
    std::array<Track, kTrackCount> tracks_{};
    std::array<Posed, kTrackCount> posed_{};
    int usedTracks_ = 0;  // tracks above this one are empty
    std::vector<Listener> listeners_;
    int nextListener_ = 1;
    uint64_t nextSerial_ = 1;
};

/// Draws the first SkeletonAnimation of its object: one sprite or shape per layer, with the
/// renderer's colour, sorting layer and order (so Fade tweens and drawing order reach it).
class SkeletonRenderer final : public Renderer2D {
public:
    void Emit(const RenderContext& ctx) const override;
};

}  // namespace paw
