/*
 * Runs a small job queue under one mutex: jobs_ holds each picture's state and order_ its place in
 * the queue, and the two are changed together. Workers move a job from Queued through Decoding to
 * Finished and pause when enough results wait. take() and takeFinished() remove jobs and wake
 * workers for the room made. A job being decoded stays in the table until its worker returns, so
 * forgetting it only sets a flag.
 */
#include "engine/render/PictureDecoder.h"

#include <algorithm>

namespace eng {

PictureDecoder::PictureDecoder(unsigned workers) {
    // With no workers every picture is decoded by the thread that takes it (a build without threads).
    for (unsigned i = 0; i < workers; ++i) workers_.emplace_back([this] { work(); });
}

PictureDecoder::~PictureDecoder() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Set under the lock, so a worker between testing its condition and sleeping cannot miss
        // the wake-up. Workers finish their current picture, and jobs still queued are dropped.
        stopping_ = true;
    }
    wake_.notify_all();
    for (auto& w : workers_) w.join();
}

void PictureDecoder::queue(const std::string& name, const std::string& path) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (auto it = jobs_.find(name); it != jobs_.end()) {
            // Asking again for a forgotten picture still being decoded keeps that decode instead
            // of starting a second.
            it->second.forgotten = false;
            return;
        }
        jobs_[name].path = path;
        order_.push_back(name);
    }
    wake_.notify_one();
}

bool PictureDecoder::has(const std::string& name) const {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = jobs_.find(name);
    return it != jobs_.end() && !it->second.forgotten;
}

PictureDecoder::Result PictureDecoder::take(const std::string& name) {
    std::unique_lock<std::mutex> lock(mutex_);
    auto it = jobs_.find(name);
    if (it == jobs_.end() || it->second.forgotten) return {};
    if (it->second.state == State::Queued) {
        std::string path = it->second.path;
        // The job leaves both containers before the lock is released, so no worker can start the
        // same picture while this thread decodes it.
        jobs_.erase(it);
        order_.erase(std::find(order_.begin(), order_.end(), name));
        lock.unlock();
        Result r;
        r.queued = true;
        r.pixels = loadPremultipliedFile(path);
        return r;
    }
    finished_.wait(lock, [&] { return jobs_.at(name).state == State::Finished; });
    // Looked up again because a job queued during the wait may have rehashed the map and
    // invalidated the iterator.
    it = jobs_.find(name);
    Result r;
    r.queued = true;
    r.pixels.swap(it->second.pixels);
    jobs_.erase(it);
    order_.erase(std::find(order_.begin(), order_.end(), name));
    lock.unlock();
    wake_.notify_one();  // room for one more
    return r;
}

std::vector<std::pair<std::string, std::optional<Image>>> PictureDecoder::takeFinished(size_t most) {
    std::vector<std::pair<std::string, std::optional<Image>>> out;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        for (auto n = order_.begin(); n != order_.end() && out.size() < most;) {
            auto it = jobs_.find(*n);
            if (it->second.state != State::Finished) {
                ++n;
                continue;
            }
            out.emplace_back(*n, std::move(it->second.pixels));
            jobs_.erase(it);
            n = order_.erase(n);
        }
    }
    if (!out.empty()) wake_.notify_all();
    return out;
}

void PictureDecoder::forgetAllBut(const std::unordered_set<std::string>& keep) {
    std::lock_guard<std::mutex> lock(mutex_);
    for (auto n = order_.begin(); n != order_.end();) {
        auto it = jobs_.find(*n);
        // A kept name is only passed over; a forgotten mark on it stays until queue() clears it.
        if (keep.count(*n)) {
            ++n;
        } else if (it->second.state == State::Decoding) {
            it->second.forgotten = true;  // its worker drops it when done
            ++n;
        } else {
            jobs_.erase(it);
            n = order_.erase(n);
        }
    }
    wake_.notify_all();
}

size_t PictureDecoder::pending() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return static_cast<size_t>(
        std::count_if(jobs_.begin(), jobs_.end(), [](const auto& j) { return !j.second.forgotten; }));
}

std::vector<std::string> PictureDecoder::pendingNames() const {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<std::string> names;
    for (const std::string& n : order_)
        if (!jobs_.at(n).forgotten) names.push_back(n);
    return names;
}

// Takes no lock: work() calls it with mutex_ held, and locking again would deadlock.
size_t PictureDecoder::finishedCount() const {
    return static_cast<size_t>(
        std::count_if(jobs_.begin(), jobs_.end(), [](const auto& j) { return j.second.state == State::Finished; }));
}

void PictureDecoder::work() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        std::string name;
        wake_.wait(lock, [&] {
            if (stopping_) return true;
            // Checked before a decode starts, so results can pass the limit: with 3 finished, two
            // workers may both start and leave 5.
            if (finishedCount() >= kMostWaiting) return false;
            auto next = std::find_if(order_.begin(), order_.end(),
                                     [&](const std::string& n) { return jobs_.at(n).state == State::Queued; });
            if (next == order_.end()) return false;
            name = *next;
            return true;
        });
        if (stopping_) return;
        Job& job = jobs_.at(name);
        job.state = State::Decoding;
        std::string path = job.path;
        lock.unlock();
        std::optional<Image> pixels = loadPremultipliedFile(path);
        lock.lock();
        auto it = jobs_.find(name);
        if (it->second.forgotten) {
            jobs_.erase(it);
            order_.erase(std::find(order_.begin(), order_.end(), name));
        } else {
            it->second.pixels = std::move(pixels);
            it->second.state = State::Finished;
        }
        // Wakes every waiter, since threads waiting for different names share this condition and
        // each checks its own.
        finished_.notify_all();
    }
}

}  // namespace eng
