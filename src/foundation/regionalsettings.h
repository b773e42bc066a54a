#pragma once

#include <QDate>
#include <QLocale>
#include <QString>
#include <functional>

// The program reads and writes dates and numbers in its own fixed forms,
// whatever the user's locale; these guard that nothing outside depends on it.

// Checks that English month names read as dates; warns the operator when not.
void CheckRegionalSettings();
// Makes the program's own default locale US English. Nothing outside the
// program is changed.
void ForceEnglishRegionalSettings();

// Makes the C library format and read numbers in the C form ("2.5", never
// "2,5"), whatever LC_NUMERIC or LANG the desktop sets: the workbook library
// and any other C code write files that other programs read. Called once the
// application object exists, since that object takes the desktop's locale.
void UseCNumberFormInCLibrary();

// The locale the program works in: English (United States).
QLocale ProgramLocale();

// Turns a text such as "01 January 2010" into a date; an invalid date when it
// does not convert. The check uses the program's own unless a test sets
// another (an empty function puts it back).
using DateTextParser = std::function<QDate(const QString&)>;
void setDateTextParserForTesting(DateTextParser parser);
