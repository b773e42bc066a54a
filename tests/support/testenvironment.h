#pragma once

#include <QString>

// What every test program sets before its application object exists: a
// private configuration, data, documents and run-time folder under the given
// folder, the shop's screen size on the headless platform, the desktop locale
// a run names, no desktop keyring, and the headless platform's notes about
// raising windows left out.
void PrepareTestEnvironment(const QString& folder);
