#pragma once

#include "AgreementLog.h"
#include "ReadingsLog.h"
#include "StoreResult.h"
#include "readers/AccountRow.h"
#include "readers/MeterBlock.h"

#include <QString>
#include <optional>
#include <vector>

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
        // The meter-reading page's blocks as read, so that what follows from
        // the page needs no second reading of it.
        std::vector<MeterBlock> meterBlocks;
    };

    // One page read and being stored, an item (a meter block or a contract)
    // at a time, so that a caller can do other work between the items. The
    // meter blocks are committed together after the last one.
    class Job {
    public:
        Page page() const { return m_page; }
        bool done() const;
        int items() const;
        int itemsDone() const { return static_cast<int>(m_next); }
        // Stores the next item; one that fails is reported and the job goes on.
        void storeNext();
        // Commits what the items stored so far wrote; the last item does it
        // itself. A job given up half way is finished by this or by the
        // next start.
        void finish();
        Outcome outcome() const { return {m_page, m_result, m_blocks}; }
        // The meter blocks the page was read into; none on the agreement page.
        const std::vector<MeterBlock>& meterBlocks() const { return m_blocks; }

    private:
        friend class PageLog;
        Job(PageLog& log, Page page) : m_log(log), m_page(page) {}

        PageLog& m_log;
        Page m_page;
        std::vector<MeterBlock> m_blocks;
        std::vector<AccountRow> m_rows;
        size_t m_next = 0;
        StoreResult m_result;
    };

    explicit PageLog(Database& database) : m_agreements(database), m_readings(database) {}

    static std::optional<Page> recognise(const QString& address);
    // Reads the page; nothing for a page that is neither.
    std::optional<Job> start(const QString& address, const QString& markup);
    // Reads and stores the whole page at once.
    std::optional<Outcome> store(const QString& address, const QString& markup);

private:
    AgreementLog m_agreements;
    ReadingsLog m_readings;
};
