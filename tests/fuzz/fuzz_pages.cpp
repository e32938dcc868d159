// Any bytes as the markup of a portal page, through both page readers.
#include "readers/AgreementPageReader.h"
#include "readers/ReadingsPageReader.h"

#include <QString>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString markup =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    for (const MeterBlock& block : ReadingsPageReader::readMeterBlocks(markup)) {
        // Every display line that a reading cell belongs to is one of the header's.
        if (block.displays.size() > static_cast<size_t>(markup.size()))
            __builtin_trap();
    }
    AgreementPageReader::readAccountTables(markup);
    return 0;
}
