#pragma once

#include "RowTableModel.h"
#include "figures/TariffPeriod.h"

#include <QHash>

// The stored prices as a bill lists them (showTariffs), and what the price form takes
// from a row: the package box's entry (every package has one of its own),
// the type as the type box names it, the price with the decimals it was
// stored with, and as the last day the row's own or, for a price without
// one, today's, which the form offers when the user gives it an end. A fixed
// monthly fee names its consumption point where a price names its package,
// and its price, per month, stands in a column of its own.
class TariffTableModel : public RowTableModel<TariffPeriod> {
public:
    enum Column { Part, Package, Name, Type, Price, Fee, From, Until };

    explicit TariffTableModel(QObject* parent = nullptr);

    // The consumption points' addresses by id, for the fees' point column.
    void setPointNames(QHash<int, QString> names);
    // The point column's text of a fee.
    QString pointText(const TariffPeriod& fee) const;

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    // The prices and fees grouped by part of the bill.
    void showTariffs(std::vector<TariffPeriod> tariffs);
    // The row of the price with that id; -1 when there is none.
    int rowOfId(int id) const;
    // The price as the form shows it: at least four decimals, and as many
    // more as were stored.
    static QString priceText(double price);

protected:
    QVariant editValue(const TariffPeriod& tariff, int column) const override;

private:
    QHash<int, QString> m_pointNames;
};
