/*
 * Shows the stored tariff periods as an eight-column table. columns() pairs each title with a cell
 * text and, for most columns, a raw QVariant, and RowTableModel serves them. showTariffs sorts the
 * periods into bill order before setRows, and rowOfId finds a row by id in that order. A fixed fee
 * differs from a per-kWh price in three places: its price lands in the fee column, its package
 * cell names a consumption point from m_pointNames, and editValue gives the form that point too.
 */
#include "TariffTableModel.h"

#include "Convention.h"
#include "RegisterNames.h"
#include "TariffEditor.h"

#include <QCoreApplication>
#include <QLocale>
#include <algorithm>
#include <tuple>

namespace {

constexpr Qt::Alignment kText = Qt::AlignLeft | Qt::AlignVCenter;

QString packageText(const TariffPeriod& tariff) {
    return tariff.forEveryPackage() ? TariffEditor::everyPackageText() : tariff.package;
}

// A register the program counts reads in the user's words; any other as stored.
QString typeText(const TariffPeriod& tariff) {
    if (tariff.isFee())
        return TariffEditor::monthlyFeeText();
    if (tariff.forEveryRegister())
        return TariffEditor::everyRegisterText();
    return tariff.kind() == EnergyKind::Other ? tariff.type : RegisterNames::of(tariff.kind());
}

// A price per kWh and a fee a month each have a column of their own.
QString priceCellText(const TariffPeriod& tariff) {
    return tariff.isFee() ? QString() : Convention::decimal(tariff.price, 4);
}

QString feeCellText(const TariffPeriod& tariff) {
    return tariff.isFee() ? Convention::decimal(tariff.price, 2) : QString();
}

std::vector<RowColumn<TariffPeriod>> columns() {
    const QStringList titles{QCoreApplication::translate("TariffTableModel", "Arve osa"),
                             QCoreApplication::translate("TariffTableModel", "Pakett"),
                             QCoreApplication::translate("TariffTableModel", "Nimi"),
                             QCoreApplication::translate("TariffTableModel", "Näidik"),
                             QCoreApplication::translate("TariffTableModel", "Hind €/kWh"),
                             QCoreApplication::translate("TariffTableModel", "Kuutasu € kuus"),
                             QCoreApplication::translate("TariffTableModel", "Alates"),
                             QCoreApplication::translate("TariffTableModel", "Kuni")};
    constexpr Qt::Alignment kNumber = Qt::AlignRight | Qt::AlignVCenter;
    // The entries follow the Column enum (Part, Package, Name, Type, Price, Fee, From, Until), and
    // data() and editValue() switch on those values, so a new column must keep both in step.
    return {
        {titles.value(0), kText,
         [](const TariffPeriod& t) { return BillParts::shownName(t.part); }},
        {titles.value(1), kText, packageText,
         [](const TariffPeriod& t) { return QVariant(t.package); }},
        {titles.value(2), kText, [](const TariffPeriod& t) { return t.name; }},
        {titles.value(3), kText, typeText},
        {titles.value(4), kNumber, priceCellText,
         [](const TariffPeriod& t) { return t.isFee() ? QVariant() : QVariant(t.price); }},
        {titles.value(5), kNumber, feeCellText,
         [](const TariffPeriod& t) { return t.isFee() ? QVariant(t.price) : QVariant(); }},
        {titles.value(6), kText, [](const TariffPeriod& t) { return CellText::day(t.validFrom); },
         [](const TariffPeriod& t) { return QVariant(t.validFrom); }},
        {titles.value(7), kText, [](const TariffPeriod& t) { return CellText::day(t.validUntil); },
         [](const TariffPeriod& t) { return QVariant(t.validUntil); }},
    };
}

} // namespace

TariffTableModel::TariffTableModel(QObject* parent) : RowTableModel(columns(), parent) {}

// A bill's order: part by part, in each its prices per kWh by package,
// register and first day, then its fees.
void TariffTableModel::showTariffs(std::vector<TariffPeriod> tariffs) {
    // Tuples compare element by element: part index first, then false before true so prices come
    // before fees, then the package trimmed and lower-cased so "Day " and "day" group together,
    // then every-register rows (negated to false) before single registers, then register index,
    // first day and finally id.
    const auto order = [](const TariffPeriod& t) {
        return std::tuple(BillParts::indexOf(t.part), t.isFee(), t.package.trimmed().toLower(),
                          !t.forEveryRegister(), EnergyKinds::indexOf(t.kind()), t.validFrom, t.id);
    };
    // With the id closing the key, two rows can only tie on an equal id, and stable_sort keeps
    // such rows in the order given.
    std::stable_sort(
        tariffs.begin(), tariffs.end(),
        [&](const TariffPeriod& a, const TariffPeriod& b) { return order(a) < order(b); });
    setRows(std::move(tariffs));
}

int TariffTableModel::rowOfId(int id) const {
    const auto found = std::find_if(rows().begin(), rows().end(),
                                    [id](const TariffPeriod& tariff) { return tariff.id == id; });
    // The index is into the sorted rows; with a repeated id the first match wins.
    return found == rows().end() ? -1 : static_cast<int>(found - rows().begin());
}

// Prices are stored with six decimals; the form shows what was stored, so
// that a form left as it was loaded matches its row.
QString TariffTableModel::priceText(double price) {
    QString text = Convention::decimal(price, 6);
    // QLocale() is the default locale that Translators sets, so the point searched for is the one
    // the formatted text carries.
    const QString decimalPoint = QLocale().decimalPoint();
    // With the text 1,123400 and a comma as point: the point is at 1, so fourDecimals is 6 and two
    // zeros are chopped, leaving 1,1234; 1,123456 keeps all six.
    const qsizetype fourDecimals = text.indexOf(decimalPoint) + decimalPoint.size() + 4;
    while (text.size() > fourDecimals && text.endsWith(QLatin1Char('0')))
        text.chop(1);
    return text;
}

void TariffTableModel::setPointNames(QHash<int, QString> names) {
    // A reset rather than a data change, since any fee row's Package cell may change with the
    // names.
    beginResetModel();
    m_pointNames = std::move(names);
    endResetModel();
}

QString TariffTableModel::pointText(const TariffPeriod& fee) const {
    // Point id 0 marks a fee for every point.
    if (fee.pointId == 0)
        return TariffEditor::everyPointText();
    // An id with no name shows its number, so id 7 reads "7".
    return m_pointNames.value(fee.pointId, QString::number(fee.pointId));
}

QVariant TariffTableModel::data(const QModelIndex& index, int role) const {
    const TariffPeriod* tariff = rowAt(index.row());
    // Only a fee's displayed Package cell is replaced; other roles and all price rows come from
    // RowTableModel, where the Package column's raw value is still the package.
    if (tariff && tariff->isFee() && index.column() == Package && role == Qt::DisplayRole)
        return pointText(*tariff);
    return RowTableModel::data(index, role);
}

QVariant TariffTableModel::editValue(const TariffPeriod& tariff, int column) const {
    switch (column) {
    case Part:
        return BillParts::shownName(tariff.part);
    case Package:
        return tariff.isFee() ? pointText(tariff) : packageText(tariff);
    case Type:
        return tariff.forEveryRegister() ? TariffEditor::everyRegisterText()
                                         : RegisterNames::of(tariff.kind());
    case Price:
    case Fee:
        // Fees take the same four-to-six decimals as prices here, though their table cell shows
        // two.
        return priceText(tariff.price);
    case Until:
        return tariff.validUntil.isValid() ? tariff.validUntil : QDate::currentDate();
    default:
        return RowTableModel::editValue(tariff, column);
    }
}
