#pragma once

#include "logbook/TariffLog.h"
#include "logbook/TariffPeriod.h"

#include <QWidget>
#include <optional>
#include <vector>

class Logbook;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QTableWidget;

// The user's prices: a table of those stored and a form to add a price,
// change the selected one or end it on a day. Input that cannot be stored is
// refused with a sentence saying why; nothing is written then. A change is
// written on the logbook's worker together with every reckoning's cost
// brought in step; the editor says how it went when that is done.
class TariffEditor : public QWidget {
    Q_OBJECT
public:
    explicit TariffEditor(QWidget* parent = nullptr);

    void showLogbook(Logbook& logbook);
    // Reads the prices and the packages to choose from again.
    void reload();

    // A display type as the user's language names it; the portal's own name
    // of it is what is stored.
    static QString kindName(EnergyKind kind);

protected:
    void showEvent(QShowEvent* event) override;

private:
    static QString everyPackageText();
    static QString problemText(TariffLog::Problem problem);
    void buildForm();
    void readWhenSeen();
    void fillForm(int row);
    void add();
    void change();
    void end();
    // The form's price, or nothing (and the reason shown) when it is no number.
    std::optional<TariffPeriod> entered();
    const TariffPeriod* selected();
    void finish(TariffLog::Problem problem);
    void say(const QString& text, bool failure);

    Logbook* m_logbook = nullptr;
    bool m_stale = true;
    std::vector<TariffPeriod> m_tariffs;
    QTableWidget* m_grid = nullptr;
    QComboBox* m_package = nullptr;
    QLineEdit* m_name = nullptr;
    QComboBox* m_type = nullptr;
    QLineEdit* m_price = nullptr;
    QDateEdit* m_from = nullptr;
    QCheckBox* m_hasEnd = nullptr;
    QDateEdit* m_until = nullptr;
    QLabel* m_message = nullptr;
};
