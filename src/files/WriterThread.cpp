/*
 * Queues jobs for one lasting background thread and hands back a future for each. run() wraps a
 * job and pushes it, work() takes jobs from the front, and the destructor lets the queue drain
 * before it joins. The mutex guards the queue and the stop flag; the jobs themselves run outside
 * it.
 */
#include "WriterThread.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace qm7 {

namespace {

// A thread that stays: starting one for every save would cost about as much as the wait
// it is there to hide.
class WriterThread {
public:
    WriterThread() = default;
    WriterThread(const WriterThread&) = delete;
    WriterThread& operator=(const WriterThread&) = delete;

    // Runs what is queued, then ends.
    ~WriterThread() {
        {
            // Set under the mutex, or work() could test the flag, miss the change and then sleep
            // through the notification.
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_one();
        if (thread_.joinable())
            thread_.join();
    }

    std::future<FileStatus> run(std::function<FileStatus()> job) {
        std::packaged_task<FileStatus()> task(std::move(job));
        std::future<FileStatus> outcome = task.get_future();
        {
            std::lock_guard lock(mutex_);
            if (!thread_.joinable())
                thread_ = std::thread([this] { work(); });
            queue_.push_back(std::move(task));
        }
        wake_.notify_one();
        return outcome;
    }

private:
    void work() {
        for (;;) {
            std::packaged_task<FileStatus()> task;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
                // Awake with nothing queued means stopping; jobs still queued run first.
                if (queue_.empty())
                    return;
                task = std::move(queue_.front());
                queue_.pop_front();
            }
            // An exception from the job lands in its future instead of ending the thread.
            task();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::packaged_task<FileStatus()>> queue_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace

std::future<FileStatus> RunOnWriterThread(std::function<FileStatus()> job) {
    static WriterThread writer;
    return writer.run(std::move(job));
}

}  // namespace qm7
