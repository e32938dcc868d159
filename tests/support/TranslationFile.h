#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// A Qt Linguist file as read from the disk: its messages with their
// translations and whether each is finished.
class TranslationFile {
public:
    struct Message {
        QString context;
        QString source;
        QStringList translations; // one, or a form for each plural
        QString type;             // empty when finished: unfinished, vanished, obsolete
    };

    explicit TranslationFile(const QString& path);

    bool isRead() const { return m_read; }
    const std::vector<Message>& messages() const { return m_messages; }
    // The translations of every message, plural forms each on its own.
    QStringList translatedTexts() const;

private:
    bool m_read = false;
    std::vector<Message> m_messages;
};
