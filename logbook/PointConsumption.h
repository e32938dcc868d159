#pragma once

#include <optional>
#include <vector>

class DatabaseConnection;

// CP_CONSUMPTION: one row per consumption point, the kWh of the last 365 days
// before today by kind (24h, day, night), each reckoning's amount taken pro
// rata by days; displays that count as no kind (MeterRegisters) left out.
// Each row also carries the highest reading id reckoned when it was written
// (Columns::Consumption::readingsReckoned), for the start check.
class PointConsumption {
public:
    explicit PointConsumption(DatabaseConnection& connection) : m_connection(connection) {}

    // Writes the rows of these points (of every point without a list), the
    // mark raised to `readingsReckoned` where it is lower. Returns the rows
    // written.
    int store(const std::optional<std::vector<int>>& pointIds, int readingsReckoned);

private:
    DatabaseConnection& m_connection;
};
