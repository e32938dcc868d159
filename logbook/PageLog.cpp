#include "PageLog.h"

#include "readers/AgreementPageReader.h"
#include "readers/ReadingsPageReader.h"

std::optional<PageLog::Page> PageLog::recognise(const QString& address) {
    const QString lowered = address.toLower();
    if (lowered.contains(QLatin1String("electricity/count")))
        return Page::Readings;
    if (lowered.contains(QLatin1String("electricity/agreement")))
        return Page::Agreement;
    return std::nullopt;
}

std::optional<PageLog::Outcome> PageLog::store(const QString& address, const QString& markup) {
    const std::optional<Page> page = recognise(address);
    if (!page)
        return std::nullopt;
    if (*page == Page::Readings)
        return Outcome{*page, m_readings.store(ReadingsPageReader::readMeterBlocks(markup))};
    return Outcome{*page, m_agreements.store(AgreementPageReader::readAccountTables(markup))};
}
