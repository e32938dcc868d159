/*
 * Turns whatever exception is in flight into a Failure pairing a message for the user with the
 * engine's words.
 */
#include "StoreFailure.h"

#include "store/DatabaseError.h"

#include <QCoreApplication>
#include <exception>

StoreFailure::Failure StoreFailure::ofCurrentException() {
    try {
        // Rethrows the active exception, so this must be called from inside a catch handler; with
        // no exception in flight std::terminate is called.
        throw;
    } catch (const DatabaseError& error) {
        // A refusal's message is already in the user's words and goes through with empty details.
        if (error.isRefusal())
            return {error.message(), QString()};
        return ofEngineText(error.message());
    } catch (const std::exception& error) {
        return ofEngineText(QString::fromUtf8(error.what()));
    } catch (...) {
        return ofEngineText(QStringLiteral("Unknown error"));
    }
}

StoreFailure::Failure StoreFailure::ofEngineText(const QString& engineText) {
    return {QCoreApplication::translate("StoreFailure", "andmebaasi viga"), engineText};
}
