#pragma once

// The program reads and writes dates and numbers in its own fixed forms,
// whatever the user's locale; these guard that nothing outside depends on it.

// Checks that English month names read as dates; warns the operator when not.
void CheckRegionalSettings();
// Makes the program's own default locale US English. Nothing outside the
// program is changed.
void ForceEnglishRegionalSettings();
