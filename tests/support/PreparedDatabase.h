#pragma once

#include <QString>

// The database file that tests copy into their homes instead of building the
// whole schema in every test, which costs half a second each. CTest makes it
// once per run with the prepare_database fixture, before every suite; a suite
// started by hand makes it itself when it is missing or older than the
// program that makes it. Tests about building the file (the first start,
// partial files, upgrades from an earlier version) build theirs as the
// program does.
namespace PreparedDatabase {

// Where the prepared file lies in the build tree.
QString path();

// The prepared file, made first when it is missing or out of date; empty,
// with a warning that says why, when it cannot be made.
QString upToDatePath();

} // namespace PreparedDatabase
