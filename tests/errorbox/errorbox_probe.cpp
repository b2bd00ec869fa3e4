// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
// Rejects one typed text through the real error report and describes the box that opens, so that a test can
// watch from another process: a box that loads what the text names would hang or grow here, not in the test.
// Usage: errorbox_probe HEX [TIMES], the text as UTF-16 code units in hex (a lone surrogate survives that);
// with TIMES, the text repeated that often is pasted into an edit, and what the edit holds is rejected.
// Prints
//   format=N (Qt::TextFormat), fits=0|1 (box and button inside the screen's available area), text=HEX,
//   focusable=0|1 (whether the sentence can take the focus, which makes a screen reader pass it over).
#include "Utf16Hex.h"
#include "vcl/Application.h"
#include "vcl/Controls.h"
#include "vcl/core/Conversion.h"
#include "vcl/core/Events.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <chrono>
#include <cstdio>

namespace {
void Describe(QMessageBox &box)
{
    const QRect screen = box.screen()->availableGeometry();
    const QPushButton *ok = box.findChild<QPushButton *>();
    const bool fits = screen.contains(box.frameGeometry()) && ok &&
                      screen.contains(QRect(ok->mapToGlobal(QPoint(0, 0)), ok->size()));
    const QLabel *sentence = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    const bool focusable = !sentence || sentence->focusPolicy() != Qt::NoFocus;
    std::printf("format=%d\nfits=%d\ntext=%s\nfocusable=%d\n", static_cast<int>(box.textFormat()),
                fits ? 1 : 0, ToHex(box.text()).constData(), focusable ? 1 : 0);
    std::fflush(stdout);
    box.accept();
}
} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    vcl::SetUpPlatform();
    if (argc != 2 && argc != 3)
        return 2;
    QString typed = FromHex(argv[1]);
    if (argc == 3) {
        QGuiApplication::clipboard()->setText(typed.repeated(QByteArray(argv[2]).toInt()));
        vcl::TEdit edit;
        edit.paste();
        typed = edit.text();
    }

    using namespace std::chrono_literals;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, &watch, [&watch] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            box && box->isVisible()) {
            watch.stop();
            Describe(*box);
        }
    });
    watch.start(10ms);
    vcl::HandleEvent([&typed] { vcl::StrToInt(typed); });
    return 0;
}
