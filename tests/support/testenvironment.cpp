#include "support/testenvironment.h"

#include "platform/secretstore.h"

#include <QDir>
#include <QFile>
#include <QtGlobal>

namespace {
QtMessageHandler defaultHandler = nullptr;

// The headless platform cannot raise windows; saying so for every window only
// buries the output that matters.
void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.startsWith(QLatin1String("This plugin does not support")))
        return;
    if (defaultHandler)
        defaultHandler(type, context, message);
}
} // namespace

void PrepareTestEnvironment(const QString& folder)
{
    defaultHandler = qInstallMessageHandler(quietHandler);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The headless screen is as large as the shop's (the platform's own is
    // 800 x 800), unless the run names a screen of its own.
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen") {
        QFile screen(folder + QStringLiteral("/screen.json"));
        if (screen.open(QIODevice::WriteOnly)) {
            screen.write(R"({"screens": [{"name": "shop", "x": 0, "y": 0, "width": 1280, "height": 800,)"
                         R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1.0}]})");
            screen.close();
            qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(screen.fileName()));
        }
    }
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder));
    qputenv("XDG_DATA_HOME", QFile::encodeName(folder + QStringLiteral("/data")));
    // Documents (PDFs, workbooks) go to a folder of this run: the desktop's
    // documents folder is named in user-dirs.dirs, not by the variable alone.
    const QString documents = folder + QStringLiteral("/documents");
    QDir().mkpath(documents);
    qputenv("XDG_DOCUMENTS_DIR", QFile::encodeName(documents));
    {
        QFile dirs(folder + QStringLiteral("/user-dirs.dirs"));
        if (dirs.open(QIODevice::WriteOnly))
            dirs.write("XDG_DOCUMENTS_DIR=\"" + QFile::encodeName(documents) + "\"\n");
    }
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        QDir().mkpath(folder + QStringLiteral("/runtime"));
        QFile::setPermissions(folder + QStringLiteral("/runtime"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder + QStringLiteral("/runtime")));
    }
    // A run under a desktop locale: the environment names it as a desktop
    // session does, and the application object takes it from there.
    if (const QByteArray locale = qgetenv("MERAPU_TEST_LOCALE"); !locale.isEmpty()) {
        qputenv("LANG", locale);
        qputenv("LC_ALL", locale);
    }
    setKeyringAllowed(false);
}
