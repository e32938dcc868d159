/*
 * Reads a Qt Linguist .ts file with a streaming XML reader. The constructor walks the start
 * elements, keeping the latest context name and source, and records a Message at each translation
 * element, whose forms translationForms() collects. The file counts as read only when it parsed
 * without error and gave at least one message.
 */
#include "TranslationFile.h"

#include <QFile>
#include <QXmlStreamReader>

namespace {

// A translation is its text, or a numerusform element for each plural form.
QStringList translationForms(QXmlStreamReader& xml) {
    // Stops at the translation's end tag or the document's end; numerusform children become the
    // forms, and when there are none the gathered character text is the single form.
    QStringList forms;
    QString text;
    while (xml.readNext() != QXmlStreamReader::EndElement ||
           xml.name() != QLatin1String("translation")) {
        if (xml.atEnd())
            break;
        if (xml.isCharacters())
            text += xml.text();
        else if (xml.isStartElement() && xml.name() == QLatin1String("numerusform"))
            forms << xml.readElementText();
    }
    return forms.isEmpty() ? QStringList{text} : forms;
}

} // namespace

TranslationFile::TranslationFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    QXmlStreamReader xml(&file);
    // context and source keep their last values, so each translation takes the ones read before
    // it.
    QString context;
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            m_messages.push_back({context, source, translationForms(xml), type});
        }
    }
    m_read = !xml.hasError() && !m_messages.empty();
}

QStringList TranslationFile::translatedTexts() const {
    QStringList texts;
    for (const Message& message : m_messages)
        texts << message.translations;
    return texts;
}
