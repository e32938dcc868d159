#pragma once

#include <QString>

// The program's files hold addresses, contract and meter numbers and
// readings: they are the user's alone, whatever the umask (folders 0700,
// files 0600).
namespace PrivateFiles {

// Makes the folder (and its parents) and keeps it to the user.
void makeFolder(const QString& folder);
// Keeps an existing folder or file to the user; a missing one is left alone.
void restrictFolder(const QString& folder);
void restrictFile(const QString& file);
// Renames a finished file into place, its data and the rename both on the
// disk before this returns. Raises DatabaseError when the rename fails.
void moveIntoPlace(const QString& from, const QString& to);

} // namespace PrivateFiles
