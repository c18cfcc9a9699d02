#pragma once
// Where a running scan reports; called on the thread that runs the scan.

#include "core/common/FoundFile.h"

namespace varnelle {

/// What to skip of a folder about to be scanned.
enum TFolderIgnore : quint8 { fiNone, fiJustThis, fiJustSubfolders, fiThisAndSubfolders };

class SearchSink
{
public:
    virtual ~SearchSink() = default;
    /// A folder (with trailing "/") is about to be scanned; the answer may skip parts of it.
    virtual TFolderIgnore folderChange(const QString &folder, quint16 depth) = 0;
    virtual void fileMatch(const FoundFile &file) = 0;
};

} // namespace varnelle
