// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#include "vcl/core/Events.h"

#include "vcl/core/Errors.h"

#include <QtDebug>

namespace vcl {

namespace {
TErrorReport &ErrorReport()
{
    static TErrorReport report;
    return report;
}

void Report(const Exception &error)
{
    if (ErrorReport())
        ErrorReport()(error);
    else
        qWarning().noquote() << error.Message();
}
} // namespace

void HandleEvent(const std::function<void()> &handler) noexcept
{
    try {
        handler();
    } catch (const Exception &error) {
        Report(error);
    } catch (const std::exception &error) {
        Report(Exception(QString::fromLocal8Bit(error.what())));
    } catch (...) {
        // Nothing to read from it: say so in the words of the platform's own messages.
        Report(Exception(QStringLiteral("Ein unbekannter Fehler ist aufgetreten")));
    }
}

void SetErrorReport(TErrorReport report)
{
    ErrorReport() = std::move(report);
}

} // namespace vcl
