#include "StoreFailure.h"

#include "store/DatabaseError.h"

#include <exception>

QString StoreFailure::messageOfCurrentException() {
    try {
        throw;
    } catch (const DatabaseError& error) {
        return error.message();
    } catch (const std::exception& error) {
        return QString::fromUtf8(error.what());
    } catch (...) {
        return QStringLiteral("Unknown error");
    }
}
