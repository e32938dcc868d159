/*
 * Names an entry's type: folder, a file without an ending, or its ending upper-cased (csv gives
 * CSV).
 */
#include "FileTypeNames.h"

#include <QFileInfo>

QString FileTypeNames::type(const QFileInfo& info) const {
    if (info.isDir())
        return tr("Kaust");
    if (info.suffix().isEmpty())
        return tr("Fail");
    return tr("%1-fail", "%1: the file name's ending, as CSV").arg(info.suffix().toUpper());
}
