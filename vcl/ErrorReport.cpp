// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#include "vcl/ErrorReport.h"

#include "vcl/Application.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QScreen>
#include <QStringList>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace vcl {

namespace {
TErrorSink &ErrorSink()
{
    static TErrorSink sink;
    return sink;
}

// A quote of up to 61 characters is shown whole; a longer one keeps this many at each end around an ellipsis,
// enough to recognise what was typed or pasted while the box stays a few lines high.
constexpr qsizetype KeptAtEachEnd = 30;

// True for a code point that would act on the text around it instead of being seen: controls (a line feed
// breaks the box's line), format characters (U+202E reverses what follows), line and paragraph separators,
// and a surrogate that has lost its partner.
bool Acts(char32_t codePoint)
{
    switch (QChar::category(codePoint)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return false;
    }
}

QString CodeOf(char32_t codePoint)
{
    return QStringLiteral("<U+") + QString::number(codePoint, 16).toUpper().rightJustified(4, u'0') + u'>';
}

// The quoted text as the pieces the user sees, one per character, so that shortening never splits one. In a
// character with a code point that acts, each code point is a piece of its own, written as its code where it
// acts.
QStringList Pieces(const QString &text)
{
    QStringList pieces;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    QStringList codePoints; // emptied for each character
    for (qsizetype start = 0, end = finder.toNextBoundary(); end != -1;
         start = end, end = finder.toNextBoundary()) {
        const QStringView character = QStringView(text).sliced(start, end - start);
        codePoints.clear();
        bool acts = false;
        for (qsizetype i = 0; i < character.size();) {
            const bool pair = character[i].isHighSurrogate() && i + 1 < character.size() &&
                              character[i + 1].isLowSurrogate();
            const qsizetype length = pair ? 2 : 1;
            const char32_t codePoint =
                pair ? QChar::surrogateToUcs4(character[i], character[i + 1]) : character[i].unicode();
            acts = acts || Acts(codePoint);
            codePoints.append(Acts(codePoint) ? CodeOf(codePoint) : character.sliced(i, length).toString());
            i += length;
        }
        if (acts)
            pieces.append(codePoints);
        else
            pieces.append(character.toString());
    }
    return pieces;
}

QString Shortened(const QStringList &pieces, qsizetype kept)
{
    if (pieces.size() <= 2 * kept + 1)
        return pieces.join(QString());
    return pieces.first(kept).join(QString()) + u'…' + pieces.last(kept).join(QString());
}

bool HoldsRightToLeft(const QString &text)
{
    const QList<uint> codePoints = text.toUcs4();
    return std::any_of(codePoints.cbegin(), codePoints.cend(), [](char32_t codePoint) {
        const QChar::Direction direction = QChar::direction(codePoint);
        return direction == QChar::DirR || direction == QChar::DirAL;
    });
}

// The quoted text as the box shows it (see ShowException). Besides the count of characters, its width is held
// to half the screen, so that wide characters too leave room for the sentence and the button.
QString ShownQuote(const QString &quoted, const QScreen *screen)
{
    const QStringList pieces = Pieces(quoted);
    const QFontMetrics metrics(QApplication::font());
    const int widest = screen ? screen->availableGeometry().width() / 2 : 400;
    qsizetype kept = KeptAtEachEnd;
    QString shown = Shortened(pieces, kept);
    while (kept > 1 && metrics.horizontalAdvance(shown) > widest) {
        kept = std::min(kept - 1, (pieces.size() - 2) / 2);
        shown = Shortened(pieces, kept);
    }
    // Without right-to-left letters the isolation would change nothing, so such messages stay as they are.
    if (HoldsRightToLeft(shown))
        return u'\u2068' + shown + u'\u2069';
    return shown;
}
} // namespace

void ShowException(const Exception &error)
{
    QWidget *const parent = QApplication::activeWindow();
    const QScreen *const screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    const QString message =
        error.Quoted().isNull() ? error.Message() : error.Format().arg(ShownQuote(error.Quoted(), screen));
    const QString title = ApplicationTitle();
    const QString text = message + u'.';
    if (ErrorSink()) {
        ErrorSink()(title, text);
        return;
    }
    // The format is set before the text: a text taken for markup would be parsed, and its images loaded.
    QMessageBox box(QMessageBox::Critical, title, QString(), QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    // A sentence that can take the focus is no longer the box's own text to a screen reader, and Orca 51
    // leaves it unsaid as the box opens: only a link would need it, and a plain text has none.
    box.setTextInteractionFlags(Qt::NoTextInteraction);
    box.exec();
}

void SetErrorSink(TErrorSink sink)
{
    ErrorSink() = std::move(sink);
}

} // namespace vcl
