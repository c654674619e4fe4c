/*
 * Keeps a current animation and a queue for each numbered track and poses a skeleton from them.
 * setAnimation() and addAnimation() fill the tracks, update() moves the clocks and hands over to
 * queued entries, and apply() only reads the outcome. A track's untilNext counts down for the
 * front of its queue alone; entries behind it just store their delay until their turn comes.
 * Entries hold plain pointers to animations found in data_, which the state keeps alive.
 */
#include "engine/skeleton/AnimationState.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/base/Log.h"

namespace eng {

// A 2-second animation at time 5 shows second 1 when looping and second 2, its last pose, when
// not. The early return also keeps a zero duration out of fmod, which would give NaN.
float animationTimeOf(const AnimationData& anim, float time, bool loop) {
    if (anim.duration <= 0) return 0;
    if (!loop) return std::min(time, anim.duration);
    return std::fmod(time, anim.duration);
}

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {}

const AnimationData* AnimationState::lookUp(std::string_view name) const {
    if (const AnimationData* a = data_->findAnimation(name)) return a;
    // An empty figure has already said why it is empty; naming its animations would only repeat that.
    if (!data_->isEmpty())
        log::warnOnce("skeleton-anim:" + data_->label() + ":" + std::string(name),
                      "skeleton " + data_->label() + ": no animation \"" + std::string(name) + "\"; ignored");
    return nullptr;
}

bool AnimationState::setAnimation(int track, std::string_view name, bool loop) {
    const AnimationData* anim = lookUp(name);
    // Checked before tracks_[track], which would create the track, so an unknown name leaves
    // everything as it was.
    if (!anim) return false;
    Track& t = tracks_[track];
    t.queue.clear();
    t.hasCurrent = true;
    t.current = {anim, loop, 0, 0};
    t.untilNext = 0;
    return true;
}

// Counts from the moment of the call: with a non-looping 2-second animation at 0.5 and a delay of
// 1, the wait is 1.5 + 1 = 2.5 seconds.
float AnimationState::waitAfterCall(const Track& t, float delay) {
    if (!t.hasCurrent || t.current.loop) return delay;
    float left = t.current.animation->duration - t.current.time;
    return std::max(left, 0.f) + delay;  // an animation that already ended leaves the track idle
}

// Example: a non-looping 1-second entry that started 0.25 late, followed by a delay of 0.5, leaves
// 1 + 0.5 - 0.25 = 1.25 seconds.
float AnimationState::waitAfterHandOver(const Entry& started, float delay) {
    // `started` has already played `started.time` seconds (the overshoot of the hand-over).
    float reference = started.loop ? 0 : started.animation->duration;
    return reference + delay - started.time;
}

bool AnimationState::addAnimation(int track, std::string_view name, bool loop, float delay) {
    const AnimationData* anim = lookUp(name);
    if (!anim) return false;
    delay = std::max(delay, 0.f);
    Track& t = tracks_[track];
    // Only a new front entry needs its countdown now; for later ones update() works it out when
    // the entry before them starts.
    if (t.queue.empty()) t.untilNext = waitAfterCall(t, delay);
    t.queue.push_back({anim, loop, delay, 0});
    return true;
}

void AnimationState::clearTrack(int track) { tracks_.erase(track); }
void AnimationState::clearTracks() { tracks_.clear(); }

void AnimationState::update(float dt) {
    // Written as a negation so that a NaN step is turned away along with zero and negative ones.
    if (!(dt > 0)) return;
    for (auto& [number, t] : tracks_) {
        if (t.hasCurrent) t.current.time += dt;
        if (t.queue.empty()) continue;
        t.untilNext -= dt;
        // A loop, because a short entry may end within the same frame it started in.
        while (!t.queue.empty() && t.untilNext <= 0) {
            Entry next = t.queue.front();
            t.queue.pop_front();
            // untilNext is zero or below here, and its size is the overshoot: 0.1 left and a step
            // of 0.25 start the entry at 0.15.
            next.time = -t.untilNext;
            t.current = next;
            t.hasCurrent = true;
            if (!t.queue.empty()) t.untilNext = waitAfterHandOver(t.current, t.queue.front().delay);
        }
    }
}

void AnimationState::apply(Skeleton& skeleton) const {
    for (const auto& [number, t] : tracks_) {
        if (!t.hasCurrent) continue;
        const AnimationData& anim = *t.current.animation;
        skeleton.apply(anim, animationTimeOf(anim, t.current.time, t.current.loop));
    }
}

const AnimationState::Track* AnimationState::find(int track) const {
    // Looks up without operator[], so asking about an unknown track doesn't create it.
    auto it = tracks_.find(track);
    return it == tracks_.end() ? nullptr : &it->second;
}

const AnimationData* AnimationState::current(int track) const {
    const Track* t = find(track);
    return t && t->hasCurrent ? t->current.animation : nullptr;
}

bool AnimationState::currentLoops(int track) const {
    const Track* t = find(track);
    return t && t->hasCurrent && t->current.loop;
}

float AnimationState::trackTime(int track) const {
    const Track* t = find(track);
    return t && t->hasCurrent ? t->current.time : 0;
}

size_t AnimationState::queuedCount(int track) const {
    const Track* t = find(track);
    return t ? t->queue.size() : 0;
}

}  // namespace eng
