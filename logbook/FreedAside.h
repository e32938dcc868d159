#pragma once

#include <QThreadPool>
#include <memory>

// A large value handed from the logbook's worker to the window and shared
// there without copying. Whoever lets go of it last, it is freed on a thread
// of the pool: freeing a million reckonings would hold the window's thread
// for a good part of a second.
template <typename T> std::shared_ptr<const T> freedAside(T value) {
    return std::shared_ptr<const T>(new T(std::move(value)), [](const T* held) {
        if (QThreadPool* pool = QThreadPool::globalInstance())
            pool->start([held] { delete held; });
        else
            delete held;
    });
}
