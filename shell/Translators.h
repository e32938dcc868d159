#pragma once

#include <QLocale>
#include <QString>
#include <QTranslator>
#include <memory>
#include <optional>
#include <vector>

class Settings;

// The language the program speaks, and the translations that make it speak
// it. Estonian is the language the texts are written in; English and Russian
// are translations of them. Qt's own words (buttons, file dialog, context
// menus, the browser's menu) come from Qt's translation of the language, and
// for Estonian, which Qt has none of, from the program's own.
//
// While an object lives its translations are installed in the application,
// and the locale of its language in the user's region is the default one, by
// which the window writes and reads numbers and days (Convention); both are
// undone with it.
class Translators {
public:
    enum class Language { Estonian, English, Russian };

    // The language chosen in the settings, else the system's.
    static Language chosen(const Settings& settings);
    // Estonian for a language the program does not speak.
    static Language ofLocale(const QLocale& locale);
    static std::optional<Language> fromCode(const QString& code);
    static QString code(Language language);
    static QList<Language> all() {
        return {Language::Estonian, Language::English, Language::Russian};
    }
    // The language's conventions in the user's region (English in the United
    // Kingdom); where Qt knows the language in no such region, the
    // language's own (English in the United States).
    static QLocale localeOf(Language language, QLocale::Territory region);

    explicit Translators(Language language,
                         QLocale::Territory region = QLocale::system().territory());
    ~Translators();
    Translators(const Translators&) = delete;
    Translators& operator=(const Translators&) = delete;

    Language language() const { return m_language; }
    // Whether every translation the language needs was found.
    bool complete() const { return m_complete; }

private:
    void install(const QString& name, const QString& folder);

    Language m_language;
    bool m_complete = true;
    QLocale m_previousLocale;
    std::vector<std::unique_ptr<QTranslator>> m_installed;
};
