#pragma once

#include "support/databases.h"

#include <QString>
#include <QStringList>

// The statements the server road sent before the program kept its tables in
// its own form: 37 tables of one column each, MyISAM and the three-byte utf8,
// the goods table named twice. Word for word, as older shops' servers ran them.
const QStringList& OlderServerStatements();

// A new database of that name on the test server made by those statements
// alone, the globals and the shared connection on it; the program's own
// steps have not run on it yet.
::testing::AssertionResult UseOlderServerDatabase(const TestServer& server, const QString& name);

// The start-up's schema steps on the shared connection: the server road's
// (its table set, then the columns), then the sign-in's (tables, columns).
bool RunStartupSchemaSteps();
