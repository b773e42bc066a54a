// The main of every test program: a headless application, a private
// configuration folder, and no desktop keyring.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

#include "foundation/regionalsettings.h"
#include "support/testenvironment.h"

int main(int argc, char* argv[])
{
    QTemporaryDir config;
    PrepareTestEnvironment(config.path());
    QApplication application(argc, argv);
    // As the program does: the C library's numbers stay in the C form under
    // the locale the environment names.
    UseCNumberFormInCLibrary();
    QApplication::setQuitOnLastWindowClosed(false);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
