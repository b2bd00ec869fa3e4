// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#include "vcl/Application.h"

#include "vcl/Accessible.h"
#include "vcl/ErrorReport.h"
#include "vcl/KeyRepeat.h"
#include "vcl/core/Events.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFrame>
#include <QIcon>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QPushButton>
#include <QTranslator>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace vcl {

namespace {
// While the application object connects to the window system, Qt's messages are held back: if no display can
// be reached, Qt would print an English hint about reinstalling and abort, where one German line and status 1
// say what is wrong. Once connected, the held messages go out as usual.
struct TConnecting
{
    QByteArray program;
    QtMessageHandler previous = nullptr;
    struct THeld
    {
        QtMsgType type = QtDebugMsg;
        const char *category = nullptr; // a category's name lives as long as the program
        QString message;
    };
    QList<THeld> held;
};

TConnecting &Connecting()
{
    static TConnecting connecting;
    return connecting;
}

// Whether Qt's Wayland platform is installed where Qt looks for its platform plugins.
bool HasWaylandPlatform()
{
    const QStringList folders = QCoreApplication::libraryPaths();
    return std::any_of(folders.begin(), folders.end(), [](const QString &folder) {
        return !QDir(folder + QStringLiteral("/platforms"), QStringLiteral("*qwayland*"), QDir::NoSort,
                     QDir::Files)
                    .isEmpty();
    });
}

// Why no window system could be reached, as the session in the environment shows it.
const char *NoSession()
{
    if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return "keine grafische Sitzung (DISPLAY ist nicht gesetzt oder nicht erreichbar).";
    if (!HasWaylandPlatform())
        return "Wayland-Sitzung gefunden, aber die Wayland-Anbindung von Qt fehlt (Debian-Paket "
               "qt6-wayland).";
    return "keine grafische Sitzung (weder WAYLAND_DISPLAY noch DISPLAY ist erreichbar).";
}

void WhileConnecting(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtFatalMsg) {
        Connecting().held.append({type, context.category, message});
        return;
    }
    std::fprintf(stderr, "%s: %s\n", Connecting().program.constData(), NoSession());
    std::_Exit(1);
}

// Choices that must be made before the application object connects to the window system; hands argc through.
int &BeforeConnecting(int &argc, char **argv)
{
    Connecting().program = argc > 0 ? QFileInfo(QFile::decodeName(argv[0])).fileName().toLocal8Bit() : "";
    Connecting().previous = qInstallMessageHandler(WhileConnecting);
    // A clock repaints a hand's box or a small display once a second. Through shared memory, X11 makes every
    // such repaint wait for a round trip to the server before the next one may touch the image, which wakes
    // two threads per tick; sent as a plain image request the few pixels cost less and nobody waits. A user's
    // own choice stands.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
    return argc;
}

// Enter presses the focused push button, as Space does; outside dialogs Qt's buttons leave Enter alone.
class TEnterPressesButtons : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<const QKeyEvent *>(event);
        auto *button = qobject_cast<QPushButton *>(watched);
        if (!button || !button->hasFocus() || key->isAutoRepeat() ||
            (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter))
            return false;
        button->click();
        return true;
    }
};

// Qt's own texts (an edit's context menu, the standard buttons) in German like everything else, whatever the
// locale. Without Qt's translation catalogue they stay English.
void UseGermanQtTexts()
{
    static QTranslator translator;
    if (translator.load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&translator);
}

void Connected()
{
    qInstallMessageHandler(Connecting().previous);
    const auto held = std::exchange(Connecting().held, {});
    for (const auto &[type, category, message] : held)
        qt_message_output(type, QMessageLogContext(nullptr, 0, nullptr, category), message);
}
} // namespace

TApplication::TApplication(int &argc, char **argv) : FApplication(BeforeConnecting(argc, argv), argv)
{
    Connected();
    SetUpPlatform();
    // Docks and task bars match a window with its menu entry by this name (WM_CLASS on X11, the app id on
    // Wayland); the entry is named after the program file, and so is the application.
    QGuiApplication::setDesktopFileName(QCoreApplication::applicationName());
    // The menu entry's own picture, which every program compiles in under this name.
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/clocks/icon.svg")));
}

int TApplication::Run(QWidget &mainWindow)
{
    mainWindow.show();
    return QApplication::exec();
}

void SetUpPlatform()
{
    // Once only: a second filter would press a button twice, a second catalogue be searched in vain.
    static bool done = false;
    if (std::exchange(done, true))
        return;
    UseGermanQtTexts();
    qApp->installEventFilter(new TEnterPressesButtons(qApp));
    UseOneActionPerHeldKey();
    SetErrorReport(ShowException);
    // The layouts' plain frames are panels; Qt would show them to a reader as frames, which a reader takes
    // for windows of their own, and then drops the focus of every control inside as that of an inactive
    // window.
    UseAccessibleRole(QFrame::staticMetaObject, QAccessible::Pane);
    // The layouts were made for two Windows fonts; Liberation's are metric-compatible with their successors.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
    // The platform's own boxes speak in the windows' font too.
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    QApplication::setFont(font);
    // Style, palette and colour scheme stay the desktop's (and a user's -style or QT_STYLE_OVERRIDE): the
    // windows' background and text are the system's colours. Where the desktop names none, Qt's default is
    // Fusion with its own palette.
}

QString ApplicationTitle()
{
    return TitleFromPath(QApplication::applicationFilePath());
}

QString TitleFromPath(const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    const QString stem = name.left(name.indexOf(QLatin1Char('.')));
    return stem.left(1) + stem.mid(1).toLower();
}

} // namespace vcl
