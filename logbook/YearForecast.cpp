/*
 * Estimates the whole of the year the readings end in. The months of that year that start before
 * span.end count as counted, and the year before's same months from the end's month on are added,
 * with the part month scaled by its days left. The result is null when nothing is counted, when
 * the year is counted to 31 December, or when the span misses the days the estimate leans on.
 */
#include "YearForecast.h"

#include <algorithm>
#include <map>

std::optional<YearForecast> YearForecast::of(const std::vector<MonthlyTotals::Month>& months,
                                             const CountedSpan& span) {
    if (!span.first.isValid())
        return std::nullopt;
    YearForecast forecast;
    forecast.lastDay = span.end.addDays(-1);
    forecast.year = forecast.lastDay.year();
    const QDate nextYear(forecast.year + 1, 1, 1);
    // The month the readings end in, or the one after when they end with a month.
    const QDate partMonth(span.end.year(), span.end.month(), 1);
    if (span.end == nextYear || !span.covers(partMonth.addYears(-1), nextYear.addYears(-1)) ||
        !span.covers(QDate(forecast.year, 1, 1), span.end))
        return std::nullopt;

    // Months are keyed by their first day; the pointers stay valid because months is not changed
    // here.
    std::map<QDate, const MonthlyTotals::Month*> byMonth;
    for (const MonthlyTotals::Month& month : months)
        byMonth[month.month] = &month;
    for (const MonthlyTotals::Month& month : months) {
        if (month.month.year() == forecast.year && month.month < span.end) {
            forecast.kwhSoFar += month.totalKwh();
            forecast.costSoFar += month.totalCost();
        }
    }
    forecast.kwh = forecast.kwhSoFar;
    forecast.cost = forecast.costSoFar;
    for (QDate month = partMonth; month < nextYear; month = month.addMonths(1)) {
        const auto before = byMonth.find(month.addYears(-1));
        if (before == byMonth.end())
            continue; // counted, and nothing used
        const QDate next = month.addMonths(1);
        // Example: an end on 11 June leaves 20 of 30 days, so two thirds of last June is added and
        // the later months count whole. An end on 1 July starts the loop at July with its whole
        // share.
        const double left = static_cast<double>(std::max(month, span.end).daysTo(next)) /
                            static_cast<double>(month.daysTo(next));
        forecast.kwh += before->second->totalKwh() * left;
        forecast.cost += before->second->totalCost() * left;
    }
    return forecast;
}
