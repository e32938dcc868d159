#pragma once

#include "AgreementLog.h"
#include "ReadingsLog.h"
#include "StoreResult.h"

#include <QString>
#include <optional>

class Database;

// Recognises a portal page by its address and stores what it holds: the
// meter-reading page ("electricity/count") through the readings log, the
// agreement page ("electricity/agreement") through the agreement log. The
// readings page is tested first, so an address naming both is read as one.
class PageLog {
public:
    enum class Page { Readings, Agreement };
    struct Outcome {
        Page page;
        StoreResult result;
    };

    explicit PageLog(Database& database) : m_agreements(database), m_readings(database) {}

    static std::optional<Page> recognise(const QString& address);
    // Nothing for a page that is neither; otherwise what storing it did.
    std::optional<Outcome> store(const QString& address, const QString& markup);

private:
    AgreementLog m_agreements;
    ReadingsLog m_readings;
};
