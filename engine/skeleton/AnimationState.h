// Which animation plays on which track, and what comes next.
//
// A track holds a current entry and a queue. Tracks are numbered freely; they are applied in ascending
// order each frame, so a higher track overrides what a lower one keyed.
//
//   setAnimation(track, name, loop)      drops the queue and starts `name` now, from its beginning.
//   addAnimation(track, name, loop, d)   queues `name` after the last entry of the track; it starts
//     - when the entry before it is a non-looping animation: when that one ends, plus d seconds;
//     - when the entry before it loops: d seconds after that one started (or, if that one is already
//       playing when this is queued, d seconds after the call);
//     - when the track is idle (empty, or its non-looping animation has already ended and nothing else
//       is queued): d seconds after the call.
//   Negative delays count as 0. Time that overshoots a hand-over is carried into the next entry, so a
//   chain of queued animations keeps its exact timing whatever the frame length.
//
// A non-looping animation that has ended and has nothing after it keeps showing its last pose.
// An unknown name changes nothing and says one warning per name.
#pragma once
#include <deque>
#include <map>
#include <memory>
#include <string_view>

#include "engine/skeleton/Skeleton.h"

namespace eng {

class AnimationState {
public:
    explicit AnimationState(std::shared_ptr<const SkeletonData> data);

    bool setAnimation(int track, std::string_view name, bool loop);
    bool addAnimation(int track, std::string_view name, bool loop, float delay);
    void clearTrack(int track);
    void clearTracks();

    void update(float dt);
    // Poses `skeleton` (which should start from its setup pose) with every track's current entry.
    void apply(Skeleton& skeleton) const;

    // The animation the track plays (or has finished and holds), nullptr when none.
    const AnimationData* current(int track) const;
    bool currentLoops(int track) const;
    // Seconds since the current entry started (not wrapped for looping ones); 0 when none.
    float trackTime(int track) const;
    size_t queuedCount(int track) const;

private:
    struct Entry {
        const AnimationData* animation = nullptr;
        bool loop = false;
        float delay = 0;
        float time = 0;
    };
    struct Track {
        bool hasCurrent = false;
        Entry current;
        std::deque<Entry> queue;
        float untilNext = 0;  // seconds until the front of the queue starts
    };

    const AnimationData* lookUp(std::string_view name) const;
    static float waitAfterCall(const Track& t, float delay);
    static float waitAfterHandOver(const Entry& started, float delay);
    const Track* find(int track) const;

    std::shared_ptr<const SkeletonData> data_;
    std::map<int, Track> tracks_;
};

// The time inside the animation that an entry `time` seconds old shows.
float animationTimeOf(const AnimationData& anim, float time, bool loop);

}  // namespace eng
