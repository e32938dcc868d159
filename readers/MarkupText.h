#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QStringView>

// A page's markup as valid UTF-8, converted once for all the searches of a
// walk. A lone surrogate of the UTF-16 text becomes U+FFFD, so the matcher
// never refuses a page and never has to validate it again.
class MarkupText {
public:
    explicit MarkupText(QStringView markup);

    QByteArrayView bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
};
