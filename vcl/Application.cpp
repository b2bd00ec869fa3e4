// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#include "vcl/Application.h"

#include <QFileInfo>
#include <QFont>
#include <QIcon>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>

namespace vcl {

namespace {
// Choices that must be made before the application object connects to the window system; hands argc through.
int &BeforeConnecting(int &argc)
{
    // A clock repaints a hand's box or a small display once a second. Through shared memory, X11 makes every
    // such repaint wait for a round trip to the server before the next one may touch the image, which wakes
    // two threads per tick; sent as a plain image request the few pixels cost less and nobody waits. A user's
    // own choice stands.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
    return argc;
}
} // namespace

TApplication::TApplication(int &argc, char **argv) : FApplication(BeforeConnecting(argc), argv)
{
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
    // The layouts were made for two Windows fonts; Liberation's are metric-compatible with their successors.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
    // The platform's own boxes speak in the windows' font too.
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    QApplication::setFont(font);
    if (QStyle *style = QStyleFactory::create(QStringLiteral("Fusion"))) {
        QApplication::setStyle(style);
        QApplication::setPalette(style->standardPalette());
    }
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
