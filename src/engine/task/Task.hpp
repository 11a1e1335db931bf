#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "engine/task/MainThreadQueue.hpp"
#include "engine/time/Sequence.hpp"

namespace engine {

// The result of awaited work, filled on the main thread when the completion is delivered.
template <class T>
struct TaskState {
    bool done = false;
    std::optional<T> value;
    std::string error;  // set when the work failed
    bool Succeeded() const { return done && value.has_value(); }
};

template <class T>
using Task = std::shared_ptr<TaskState<T>>;

// Waits in a timed sequence until the task is done: co_await Await(task);
template <class T>
WaitUntil Await(const Task<T>& task) {
    const auto done = [task] { return task->done; };  // named: it holds a shared pointer
    return WaitUntil(done);
}

// Runs work (returning std::optional<T>, nullopt or an exception meaning failure) on a worker
// thread, or inline when onWorker is false; the result reaches the task and the continuation on
// the main thread at the start of a later frame, in completion order.
template <class T>
Task<T> RunTask(MainThreadQueue& queue, std::function<std::optional<T>()> work,
                std::function<void(const TaskState<T>&)> continuation = nullptr, bool onWorker = true) {
    auto task = std::make_shared<TaskState<T>>();
    auto post = queue.Poster();
    auto body = [task, post, work = std::move(work), continuation = std::move(continuation)]() mutable {
        std::optional<T> result;
        std::string error;
        try {
            result = work();
            if (!result) error = "failed";
        } catch (const std::exception& e) {
            error = e.what();
        } catch (...) {
            error = "unknown failure";
        }
        post([task, result = std::move(result), error = std::move(error), continuation]() mutable {
            task->value = std::move(result);
            task->error = std::move(error);
            task->done = true;
            if (continuation) continuation(*task);
        });
    };
    if (onWorker) std::thread(std::move(body)).detach();
    else body();
    return task;
}

}  // namespace engine
