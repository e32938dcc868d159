/*
 * Picks a page kind from the address and reads the markup into meter blocks or account rows. It
 * then stores them one per storeNext call through a Job that keeps its place and the StoreResult
 * the items share. The readings log is asked to finish its page once, after the last block.
 */
#include "PageLog.h"

#include "readers/AgreementPageReader.h"
#include "readers/ReadingsPageReader.h"

std::optional<PageLog::Page> PageLog::recognise(const QString& address) {
    // The address is lowered so that its case does not matter.
    const QString lowered = address.toLower();
    if (lowered.contains(QLatin1String("electricity/count")))
        return Page::Readings;
    if (lowered.contains(QLatin1String("electricity/agreement")))
        return Page::Agreement;
    return std::nullopt;
}

std::optional<PageLog::Job> PageLog::start(const QString& address, const QString& markup) {
    const std::optional<Page> page = recognise(address);
    if (!page)
        return std::nullopt;
    // A page left half stored (the database was lost) is stored again whole.
    m_readings.abandonPage();
    Job job(*this, *page);
    if (*page == Page::Readings)
        job.m_blocks = ReadingsPageReader::readMeterBlocks(markup);
    else
        job.m_rows = AgreementPageReader::readAccountTables(markup);
    return job;
}

std::optional<PageLog::Outcome> PageLog::store(const QString& address, const QString& markup) {
    std::optional<Job> job = start(address, markup);
    if (!job)
        return std::nullopt;
    while (!job->done())
        job->storeNext();
    return job->outcome();
}

int PageLog::Job::items() const {
    return static_cast<int>(m_page == Page::Readings ? m_blocks.size() : m_rows.size());
}

bool PageLog::Job::done() const {
    return itemsDone() >= items();
}

void PageLog::Job::storeNext() {
    // A job with no items is done from the start, so storeNext never calls finish for it.
    if (done())
        return;
    if (m_page == Page::Readings)
        m_log.m_readings.storeOne(m_blocks[m_next], m_result);
    else
        m_log.m_agreements.storeOne(m_rows[m_next], m_result);
    ++m_next;
    if (done())
        finish();
}

void PageLog::Job::finish() {
    // Only the readings page has anything to finish; the agreement log is left as it is.
    if (m_page == Page::Readings)
        m_log.m_readings.finishPage(m_result);
}
