/*
 * Makes thumbnails on worker threads and keeps the results in a map with a least-recently-used
 * list. Get checks the file's size and time, then answers from the map or puts the key at the head
 * of the queue. Work takes it from there, makes the thumbnail without the lock, stores the result,
 * evicts and then notifies the waiting clients. Queue, map, list and counters are shared under
 * m_mutex; m_used lists finished entries, failed ones included, and pending entries stay out of
 * it.
 */
#include "platform/image/CThumbnailCache.h"

#include <sys/stat.h>

#include <algorithm>

#include "platform/files/PathHelpers.h"
#include "platform/image/CPrintMedia.h"
#include "platform/image/PictureLoader.h"
#include "platform/image/PixelScaling.h"

// Equal keys must hash alike, so only fields that operator== compares go in.
std::size_t ThumbnailKeyHash::operator()(const ThumbnailKey& key) const {
    std::size_t hash = std::hash<std::wstring>()(key.path);
    for (std::size_t part : {static_cast<std::size_t>(key.source), static_cast<std::size_t>(key.width),
                             static_cast<std::size_t>(key.height)})
        hash ^= part + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2);
    return hash;
}

bool MakeThumbnail(const ThumbnailKey& key, CPixelBuffer& thumbnail) {
    thumbnail.Clear();
    CPixelBuffer full;
    bool read = key.source == ThumbnailSource::VideoFrame
                    ? CPrintMedia(key.path).GetFirstFrameBitmap(full)
                    : LoadPictureFile(key.path, full, {key.width, key.height});
    if (!read)
        return false;
    // The loader may already have reduced the picture, so the target is computed from the size
    // that came back.
    const PixelSize size = ThumbnailSize(full.GetWidth(), full.GetHeight(), key.width, key.height);
    if (size.width == full.GetWidth() && size.height == full.GetHeight()) {
        thumbnail = std::move(full);
        return true;
    }
    return ScalePixels(full, size.width, size.height, thumbnail);
}

// Waits for a callback in progress, because Notify holds the same mutex while it calls; a callback
// that disconnects its own client would therefore deadlock.
void CThumbnailCache::Client::Disconnect() {
    std::lock_guard lock(m_mutex);
    m_onReady = nullptr;
}

void CThumbnailCache::Client::Notify() {
    std::lock_guard lock(m_mutex);
    if (m_onReady)
        m_onReady();
}

namespace {

int DefaultWorkers() {
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    // hardware_concurrency may return 0 when the count is unknown: 0 - 1 is raised to 1, while 16
    // cores give 8.
    return std::clamp(cores - 1, 1, 8);
}

} // namespace

CThumbnailCache::CThumbnailCache(int workers, std::size_t byteBudget)
    : m_nWorkers(workers > 0 ? workers : DefaultWorkers()), m_nBudget(byteBudget) {}

CThumbnailCache::~CThumbnailCache() {
    Stop();
}

void CThumbnailCache::Stop() {
    std::vector<std::thread> threads;
    {
        std::lock_guard lock(m_mutex);
        m_bStop = true;
        m_queue.clear();
        // Taken out under the lock, so a second Stop finds nothing to join; the joins wait until
        // it is released, since the workers need it to finish.
        threads.swap(m_threads);
    }
    m_wake.notify_all();
    m_idle.notify_all();
    for (std::thread& thread : threads)
        thread.join();
}

bool CThumbnailCache::StampOf(const std::wstring& path, FileStamp& stamp) {
    struct stat info {};
    if (::stat(ToFileSystemPath(path).c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    stamp.size = static_cast<long long>(info.st_size);
    // Counted in nanoseconds, so two writes within one second still differ where the file system
    // records it.
    stamp.modified = static_cast<long long>(info.st_mtim.tv_sec) * 1000000000LL + info.st_mtim.tv_nsec;
    return true;
}

CThumbnailCache::State CThumbnailCache::Get(const ThumbnailKey& key, const std::shared_ptr<Client>& client,
                                            Thumbnail& thumbnail) {
    thumbnail.reset();
    FileStamp stamp;
    if (key.path.empty() || key.width <= 0 || key.height <= 0 || !StampOf(key.path, stamp))
        return State::Failed;

    std::unique_lock lock(m_mutex);
    auto [it, added] = m_entries.try_emplace(key);
    Entry& entry = it->second;
    // Only a finished entry has a place in m_used; the used iterator of a pending one must not be
    // touched.
    if (!added && entry.state != State::Pending) {
        if (entry.stamp == stamp) {
            // splice moves the node without invalidating entry.used.
            m_used.splice(m_used.begin(), m_used, entry.used);
            thumbnail = entry.pixels;
            return entry.state;
        }
        // The file changed since: made anew.
        m_nBytes -= entry.pixels ? entry.pixels->GetByteCount() : 0;
        m_used.erase(entry.used);
        entry.pixels.reset();
        entry.state = State::Pending;
        // A finished key is not in the queue, so the search below can be skipped as for a new one.
        added = true;
    }
    entry.stamp = stamp;
    if (client && std::none_of(entry.waiters.begin(), entry.waiters.end(),
                               [&](const std::weak_ptr<Client>& w) { return w.lock() == client; }))
        entry.waiters.push_back(client);
    // If a worker is already making it, joining the waiters is enough.
    if (!entry.working) {
        // The most recent request goes first: what the window shows now.
        if (!added) {
            // The key can be missing here: Clear empties the queue but keeps an entry that is
            // being made.
            auto queued = std::find(m_queue.begin(), m_queue.end(), key);
            if (queued != m_queue.end())
                m_queue.erase(queued);
        }
        m_queue.push_front(key);
        StartWorkers();
        lock.unlock();
        m_wake.notify_one();
    }
    return State::Pending;
}

void CThumbnailCache::StartWorkers() {
    if (!m_threads.empty() || m_bStop)
        return;
    for (int i = 0; i < m_nWorkers; ++i)
        m_threads.emplace_back([this] { Work(); });
}

void CThumbnailCache::Work() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [&] { return m_bStop || (!m_bPaused && !m_queue.empty()); });
        if (m_bStop)
            return;
        ThumbnailKey key = std::move(m_queue.front());
        m_queue.pop_front();
        auto it = m_entries.find(key);
        if (it == m_entries.end())
            continue;
        // Nobody waits for it any more (the windows closed): not made.
        auto& waiters = it->second.waiters;
        waiters.erase(std::remove_if(waiters.begin(), waiters.end(),
                                     [](const std::weak_ptr<Client>& w) { return w.expired(); }),
                      waiters.end());
        if (waiters.empty()) {
            m_entries.erase(it);
            // Dropping the last queued key can make the cache idle without a thumbnail being made.
            m_idle.notify_all();
            continue;
        }
        // While this is set, Get does not queue the key again and Clear keeps the entry.
        it->second.working = true;
        ++m_nBusy;
        lock.unlock();

        auto pixels = std::make_shared<CPixelBuffer>();
        const bool made = MakeThumbnail(key, *pixels);

        lock.lock();
        std::vector<std::weak_ptr<Client>> told;
        // Looked up again, because inserts by Get may have rehashed the map and invalidated the
        // iterator. A Clear in the meantime has reset working, and the result is then dropped.
        it = m_entries.find(key);
        if (it != m_entries.end() && it->second.working) {
            Entry& entry = it->second;
            entry.working = false;
            entry.state = made ? State::Ready : State::Failed;
            if (made) {
                entry.pixels = std::move(pixels);
                m_nBytes += entry.pixels->GetByteCount();
            }
            m_used.push_front(key);
            entry.used = m_used.begin();
            // Clients are told after the lock is released, so a callback that calls Get does not
            // block on m_mutex.
            told.swap(entry.waiters);
            Evict(key);
        }
        lock.unlock();
        for (const auto& waiter : told)
            if (auto client = waiter.lock())
                client->Notify();
        lock.lock();
        // Idle only once the clients were told.
        --m_nBusy;
        m_idle.notify_all();
    }
}

// Drops entries from the least recently used end until the budget holds. The entry for keep
// survives even when it alone is too large: with a budget of 100 bytes and a new thumbnail of 120,
// the others go and 120 stay counted. Pixels that a window still holds live on through its
// shared_ptr.
void CThumbnailCache::Evict(const ThumbnailKey& keep) {
    while (m_nBytes > m_nBudget && !m_used.empty()) {
        auto last = std::prev(m_used.end());
        if (*last == keep) {
            if (m_used.size() == 1)
                return;
            last = std::prev(last);
        }
        auto it = m_entries.find(*last);
        if (it != m_entries.end()) {
            m_nBytes -= it->second.pixels ? it->second.pixels->GetByteCount() : 0;
            m_entries.erase(it);
        }
        m_used.erase(last);
    }
}

void CThumbnailCache::WaitUntilIdle() {
    std::unique_lock lock(m_mutex);
    // A thumbnail being made has already left the queue, hence the busy count; pausing or stopping
    // also ends the wait.
    m_idle.wait(lock, [&] { return m_bPaused || m_bStop || (m_queue.empty() && m_nBusy == 0); });
}

void CThumbnailCache::Clear() {
    std::lock_guard lock(m_mutex);
    m_queue.clear();
    // Thumbnails being made are dropped when they are done.
    for (auto it = m_entries.begin(); it != m_entries.end();)
        it = it->second.working ? std::next(it) : m_entries.erase(it);
    // Makes Work throw the running result away. The entries left are pending, without pixels or a
    // place in m_used, so the list and the byte count can be reset.
    for (auto& [key, entry] : m_entries)
        entry.working = false;
    m_used.clear();
    m_nBytes = 0;
}

void CThumbnailCache::SetPaused(bool paused) {
    {
        std::lock_guard lock(m_mutex);
        m_bPaused = paused;
    }
    m_wake.notify_all();
    m_idle.notify_all();
}

std::size_t CThumbnailCache::GetByteCount() const {
    std::lock_guard lock(m_mutex);
    return m_nBytes;
}
