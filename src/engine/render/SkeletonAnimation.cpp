// Skeleton playback (tracks, events, completions, skins, pose) and its drawing.
#include "engine/render/SkeletonAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkeletonData.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"

namespace paw {

namespace {
/// Beyond this many loops in one advance (a tiny duration at a huge speed) the rest is skipped
/// without callbacks, so one frame can never spin for long.
constexpr int kMaxCyclesPerAdvance = 1000;

// Plays skeleton clips on a fixed number of tracks and turns them into layer poses for drawing.
// SetAnimation fills a track; each frame AdvanceTracks moves the clocks, fires the events and
// completions passed on the way, and copies the times into posed_, from which Pose builds the
// layers. Callbacks may replace tracks, data or listeners in the middle of an advance. Each track
// therefore carries a serial that changes whenever it is set or cleared, and a running advance
// gives up once its serial no longer matches.
Vec2 Rotate(Vec2 v, float degrees) {
    float r = degrees * kPi / 180.0f;
    float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

Color Tint(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
}  // namespace

void SkeletonAnimation::SetData(SkeletonDataPtr data) {
    data_ = std::move(data);
    // Tracks point at the old data's events and posed_ holds its clip indices, so both are reset
    // before the new data is played or posed.
    ClearTracks();
    SetToSetupPose();
    skin_ = data_ ? data_->skin : std::string();
    if (data_ && !data_->animation.empty()) SetAnimation(0, data_->animation);
}

bool SkeletonAnimation::HasAnimation(const std::string& name) const {
    return data_ && data_->AnimationIndex(name) >= 0;
}

// An unknown name, a bad track or no data returns false and leaves the track as it was. Setting
// the clip already playing restarts it.
bool SkeletonAnimation::SetAnimation(int track, const std::string& name, bool loop, std::function<void()> onComplete) {
    if (!data_ || track < 0 || track >= kTrackCount) return false;
    int clip = data_->AnimationIndex(name);
    if (clip < 0) return false;
    Track& t = tracks_[static_cast<size_t>(track)];
    // The callback being replaced may be the one running now; callers of it hold a copy.
    t = Track{};
    t.clip = clip;
    t.duration = data_->animations[static_cast<size_t>(clip)].duration;
    // Stays null for a clip without events, which lets the event checks return early. The pointer
    // reaches into data_, so it is good only while that data is held.
    if (const auto& events = data_->animations[static_cast<size_t>(clip)].events; !events.empty()) t.events = &events;
    t.loop = loop;
    // A fresh serial tells an advance now running on this track that its animation has been
    // replaced.
    t.serial = nextSerial_++;
    // OnFrame skips a track set during the same frame, so a new animation does not lose its
    // opening to time that passed before it was set.
    t.frameSet = Time::frameCount;
    t.onComplete = std::move(onComplete);
    // Posing at time 0 now makes the first moment visible before any advance.
    posed_[static_cast<size_t>(track)] = {clip, 0.0f};
    usedTracks_ = std::max(usedTracks_, track + 1);
    return true;
}

bool SkeletonAnimation::SetAnimation(int track, const std::string& name) {
    const SkeletonClip* clip = data_ ? data_->FindAnimation(name) : nullptr;
    // Without an explicit flag, the clip's own loop setting decides.
    return clip && SetAnimation(track, name, clip->loop);
}

// The pose is left alone, so the layers hold where they were until SetToSetupPose or another
// animation on the track. Clearing the highest track in use also lowers usedTracks_ past the empty
// ones directly below it.
void SkeletonAnimation::ClearTrack(int track) {
    if (track < 0 || track >= kTrackCount) return;
    Track& t = tracks_[static_cast<size_t>(track)];
    t = Track{};
    t.serial = nextSerial_++;
    while (usedTracks_ > 0 && tracks_[static_cast<size_t>(usedTracks_ - 1)].clip < 0) --usedTracks_;
}

void SkeletonAnimation::ClearTracks() {
    for (int i = 0; i < kTrackCount; ++i) ClearTrack(i);
}

void SkeletonAnimation::SetToSetupPose() { posed_.fill(Posed{}); }

bool SkeletonAnimation::SetSkin(const std::string& name) {
    // An empty name is accepted even without data and means no skin.
    if (!name.empty() && !(data_ && data_->FindSkin(name))) return false;
    skin_ = name;
    return true;
}

const std::string& SkeletonAnimation::CurrentAnimation(int track) const {
    // Static because the result is returned by reference.
    static const std::string none;
    if (!data_ || track < 0 || track >= kTrackCount) return none;
    int clip = tracks_[static_cast<size_t>(track)].clip;
    return clip < 0 ? none : data_->animations[static_cast<size_t>(clip)].name;
}

float SkeletonAnimation::TrackTime(int track) const {
    if (track < 0 || track >= kTrackCount) return 0.0f;
    return static_cast<float>(tracks_[static_cast<size_t>(track)].time);
}

bool SkeletonAnimation::IsLooping(int track) const {
    return track >= 0 && track < kTrackCount && tracks_[static_cast<size_t>(track)].clip >= 0 &&
           tracks_[static_cast<size_t>(track)].loop;
}

bool SkeletonAnimation::IsComplete(int track) const {
    return track >= 0 && track < kTrackCount && tracks_[static_cast<size_t>(track)].complete;
}

int SkeletonAnimation::AddCompleteListener(CompleteListener listener) {
    // Each entry fills one of the two callback slots, and firing picks entries by the slot that is
    // set. Both kinds share one id counter, so RemoveListener serves either.
    listeners_.push_back({nextListener_, std::move(listener), {}});
    return nextListener_++;
}

int SkeletonAnimation::AddEventListener(EventListener listener) {
    listeners_.push_back({nextListener_, {}, std::move(listener)});
    return nextListener_++;
}

void SkeletonAnimation::RemoveListener(int id) {
    std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
}

// Moves every running track, even one set during this frame, unlike OnFrame.
void SkeletonAnimation::Advance(float seconds) { AdvanceTracks(seconds, false); }

void SkeletonAnimation::OnCreate() { renderer(); }

void SkeletonAnimation::OnFrame() { AdvanceTracks(Time::delta, true); }

void SkeletonAnimation::AdvanceTracks(double seconds, bool skipNew) {
    // A negative timeScale counts as 0: playback pauses, never runs backwards, and the pose is
    // still refreshed below.
    double step = seconds * static_cast<double>(std::max(timeScale, 0.0f));
    if (step > 0.0) {
        // Read again each time round: a callback may set a track further up.
        for (int i = 0; i < usedTracks_; ++i) {
            const Track& t = tracks_[static_cast<size_t>(i)];
            if (!data_ || t.clip < 0 || t.complete || (skipNew && t.frameSet == Time::frameCount)) continue;
            // Before quietUntil neither an event nor the end can fall due, so moving the clock is
            // enough. A cycle not yet begun takes the full path because its events at time 0 are
            // still owed.
            if (double to = t.time + step; t.begun && to < t.quietUntil) {
                tracks_[static_cast<size_t>(i)].time = to;  // what the full advance would do here
                continue;
            }
            AdvanceTrack(i, step);
        }
    }
    PoseFromTracks();
}

// Walks the time cycle by cycle. False means a callback replaced or cleared the track, so the rest
// of the time is dropped rather than applied to the new animation.
bool SkeletonAnimation::AdvanceTrack(int index, double seconds) {
    Track& t = tracks_[static_cast<size_t>(index)];
    const uint64_t serial = t.serial;
    // Copied: a callback may replace the data under us (the callers of callbacks keep it alive).
    const double duration = t.duration;
    double remaining = seconds;
    for (int cycles = 0;;) {
        // Before the first advance of a cycle nothing of it has played, not even its time 0.
        double after = t.begun ? t.time : -1.0;
        // In a looping 1 s clip at 0.9, advancing 0.3 gives 1.2: the cycle ends, 0.2 remains, and
        // the next pass stops at 0.2.
        double to = t.time + remaining;
        bool ends = to >= duration - Time::kEpsilon;
        t.begun = true;
        t.time = ends ? duration : to;
        // At the end the window reaches a second past the duration, so events placed on or
        // slightly beyond it still fire before the completion.
        if (!FireEvents(index, serial, after, ends ? duration + 1.0 : to)) return false;
        if (!ends) {
            t.quietUntil = QuietUntil(t);
            return true;
        }
        // The tolerance can end a cycle a hair early, which would leave a tiny negative remainder.
        remaining = std::max(0.0, to - duration);
        if (!t.loop) {
            // Set before the callbacks so that IsComplete is already true inside them. The time
            // stays at the duration, holding the last pose.
            t.complete = true;
            return FireComplete(index, serial);
        }
        // Rewound before the callbacks: a listener reading TrackTime sees 0, and the next pass
        // owes the events at time 0 again.
        t.time = 0.0;
        t.begun = false;
        if (!FireComplete(index, serial)) return false;
        if (++cycles >= kMaxCyclesPerAdvance) {
            t.time = std::fmod(remaining, duration);
            t.begun = true;
            // A negative bound rules out the shortcut, so the next advance takes the full path and
            // works out a new one.
            t.quietUntil = -1.0;
            return true;
        }
    }
}

double SkeletonAnimation::QuietUntil(const Track& t) {
    // The same sums as the full advance, so the two agree to the last bit.
    double until = t.duration - Time::kEpsilon;
    if (t.events)
        for (const SkeletonEvent& e : *t.events)
            if (double at = static_cast<double>(e.time) - Time::kEpsilon; at > t.time) until = std::min(until, at);
    return until;
}

// Fires the events in the window after `after` up to and including `upTo`. Excluding the start
// keeps back-to-back advances from firing one twice; a start of -1 lets in events at time 0.
bool SkeletonAnimation::FireEvents(int index, uint64_t serial, double after, double upTo) {
    const std::vector<SkeletonEvent>* events = tracks_[static_cast<size_t>(index)].events;
    if (!events) return true;
    // An event counts as passed a hair early, like every accumulated time in the engine.
    auto passed = [&](const SkeletonEvent& e) {
        double at = static_cast<double>(e.time) - Time::kEpsilon;
        return at > after && at <= upTo;
    };
    // Leaves before building any lists when nothing is due.
    if (std::none_of(events->begin(), events->end(), passed)) return true;
    SkeletonDataPtr keep = data_;  // a listener may replace the data under us
    const SkeletonClip& clip = keep->animations[static_cast<size_t>(tracks_[static_cast<size_t>(index)].clip)];
    std::vector<const SkeletonEvent*> due;
    for (auto& e : clip.events)
        if (passed(e)) due.push_back(&e);
    // The clip's events need not be stored in time order; those at equal times keep their stored
    // order.
    std::stable_sort(due.begin(), due.end(), [](auto* a, auto* b) { return a->time < b->time; });
    for (const SkeletonEvent* e : due) {
        // Ids are gathered afresh for each event, so a listener added while one is being delivered
        // first hears the next.
        std::vector<int> ids;
        for (auto& l : listeners_)
            if (l.event) ids.push_back(l.id);
        for (int id : ids) {
            auto it = std::find_if(listeners_.begin(), listeners_.end(), [id](auto& l) { return l.id == id; });
            if (it == listeners_.end()) continue;  // removed by an earlier listener
            // Copied because a listener may remove itself, destroying the stored function while it
            // runs.
            EventListener fn = it->event;
            fn(index, clip.name, e->name);
        }
        // Checked once the event has reached its listeners: they all hear this event, but later
        // ones of a replaced animation are dropped.
        if (tracks_[static_cast<size_t>(index)].serial != serial) return false;
    }
    return true;
}

// Runs the track's own callback first, then the listeners, who are told of the finished clip even
// if that callback has already started another. Needs data_ set and a clip on the track.
bool SkeletonAnimation::FireComplete(int index, uint64_t serial) {
    SkeletonDataPtr keep = data_;
    Track& t = tracks_[static_cast<size_t>(index)];
    // Taken before the callbacks, which may change t.clip; `keep` holds the data the name lives
    // in.
    const std::string& name = keep->animations[static_cast<size_t>(t.clip)].name;
    if (t.onComplete) {
        auto fn = t.onComplete;  // it may replace itself
        fn();
    }
    std::vector<int> ids;
    for (auto& l : listeners_)
        if (l.complete) ids.push_back(l.id);
    for (int id : ids) {
        auto it = std::find_if(listeners_.begin(), listeners_.end(), [id](auto& l) { return l.id == id; });
        if (it == listeners_.end()) continue;
        CompleteListener fn = it->complete;
        fn(index, name);
    }
    return tracks_[static_cast<size_t>(index)].serial == serial;
}

void SkeletonAnimation::PoseFromTracks() {
    // Cleared tracks are passed over, which is what keeps their last pose showing.
    for (size_t i = 0; i < static_cast<size_t>(usedTracks_); ++i)
        if (tracks_[i].clip >= 0) posed_[i] = {tracks_[i].clip, static_cast<float>(tracks_[i].time)};
}

std::vector<SkeletonLayerPose> SkeletonAnimation::Pose() const {
    std::vector<SkeletonLayerPose> out;
    if (!data_) return out;
    std::array<const SkeletonClip*, kTrackCount> clips{};
    std::array<SkeletonMotionPose, kTrackCount> motions{};
    for (size_t i = 0; i < posed_.size(); ++i) {
        if (posed_[i].clip < 0) continue;
        const SkeletonClip& clip = data_->animations[static_cast<size_t>(posed_[i].clip)];
        clips[i] = &clip;
        // Motion is sampled by the fraction of the clip played: 0.5 s into a 2 s clip is 0.25.
        motions[i] = SampleMotion(clip.motion, clip.Amplitude(), posed_[i].time / clip.duration);
    }
    const SkeletonSkin* skin = skin_.empty() ? nullptr : data_->FindSkin(skin_);
    out.reserve(data_->layers.size());
    for (const SkeletonLayer& layer : data_->layers) {
        bool hidden = false;
        // One clip hiding the layer is enough, whatever its track.
        for (const SkeletonClip* clip : clips)
            if (clip && std::find(clip->hidden.begin(), clip->hidden.end(), layer.name) != clip->hidden.end())
                hidden = true;
        if (hidden) continue;
        SkeletonLayerPose p;
        // The layer and sprite pointers reach into data_, so a returned pose must not outlive that
        // data.
        p.layer = &layer;
        p.sprite = &layer.sprite;
        p.color = layer.color;
        // The skin replaces the layer's sprite but multiplies its colour; a sprite named by a clip
        // below overrides the skin's.
        if (const SkeletonSkinPart* part = skin ? skin->Part(layer.name) : nullptr) {
            if (part->sprite) p.sprite = &*part->sprite;
            if (part->color) p.color = Tint(p.color, *part->color);
        }
        // The highest track that names a sprite for this layer shows it.
        for (size_t i = clips.size(); i-- > 0;) {
            if (!clips[i]) continue;
            auto it = std::find_if(clips[i]->sprites.begin(), clips[i]->sprites.end(),
                                   [&](auto& s) { return s.first == layer.name; });
            if (it != clips[i]->sprites.end()) {
                p.sprite = &it->second;
                break;
            }
        }
        Vec2 offset{};
        float w = layer.weight;
        for (size_t i = 0; i < clips.size(); ++i) {
            if (!clips[i]) continue;
            offset += motions[i].offset * w;
            // Weight blends each scale from 1: a motion scale of 1.5 at weight 0.5 gives 1.25.
            // Scales multiply across tracks, while offsets and rotations add up.
            p.scale = {p.scale.x * (1.0f + (motions[i].scale.x - 1.0f) * w),
                       p.scale.y * (1.0f + (motions[i].scale.y - 1.0f) * w)};
            p.rotation += motions[i].rotation * w;
        }
        // The layer's offset is scaled and then turned about the skeleton's origin; the motion
        // offset is added last, so neither affects it. An offset of (1, 0) turned by 90 degrees
        // lands at (0, 1).
        p.position = Rotate(Vec2::Scale(layer.offset, p.scale), p.rotation) + offset;
        out.push_back(p);
    }
    return out;
}

SkeletonRenderer& SkeletonAnimation::renderer() {
    if (auto* r = GetComponent<SkeletonRenderer>()) return *r;
    return *object().AddComponent<SkeletonRenderer>();
}

void SkeletonRenderer::Emit(const RenderContext& ctx) const {
    const SkeletonAnimation* anim = GetComponent<SkeletonAnimation>();
    if (!anim) return;
    const Transform& tr = transform();
    const Vec2 scale = tr.lossyScale();
    const float turn = tr.rotation();
    // An odd number of negative scales mirrors the object, which turns its layers' angles round.
    const bool reflected = (scale.x < 0.0f) != (scale.y < 0.0f);
    for (const SkeletonLayerPose& p : anim->Pose()) {
        const SkeletonLayer& layer = *p.layer;
        Color c = Tint(p.color, color);
        if (c.a <= 0.0f) continue;
        Vec2 local = p.position;
        float rotation = p.rotation;
        Vec2 pivot = layer.pivot;
        bool flipX = false;
        // Mirrors the pose about the skeleton's vertical axis: place, angle, pivot and picture
        // must change together or the layers come apart.
        if (anim->mirrored) {
            local.x = -local.x;
            rotation = -rotation;
            pivot.x = 1.0f - pivot.x;
            flipX = true;
        }
        // The picture flips about its own box, so the pivot moves with it to mirror about the origin.
        if (scale.x < 0.0f) pivot.x = 1.0f - pivot.x;
        if (scale.y < 0.0f) pivot.y = 1.0f - pivot.y;
        Vec2 size = layer.size;
        // A layer with neither a picture nor a size waits for an animation to give it one.
        if (p.sprite->empty() && (size.x <= 0.0f || size.y <= 0.0f)) continue;
        if (!p.sprite->empty() && (size.x <= 0.0f || size.y <= 0.0f)) {
            // A size with either side unset is taken whole from the picture, and the layer is
            // skipped if that cannot be measured.
            auto native = ctx.renderer.SpriteSize(*p.sprite);
            if (!native) continue;
            size = *native / SpriteRenderer::kPixelsPerUnit;
        }
        const Vec2 position = ctx.WorldToScreen(tr.TransformPoint(local));
        const Vec2 pixels{std::fabs(size.x * p.scale.x * scale.x) * ctx.pixelsPerUnit,
                          std::fabs(size.y * p.scale.y * scale.y) * ctx.pixelsPerUnit};
        // World pivots count from the bottom; screen pivots from the top. Screen angles turn clockwise.
        const Vec2 screenPivot{pivot.x, 1.0f - pivot.y};
        // With the object at 10 degrees and the layer at 30, the screen angle is -40, or 20 when
        // reflected.
        const float angle = -(turn + (reflected ? -rotation : rotation));
        if (!p.sprite->empty()) {
            SpriteDraw d;
            d.sprite = *p.sprite;
            d.position = position;
            d.size = pixels;
            d.pivot = screenPivot;
            d.angle = angle;
            // Mirroring and a negative horizontal scale cancel out, leaving the picture unflipped.
            d.flipX = flipX != (scale.x < 0.0f);
            d.flipY = scale.y < 0.0f;
            d.color = c;
            ctx.renderer.Draw(d);
        } else {
            if (layer.outline > 0.0f && c.a > 0.0f) {
                // The same shape, wider by the outline on every side, drawn first; the pivot
                // moves so that both stay on the same point.
                const float w = layer.outline * ctx.pixelsPerUnit;
                ShapeDraw o;
                o.kind = layer.shape;
                o.position = position;
                o.size = {pixels.x + 2.0f * w, pixels.y + 2.0f * w};
                // For a 100 pixel width and a 5 pixel outline, a pivot of 0 becomes 5/110, which
                // puts the outline's edge 5 pixels outside the shape's.
                o.pivot = {(screenPivot.x * pixels.x + w) / o.size.x, (screenPivot.y * pixels.y + w) / o.size.y};
                o.angle = angle;
                // Adding the outline's width to the radius keeps the border even round the
                // corners.
                o.cornerRadius = 0.2f * std::min(pixels.x, pixels.y) + w;
                o.color = layer.outlineColor;
                // The outline fades with the layer but keeps its own colour, untouched by the
                // tint.
                o.color.a *= c.a;
                ctx.renderer.Draw(o);
            }
            ShapeDraw d;
            d.kind = layer.shape;
            d.position = position;
            d.size = pixels;
            d.pivot = screenPivot;
            d.angle = angle;
            d.cornerRadius = 0.2f * std::min(pixels.x, pixels.y);
            d.color = c;
            ctx.renderer.Draw(d);
        }
    }
}

}  // namespace paw
