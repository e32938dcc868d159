#pragma once

#include "logbook/TariffLog.h"
#include "logbook/TariffPeriod.h"

#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

class DatabaseConnection;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QTableWidget;

// The user's prices: a table of those stored and a form to add a price,
// change the selected one or end it on a day. Input that cannot be stored is
// refused with a sentence saying why; nothing is written then. A stored
// change brings every reckoning's cost in step before it is announced.
class TariffEditor : public QWidget {
    Q_OBJECT
public:
    explicit TariffEditor(QWidget* parent = nullptr);

    void showDatabase(DatabaseConnection& connection);
    // Reads the prices and the packages to choose from again.
    void reload();

signals:
    void pricesChanged();

private:
    void buildForm();
    void fillForm(int row);
    void add();
    void change();
    void end();
    // The form's price, or nothing (and the reason shown) when it is no number.
    std::optional<TariffPeriod> entered();
    const TariffPeriod* selected();
    void store(const std::function<TariffLog::Problem(TariffLog&)>& write);
    void finish(TariffLog::Problem problem);
    void say(const QString& text, bool failure);

    DatabaseConnection* m_connection = nullptr;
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
