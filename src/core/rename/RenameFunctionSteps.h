#pragma once
// The expression of the Functions layer ("<N:ZSA3:LVG>") parsed once into steps that then run for
// every file name.

#include "core/common/Expected.h"
#include "core/common/RenameCheck.h"

#include <QString>
#include <QStringView>
#include <vector>

namespace varnelle {

struct RenameFunctionStep
{
    enum Code : quint8 { ZSA, ZED, SZE, SZU, LFA, LVG, LVZ } code = ZSA;
    int places = 0;               ///< ZSA
    QString search, replacement;  ///< ZED
    QChar sign;                   ///< LVZ
};

using RenameFunctionSteps = std::vector<RenameFunctionStep>;

/// Checks every function in order; the first faulty one is the check that ends the command (a
/// code outside the catalogue ends it silently).
Expected<RenameFunctionSteps, RenameCheck> ParseRenameFunctions(const QString &expression);

/// Runs the steps over an in-folder file name; each step works on the base name and keeps the
/// extension. `scratch` is reused between calls so a long list allocates little.
void ApplyRenameFunctions(const RenameFunctionSteps &steps, QStringView fileName, QString &result,
                          QString &scratch);

} // namespace varnelle
