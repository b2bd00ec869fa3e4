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

void Report(const QString &message)
{
    if (ErrorReport())
        ErrorReport()(message);
    else
        qWarning().noquote() << message;
}
} // namespace

void HandleEvent(const std::function<void()> &handler) noexcept
{
    try {
        handler();
    } catch (const Exception &error) {
        Report(error.Message());
    } catch (const std::exception &error) {
        Report(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        // Nothing to read from it: say so in the words of the platform's own messages.
        Report(QStringLiteral("Ein unbekannter Fehler ist aufgetreten"));
    }
}

void SetErrorReport(TErrorReport report)
{
    ErrorReport() = std::move(report);
}

} // namespace vcl
