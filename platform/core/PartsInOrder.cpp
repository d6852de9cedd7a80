#include "platform/core/PartsInOrder.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <exception>
#include <memory>
#include <system_error>
#include <thread>
#include <vector>

unsigned HelperThreads(unsigned wanted, std::size_t parts) {
    // Work of one part or none needs no count of the cores, which the system reads from a file.
    if (parts <= 1)
        return static_cast<unsigned>(parts);
    const unsigned threads = wanted != 0 ? wanted : std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    return static_cast<unsigned>(std::min<std::size_t>(threads, parts));
}

void RunPartsInOrder(std::size_t count, unsigned threads, const std::function<void(std::size_t)>& work,
                     const std::function<void(std::size_t)>& take, const std::function<void()>& wait) {
    const auto done = std::make_unique<std::atomic<bool>[]>(count);
    std::vector<std::exception_ptr> errors(count);
    // Each thread takes the next part not taken yet.
    std::atomic<std::size_t> next{0};
    auto run = [&] {
        for (std::size_t i = next.fetch_add(1); i < count; i = next.fetch_add(1)) {
            try {
                work(i);
            } catch (...) {
                errors[i] = std::current_exception();
            }
            done[i].store(true, std::memory_order_release);
        }
    };
    std::vector<std::thread> helpers;
    // The threads end before what they work on goes, whatever happens here.
    struct Joiner {
        std::vector<std::thread>& threads;
        std::atomic<std::size_t>& next;
        std::size_t count;
        ~Joiner() {
            // Parts not taken yet are left undone.
            next.store(count);
            for (std::thread& thread : threads)
                if (thread.joinable())
                    thread.join();
        }
    } joiner{helpers, next, count};
    const unsigned wanted = std::min<std::size_t>(threads, count);
    helpers.reserve(wanted);
    for (unsigned i = 0; i < wanted; ++i) {
        try {
            helpers.emplace_back(run);
        } catch (const std::system_error&) {
            break;
        }
    }
    if (helpers.empty())
        run();
    std::size_t taken = 0;
    while (taken < count) {
        while (taken < count && done[taken].load(std::memory_order_acquire)) {
            if (errors[taken])
                std::rethrow_exception(errors[taken]);
            take(taken++);
        }
        wait();
        if (taken < count && !done[taken].load(std::memory_order_acquire))
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}
