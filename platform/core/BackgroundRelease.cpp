/*
 * Passes shared objects through a queue to a worker thread, so that the hold given up by the
 * caller is dropped there. The first object queued starts the worker, which frees one object at a
 * time and sleeps while the queue is empty. One mutex guards the queue, the flags and the thread
 * handle. Stopping lets the worker drain the queue before it ends.
 */
#include "platform/core/BackgroundRelease.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace {

class BackgroundReleaser {
public:
    ~BackgroundReleaser() { Stop(); }

    // Frees what is pending, ends the worker and waits for it; a later release starts a new one.
    void Stop() {
        std::thread worker;
        {
            const std::lock_guard lock(m_mutex);
            m_bStopping = true;
            // Taken out under the lock but joined after its release: the worker needs the mutex to
            // drain the queue and end.
            worker.swap(m_worker);
        }
        m_wake.notify_all();
        if (worker.joinable())
            worker.join();
        const std::lock_guard lock(m_mutex);
        m_bStopping = false;
    }

    void Release(std::shared_ptr<const void> object) {
        m_handedOver.fetch_add(1, std::memory_order_relaxed);
        {
            const std::lock_guard lock(m_mutex);
            if (!m_bStopping) {
                m_pending.push_back(std::move(object));
                if (!m_worker.joinable())
                    m_worker = std::thread([this] { Run(); });
            }
        }
        m_wake.notify_all();
        // Released here when the process is ending.
        object.reset();
    }

    std::size_t HandedOver() const { return m_handedOver.load(std::memory_order_relaxed); }

    void Wait() {
        std::unique_lock lock(m_mutex);
        // An empty queue is not enough: the worker takes an object out before freeing it, and
        // m_bBusy covers that gap.
        m_idle.wait(lock, [this] { return m_pending.empty() && !m_bBusy; });
    }

private:
    void Run() {
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_wake.wait(lock, [this] { return m_bStopping || !m_pending.empty(); });
            if (m_pending.empty()) {
                if (m_bStopping)
                    return;
                continue;
            }
            std::shared_ptr<const void> object = std::move(m_pending.front());
            m_pending.pop_front();
            m_bBusy = true;
            // Freeing a large graph can take long; with the lock released, other threads can queue
            // objects meanwhile.
            lock.unlock();
            object.reset();
            lock.lock();
            m_bBusy = false;
            if (m_pending.empty())
                m_idle.notify_all();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<std::shared_ptr<const void>> m_pending;
    std::atomic<std::size_t> m_handedOver{0};
    bool m_bBusy = false;
    bool m_bStopping = false;
    std::thread m_worker;
};

BackgroundReleaser& Releaser() {
    // Its destructor runs at normal process exit and joins the worker; destroying a thread that is
    // still joinable would call std::terminate.
    static BackgroundReleaser releaser;
    return releaser;
}

} // namespace

void ReleaseInBackground(std::shared_ptr<const void> object) {
    if (object) {
        Releaser().Release(std::move(object));
    }
}

void WaitForBackgroundReleases() {
    Releaser().Wait();
}

void StopBackgroundReleases() {
    Releaser().Stop();
}

std::size_t BackgroundReleasesHandedOver() {
    return Releaser().HandedOver();
}
