#pragma once

#include "figures/TariffPeriod.h"
#include "logbook/Reply.h"
#include "logbook/TariffLog.h"

#include <QFuture>
#include <QWidget>
#include <optional>
#include <utility>
#include <vector>

class Logbook;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QHBoxLayout;
class QDataWidgetMapper;
class DayEdit;
class QLabel;
class QLineEdit;
class QTableView;
class TariffTableModel;

// The user's prices and fixed monthly fees, grouped by part of the bill as
// a bill lists them: a table of those stored and a form whose kind chooser
// tells a price per kWh (of a part, a package and a register or every
// register) from a monthly fee (of a part and a consumption point, or of
// every point). The form adds a price, changes the selected one, ends it on
// a day or replaces the current price of its part, package and register from
// a day on. Choosing a row, also the one already chosen,
// loads it into the form. A change is written only from a form loaded from
// the row it changes, and only while that row is as it was loaded; a form
// that matches its row writes nothing. Input that cannot be stored is
// refused with a sentence saying why; nothing is written then. A change is
// written on the logbook's worker together with every reckoning's cost
// brought in step; the editor says how it went when that is done.
class TariffEditor : public QWidget {
    Q_OBJECT
public:
    explicit TariffEditor(Logbook& logbook, QWidget* parent = nullptr);

    // Reads the prices and the packages to choose from again.
    void reload();

    // The package box's entry for a price of every package.
    static QString everyPackageText();
    // The point box's entry for a fee of every consumption point.
    static QString everyPointText();
    // The register box's entry for a price of every register.
    static QString everyRegisterText();
    // What a fixed monthly fee is called in the kind chooser and the table.
    static QString monthlyFeeText();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void connectLogbook();
    static QString problemText(TariffLog::Problem problem, bool fee);
    bool feeForm() const;
    // The form for a price or a fee: the package box becomes the point box.
    void showKind();
    void fillPoints();
    // Reads the consumption points to choose from and to name the fees by.
    void readPoints();
    // The form's fee at the point of that entry of the point box.
    std::optional<TariffPeriod> enteredFee(int entry, double price);
    void buildForm();
    void buildGrid();
    void buildFields();
    void mapFields();
    QGridLayout* fieldLayout();
    QHBoxLayout* buttonRow();
    BillPart enteredPart() const;
    void buildPackageBox();
    void readWhenSeen();
    void fillPackages();
    // Selects the row of the price that was selected before the prices were
    // read again, without loading it into the form.
    void keepSelection(int tariffId);
    void load(int row);
    void add();
    void change();
    // Enter in the form: the row it was loaded from is changed, or a new
    // price is added when it holds none.
    void applyForm();
    void end();
    void startNewPrice();
    // The form's price, or nothing (and the reason shown) when it is no number.
    std::optional<TariffPeriod> entered();
    // The selected price, or nothing (and the user asked to choose one).
    std::optional<TariffPeriod> selected();
    void finishWhenWritten(QFuture<Reply<TariffLog::Problem>> writing);
    void finish(TariffLog::Problem problem);
    void sayStale();
    void say(const QString& text, bool failure);

    Logbook& m_logbook;
    bool m_stale = true;
    // The price the form was loaded from, as it was then.
    std::optional<TariffPeriod> m_loaded;
    TariffTableModel* m_model = nullptr;
    QDataWidgetMapper* m_mapper = nullptr;
    QTableView* m_grid = nullptr;
    std::vector<std::pair<int, QString>> m_points; // id and address, by address
    QComboBox* m_kind = nullptr;
    QComboBox* m_part = nullptr;
    QLabel* m_packageLabel = nullptr;
    QComboBox* m_package = nullptr;
    QLineEdit* m_name = nullptr;
    QComboBox* m_type = nullptr;
    QLineEdit* m_price = nullptr;
    DayEdit* m_from = nullptr;
    QCheckBox* m_hasEnd = nullptr;
    DayEdit* m_until = nullptr;
    QLabel* m_message = nullptr;
};
