#pragma once
// The expression of the Functions layer ("<N:ZSA3:LVG>") parsed once into steps that then run for
// every file name.

#include "core/common/Expected.h"
#include "core/common/RenameCheck.h"

#include <QString>
#include <QStringView>
#include <memory>
#include <vector>

namespace varnelle {

class PatternReplace;

struct RenameFunctionStep
{
    enum Code : quint8 { ZSA, ZED, SZE, SZU, LFA, LVG, LVZ } code = ZSA;
    int places = 0;               ///< ZSA
    QString search, replacement;  ///< ZED
    std::shared_ptr<const PatternReplace> pattern;  ///< ZED with a regular expression
    QChar sign;                   ///< LVZ
};

using RenameFunctionSteps = std::vector<RenameFunctionStep>;

/// Checks every function in order; the first faulty one is the check that ends the command (a
/// code outside the catalogue ends it silently). With `regex` the search text of ZED is a regular
/// expression; one that does not compile is the check InvalidPattern.
Expected<RenameFunctionSteps, RenameCheck> ParseRenameFunctions(const QString &expression, bool regex = false);

/// Runs the steps over an in-folder file name; each step works on the base name and keeps the
/// extension. `scratch` is reused between calls so a long list allocates little.
void ApplyRenameFunctions(const RenameFunctionSteps &steps, QStringView fileName, QString &result,
                          QString &scratch);

} // namespace varnelle
