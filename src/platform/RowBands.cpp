#include "platform/RowBands.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace {
// Past this many threads the passes wait on memory, not on arithmetic.
constexpr int MAX_THREADS = 8;
// A few bands per thread even out a thread that started late.
constexpr int BANDS_PER_THREAD = 2;
constexpr int MIN_BAND_PIXELS = 32 * 1024;

struct Job {
    const std::function<void(int, int)>* work;
    int count;
    int bands;
    int claimed = 0;
    int done = 0;

    void RunBand(int band) const {
        (*work)(int(long(count) * band / bands), int(long(count) * (band + 1) / bands));
    }
};

class Pool {
public:
    Pool() {
        const int helpers = std::clamp(int(std::thread::hardware_concurrency()), 1, MAX_THREADS) - 1;
        for (int i = 0; i < helpers; ++i) threads.emplace_back([this] { Serve(); });
    }
    ~Pool() {
        {
            const std::lock_guard lock(mutex);
            stopping = true;
        }
        waiting.notify_all();
        for (std::thread& thread : threads) thread.join();
    }
    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;

    int Threads() const { return int(threads.size()) + 1; }

    void Run(Job& job) {
        std::unique_lock lock(mutex);
        jobs.push_back(&job);
        // Waking every thread for a job of two bands costs more than the band.
        for (int i = 1; i < job.bands; ++i) waiting.notify_one();
        // Every claim and finish is counted under the lock, so the job is no longer looked at by
        // anyone once it is done and this returns.
        while (job.claimed < job.bands) {
            const int band = Claim(job);
            lock.unlock();
            job.RunBand(band);
            lock.lock();
            ++job.done;
        }
        finished.wait(lock, [&job] { return job.done == job.bands; });
    }

private:
    int Claim(Job& job) {
        const int band = job.claimed++;
        if (job.claimed == job.bands) jobs.erase(std::find(jobs.begin(), jobs.end(), &job));
        return band;
    }

    void Serve() {
        std::unique_lock lock(mutex);
        for (;;) {
            waiting.wait(lock, [this] { return stopping || !jobs.empty(); });
            if (stopping) return;
            Job& job = *jobs.front();
            const int band = Claim(job);
            lock.unlock();
            job.RunBand(band);
            lock.lock();
            if (++job.done == job.bands) finished.notify_all();
        }
    }

    std::mutex mutex;
    std::condition_variable waiting;
    std::condition_variable finished;
    std::deque<Job*> jobs;
    bool stopping = false;
    std::vector<std::thread> threads;
};

Pool& SharedPool() {
    static Pool pool;
    return pool;
}
}  // namespace

void RowBands::Run(int count, int minimum, const std::function<void(int first, int end)>& work) {
    if (count <= 0) return;
    const int most = count / std::max(minimum, 1);
    if (most < 2) return work(0, count);
    // The pool counts the cores once: asking each time reads files of the system.
    Pool& pool = SharedPool();
    if (pool.Threads() < 2) return work(0, count);
    Job job{&work, count, std::min(most, pool.Threads() * BANDS_PER_THREAD)};
    pool.Run(job);
}

int RowBands::MinimumRows(int width) { return std::max(1, MIN_BAND_PIXELS / std::max(width, 1)); }
