// Decodes picture files on worker threads, ahead of the frame that needs them. The texture cache hands
// it the files a coming scene uses and uploads what is ready a few pictures a frame; a picture asked for
// before its turn is decoded at once by the thread that asks (or waited for, when a worker has it).
#pragma once
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/base/Image.h"

namespace eng {

class PictureDecoder {
public:
    // Decoded and waiting pictures held at once: workers pause beyond this, so a long list never holds
    // more than a few pictures outside the textures.
    static constexpr size_t kMostWaiting = 4;

    explicit PictureDecoder(unsigned workers);
    ~PictureDecoder();
    PictureDecoder(const PictureDecoder&) = delete;
    PictureDecoder& operator=(const PictureDecoder&) = delete;

    // Queues a picture (by name, read from `path`); a name already queued or decoded is left as it is.
    void queue(const std::string& name, const std::string& path);
    bool has(const std::string& name) const;
    // The picture's premultiplied pixels: decoded here when no worker has begun it, else once the worker
    // is done. Nothing for a name never queued, or a file that cannot be read or decoded.
    struct Result {
        bool queued = false;
        std::optional<Image> pixels;
    };
    Result take(const std::string& name);
    // Pictures the workers have finished, oldest first, at most `most` (taken out of the decoder).
    std::vector<std::pair<std::string, std::optional<Image>>> takeFinished(size_t most);
    // Forgets every queued or finished picture whose name is not in `keep` (a worker's current picture is
    // thrown away when it is done).
    void forgetAllBut(const std::unordered_set<std::string>& keep);
    void forgetAll() { forgetAllBut({}); }
    // Pictures queued, being decoded or finished and not yet taken.
    size_t pending() const;
    std::vector<std::string> pendingNames() const;  // in queue order

private:
    enum class State { Queued, Decoding, Finished };
    struct Job {
        std::string path;
        State state = State::Queued;
        std::optional<Image> pixels;
        bool forgotten = false;
    };
    void work();
    size_t finishedCount() const;

    mutable std::mutex mutex_;
    std::condition_variable wake_;      // workers: a job came, room was made, or the end
    std::condition_variable finished_;  // the main thread: a worker finished a picture
    std::unordered_map<std::string, Job> jobs_;
    std::deque<std::string> order_;     // queue order (names whose job is still there)
    bool stopping_ = false;
    std::vector<std::thread> workers_;
};

}  // namespace eng
