#pragma once

#include <QString>

// The program's files hold addresses, contract and meter numbers, readings
// and the database password: they are the user's alone, whatever the umask
// (folders 0700, files 0600). The mode of a folder the program did not make
// is the user's choice and stays as it is: a shared folder stays shared.
namespace PrivateFiles {

// Makes the folder (and its parents); the folder itself, when this call made
// it, is kept to the user. A folder that was there already keeps its mode.
void makeFolder(const QString& folder);
// Keeps an existing file to the user; a missing one is left alone.
void restrictFile(const QString& file);
// Makes the file empty and the user's alone where there is none (its folder
// too, with the folder's usual mode), else keeps the existing file to the
// user: what is then written into it is never readable by others.
void makeFile(const QString& file);
// Renames a finished file into place, its data and the rename both on the
// disk before this returns. Raises DatabaseError when the rename fails.
void moveIntoPlace(const QString& from, const QString& to);
// The same, but a file, link or folder that has the name meanwhile stays as
// it is: the rename fails instead (DatabaseError).
void moveToFreeName(const QString& from, const QString& to);

} // namespace PrivateFiles
