/*
 * Picks the program's language and keeps its translations installed while a Translators object
 * lives. chosen prefers a language code stored in the settings, matched by fromCode against the
 * codes of all(), and otherwise maps the system locale through ofLocale. The constructor makes
 * localeOf(language, region) the default locale and loads the program's translation plus Qt's
 * where needed through install. The destructor removes each translator that install kept and
 * restores the earlier default locale.
 */
#include "Translators.h"

#include "store/Settings.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace {

// The program's own translations are built into it.
const QString kOwnFolder = QStringLiteral(":/voltiva/translations");

} // namespace

Translators::Language Translators::chosen(const Settings& settings) {
    // Trimmed first, so " ru " gives Russian; an empty or unknown code falls through to the system
    // locale.
    if (const auto stored = fromCode(settings.text(Settings::Key::Language).trimmed()))
        return *stored;
    return ofLocale(QLocale::system());
}

Translators::Language Translators::ofLocale(const QLocale& locale) {
    switch (locale.language()) {
    case QLocale::English:
        return Language::English;
    case QLocale::Russian:
        return Language::Russian;
    default:
        // Any other language, Estonian itself included, gives Estonian.
        return Language::Estonian;
    }
}

std::optional<Translators::Language> Translators::fromCode(const QString& code) {
    for (const Language language : all()) {
        if (code == Translators::code(language))
            return language;
    }
    return std::nullopt;
}

QString Translators::code(Language language) {
    switch (language) {
    case Language::Estonian:
        // Estonian breaks out to the shared return after the switch, which also answers a value
        // outside the enum.
        break;
    case Language::English:
        return QStringLiteral("en");
    case Language::Russian:
        return QStringLiteral("ru");
    }
    return QStringLiteral("et");
}

QLocale Translators::localeOf(Language language, QLocale::Territory region) {
    switch (language) {
    case Language::Estonian:
        break;
    case Language::English:
        return QLocale(QLocale::English, region);
    case Language::Russian:
        return QLocale(QLocale::Russian, region);
    }
    return QLocale(QLocale::Estonian, region);
}

// Estonian needs its own file too: it words the plurals, and Qt's words.
// English needs none of Qt's, which speaks it already.
Translators::Translators(Language language, QLocale::Territory region) : m_language(language) {
    // m_previousLocale was default-constructed before this body ran, so it still holds the earlier
    // default that the destructor restores.
    QLocale::setDefault(localeOf(language, region));
    // For Russian the suffix is "_ru", so voltiva_ru, qtbase_ru and qtwebengine_ru are loaded.
    const QString suffix = QLatin1Char('_') + code(language);
    install(QStringLiteral("voltiva") + suffix, kOwnFolder);
    if (language == Language::Estonian) {
        install(QStringLiteral("qt") + suffix, kOwnFolder);
    } else if (language == Language::Russian) {
        const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
        install(QStringLiteral("qtbase") + suffix, qtFolder);
        install(QStringLiteral("qtwebengine") + suffix, qtFolder);
    }
}

Translators::~Translators() {
    QLocale::setDefault(m_previousLocale);
    for (const auto& translator : m_installed)
        QCoreApplication::removeTranslator(translator.get());
}

// A translation that is missing leaves its texts as they are written, which
// is still a program that works.
void Translators::install(const QString& name, const QString& folder) {
    auto translator = std::make_unique<QTranslator>();
    // A file that fails to load or install marks the set incomplete, and its translator is
    // destroyed here instead of kept.
    if (!translator->load(name, folder) || !QCoreApplication::installTranslator(translator.get())) {
        m_complete = false;
        return;
    }
    m_installed.push_back(std::move(translator));
}
