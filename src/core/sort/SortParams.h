#pragma once
// The settings of one file sorting run, as the sorting tab or the command line gives them.

#include "core/common/Allgemein.h"

#include <QString>

namespace varnelle {

enum TSortCriterion : quint8 { scInitialSign, scSymbolSeries, scFileType, scFileSize, scFileDate };
enum TSortAction : quint8 { saMove, saCopy };

struct TSortParams
{
    TSortCriterion criterion = scInitialSign;
    TSortAction action = saMove;
    /// Initial signs: all, or only names whose first sign lies in fromSign..toSign ("0".."9", "A".."Z").
    bool allInitials = true;
    QChar fromSign = u'0';
    QChar toSign = u'0';
    /// Names whose base name is shorter are left out (initial-sign sorting only).
    int minNameLength = 0;
    /// The character series a full path must contain (case-sensitive; empty matches nothing).
    QString series;
    /// Size bounds in bytes, both inclusive; 64-bit so that big files compare by their true size.
    qint64 minSize = 0;
    qint64 maxSize = 0;
    /// The folder the criterion folders are made in (trailing "/").
    QString root;
    TDateFormat dateFormat = dfDDMMYYYY;
};

/// The root of a run: the destination with a trailing "/", or the shown folder when it is empty.
QString SortRoot(const QString &destination, const QString &currentFolder);

} // namespace varnelle
