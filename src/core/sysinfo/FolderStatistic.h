#pragma once
// The folder statistic: the size of a folder's own files and of each direct subfolder with all it
// holds, with file and folder counts, and the pie that shows them.

#include "core/common/Job.h"
#include "core/common/LangText.h"
#include "core/sysinfo/StatisticSlices.h"

#include <QList>
#include <QString>

namespace varnelle {

struct FolderStatisticRow
{
    QString name;         ///< the folder's last path component ("" for "/"), or the subfolder's name
    QString path;         ///< with a trailing "/"
    quint64 size = 0;     ///< bytes of every file below (links count 0 and are not followed)
    qint64 files = -1;    ///< -1 on the first row (the folder's own files)
    qint64 folders = -1;
};

struct FolderStatisticReport
{
    QString folder;
    qsizetype rowCount = 0;           ///< rows the run planned: the folder and its subfolders
    QList<FolderStatisticRow> rows;   ///< the rows filled (all of them unless aborted)
    bool aborted = false;
};

/// What one subtree holds. files and folders count only what the folder walks of the tools see:
/// nothing below folders whose name starts with "." or that carry the hidden or system attribute
/// (files are counted whatever their own attributes). size counts every regular file.
struct SubtreeFigures
{
    quint64 size = 0;
    qint64 files = 0;
    qint64 folders = 0;  ///< below the folder, the folder itself not counted
};

/// One walk of a subtree (openat + getdents64 + fstatat, no path strings per file); stops early
/// when `control` is cancelled. Any thread.
SubtreeFigures MeasureSubtree(const QString &folder, JobControl *control = nullptr);

/// The folder (with a trailing "/") followed by its subfolders in name order: links, names
/// starting with "." and folders with the hidden or system attribute left out.
QStringList StatisticFolders(const QString &folder);

/// Fills the rows one by one (progress: done rows of rowCount; the step names the folder).
/// Runs on the calling thread.
FolderStatisticReport RunFolderStatistic(const QString &folder, JobControl &control);

/// "1.500 MByte" below 1 GiB, else "2.000 GByte": rounded to 4 decimals, shown with 3.
QString ContentText(quint64 size);
/// The MByte value a "Content" text stands for (GByte times 1024), as the pie reads it back.
double ContentMegabytes(quint64 size);

/// Slice colours 1..20 (index 0 unused) for n rows in colour family 0 (red), 1 (green) or 2
/// (blue); 0xRRGGBB.
QList<quint32> SliceColours(qsizetype rows, int tortenFarbe);

/// The pie of a run: one slice per row up to 20 rows; above that the 19 largest and one "Others"
/// slice (unlabelled outside English and German) with the rest, smallest first.
QList<PieSlice> FolderSlices(const QList<FolderStatisticRow> &rows, int tortenFarbe, TLanguage language);

} // namespace varnelle
