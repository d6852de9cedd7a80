#pragma once
// Thumbnails of pictures and of the first frames of videos, made on worker threads so that the
// windows stay responsive while a folder of large photographs loads, each scaled once to the
// size it is shown at and kept (up to a memory budget, the least recently used given up first).
// A changed file (other size or modification time) is made anew.

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "platform/image/CPixelBuffer.h"

enum class ThumbnailSource { Picture, VideoFrame };

// A thumbnail: the file, how its picture is had, and the place it is shown in (device pixels).
struct ThumbnailKey {
    std::wstring path;
    ThumbnailSource source = ThumbnailSource::Picture;
    int width = 0;
    int height = 0;
    bool operator==(const ThumbnailKey&) const = default;
};

struct ThumbnailKeyHash {
    std::size_t operator()(const ThumbnailKey& key) const;
};

// Makes one thumbnail in the calling thread: the picture (or first frame) at its own size when
// it is smaller than the place on both sides, else reduced to fit it with its aspect kept.
bool MakeThumbnail(const ThumbnailKey& key, CPixelBuffer& thumbnail);

class CThumbnailCache {
public:
    using Thumbnail = std::shared_ptr<const CPixelBuffer>;
    enum class State { Pending, Ready, Failed };
    static constexpr std::size_t kDefaultBudget = std::size_t{96} << 20;

    // A window that asks for thumbnails. Its callback runs on a worker thread each time one of
    // the thumbnails it asked for is done; it should only post a refresh to its window.
    class Client {
    public:
        explicit Client(std::function<void()> onReady) : m_onReady(std::move(onReady)) {}
        // After Disconnect returns, the callback is not running and will not run again.
        void Disconnect();

    private:
        friend class CThumbnailCache;
        void Notify();
        std::mutex m_mutex;
        std::function<void()> m_onReady;
    };

    // workers 0: one fewer than the processor's cores, at least 1 and at most 8.
    explicit CThumbnailCache(int workers = 0, std::size_t byteBudget = kDefaultBudget);
    ~CThumbnailCache();
    CThumbnailCache(const CThumbnailCache&) = delete;
    CThumbnailCache& operator=(const CThumbnailCache&) = delete;

    // Ready: thumbnail holds it. Failed: the file gives no picture (the window shows the kind
    // icon). Pending: it is queued (most recent requests first) and the client is told when it
    // is done. Never waits for a thumbnail to be made.
    State Get(const ThumbnailKey& key, const std::shared_ptr<Client>& client, Thumbnail& thumbnail);

    // Waits until every queued thumbnail is done (not while paused).
    void WaitUntilIdle();
    // Forgets every thumbnail and every queued request.
    void Clear();
    // Holds the workers back (tests look at the windows while nothing is done yet).
    void SetPaused(bool paused);
    // Ends the workers (a thumbnail being made is finished first) before the decoders they use
    // go away at the end of the program; no thumbnail is made afterwards.
    void Stop();
    std::size_t GetByteCount() const;
    int GetWorkerCount() const { return m_nWorkers; }

private:
    struct FileStamp {
        long long size = -1;
        long long modified = 0;
        bool operator==(const FileStamp&) const = default;
    };
    struct Entry {
        State state = State::Pending;
        Thumbnail pixels;
        FileStamp stamp;
        std::vector<std::weak_ptr<Client>> waiters;
        std::list<ThumbnailKey>::iterator used; // place in m_used once done
        bool working = false;
    };

    static bool StampOf(const std::wstring& path, FileStamp& stamp);
    void StartWorkers();
    void Work();
    void Evict(const ThumbnailKey& keep);

    const int m_nWorkers;
    const std::size_t m_nBudget;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::unordered_map<ThumbnailKey, Entry, ThumbnailKeyHash> m_entries;
    std::deque<ThumbnailKey> m_queue;
    std::list<ThumbnailKey> m_used; // done thumbnails, most recently used first
    std::size_t m_nBytes = 0;
    int m_nBusy = 0;
    bool m_bPaused = false;
    bool m_bStop = false;
    std::vector<std::thread> m_threads;
};
