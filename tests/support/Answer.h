#pragma once

#include "TestSupport.h"

#include <QFuture>
#include <QObject>
#include <QTest>
#include <optional>

namespace TestSupport {

// Waits, with the hang guard, for the answer to a request, continued on this
// thread as a window continues it: whatever the logbook said before its
// answer has been said by then. None when the request was cancelled or hung.
template <typename T> std::optional<T> answerOf(QFuture<T> future) {
    QObject context;
    std::optional<T> answer;
    bool over = false;
    future
        .then(&context,
              [&](const T& value) {
                  answer = value;
                  over = true;
              })
        .onCanceled(&context, [&] { over = true; });
    if (!QTest::qWaitFor([&] { return over; }, kHangGuardMs))
        return std::nullopt;
    return answer;
}

} // namespace TestSupport
