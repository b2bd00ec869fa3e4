// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QtGlobal>

// The picture mirrored about the axes of the orientations: left to right for Qt::Horizontal, top to bottom for
// Qt::Vertical. Qt 6.9 brought QImage::flipped and deprecated mirrored, the only call before it.
inline QImage Flipped(const QImage &picture, Qt::Orientations orientations)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 9, 0)
    return picture.flipped(orientations);
#else
    return picture.mirrored(orientations.testFlag(Qt::Horizontal), orientations.testFlag(Qt::Vertical));
#endif
}
