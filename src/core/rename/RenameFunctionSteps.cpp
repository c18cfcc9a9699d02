/*
 * Parses the Functions expression into steps once, then runs those steps on each file name.
 * ParseRenameFunctions splits the expression, reads each function by its three-letter code and
 * stops at the first failure. ApplyRenameFunctions passes each step's output to the next step
 * through two strings that swap roles. Each step rewrites only the base name and carries the
 * extension along unchanged.
 */
#include "core/rename/RenameFunctionSteps.h"

#include "core/common/PatternReplace.h"
#include "core/rename/RenameFunctions.h"
#include "core/rename/RenameOperations.h"

namespace varnelle {

using namespace renameops;

namespace {

Expected<RenameFunctionStep, RenameCheck> ParseStep(const QString &function, bool regex)
{
    // The code is matched without regard to case, so "zsa3" reads as code ZSA with parameter "3".
    const QString codeText = function.left(3).toUpper();
    const QString parameter = function.mid(3);
    RenameFunctionStep step;
    if (codeText == u"ZSA") {
        // An empty parameter counts as invalid.
        bool digits = !parameter.isEmpty();
        for (QChar c : parameter) {
            if (c < u'0' || c > u'9') {
                digits = false;
                break;
            }
            // The value wraps as it builds up: "300" gives 3, 30, then 300 % 256 = 44. The code
            // stays at its default, ZSA.
            step.places = (step.places * 10 + (c.unicode() - u'0')) % 256;  // held in a byte
        }
        if (!digits)
            return unexpected(MakeRenameCheck(RenameCheckCode::InvalidPositions));
    } else if (codeText == u"ZED") {
        step.code = RenameFunctionStep::ZED;
        // The split is at the first semicolon, so "a;b;c" searches for "a" and replaces it with
        // "b;c".
        const qsizetype semicolon = parameter.indexOf(u';');
        if (semicolon < 0)
            return unexpected(MakeRenameCheck(RenameCheckCode::ReplaceNeedsSemicolon));
        step.search = parameter.left(semicolon);
        step.replacement = parameter.mid(semicolon + 1);
        // An empty search is never compiled as a pattern; it takes the plain-text replace path.
        if (regex && !step.search.isEmpty()) {
            auto pattern = std::make_shared<const PatternReplace>(step.search);
            if (!pattern->isValid())
                return unexpected(InvalidPatternCheck(*pattern));
            step.pattern = std::move(pattern);
        }
    } else if (codeText == u"LVZ") {
        step.code = RenameFunctionStep::LVZ;
        // The sign must be one uppercase ASCII letter A–Z, and anything after it is ignored.
        if (parameter.isEmpty() || parameter.at(0) < u'A' || parameter.at(0) > u'Z')
            return unexpected(MakeRenameCheck(RenameCheckCode::InvalidSign));
        step.sign = parameter.at(0);
    } else if (codeText == u"SZE") {
        step.code = RenameFunctionStep::SZE;
    } else if (codeText == u"SZU") {
        step.code = RenameFunctionStep::SZU;
    } else if (codeText == u"LFA") {
        step.code = RenameFunctionStep::LFA;
    } else if (codeText == u"LVG") {
        step.code = RenameFunctionStep::LVG;
    } else {
        return unexpected(MakeRenameCheck(RenameCheckCode::Silent));  // not in the catalogue
    }
    return step;
}

} // namespace

Expected<RenameFunctionSteps, RenameCheck> ParseRenameFunctions(const QString &expression, bool regex)
{
    const QStringList functions = SplitRenameExpression(expression);
    // An expression without a colon has no functions.
    if (functions.isEmpty())
        return unexpected(MakeRenameCheck(RenameCheckCode::NoFunction));
    RenameFunctionSteps steps;
    steps.reserve(functions.size());
    for (const QString &function : functions) {
        auto step = ParseStep(function, regex);
        if (!step)
            return unexpected(step.error());
        steps.push_back(std::move(step.value()));
    }
    return steps;
}

void ApplyRenameFunctions(const RenameFunctionSteps &steps, QStringView fileName, QString &result,
                          QString &scratch)
{
    result.resize(0);
    result += fileName;
    for (const RenameFunctionStep &step : steps) {
        // The name is split again on every pass, because an earlier step may have changed where
        // the extension starts.
        const SplitName parts = SplitFileName(result);
        // The step is skipped and result stays as it was.
        if (parts.base.isEmpty())
            continue;  // an empty base name stays empty
        scratch.resize(0);
        switch (step.code) {
        case RenameFunctionStep::ZSA: FillNumbersTo(parts.base, step.places, scratch); break;
        case RenameFunctionStep::ZED:
            if (step.pattern)
                step.pattern->appendReplaced(scratch, parts.base.toString(), step.replacement);
            else
                AppendReplaced(scratch, parts.base, step.search, step.replacement);
            break;
        case RenameFunctionStep::SZE: RemoveSpecialCharactersTo(parts.base, scratch); break;
        case RenameFunctionStep::SZU: ReplaceUmlautsTo(parts.base, scratch); break;
        case RenameFunctionStep::LFA: TrimSpacesTo(parts.base, scratch); break;
        case RenameFunctionStep::LVG: SpaceBeforeUpperCaseTo(parts.base, scratch); break;
        case RenameFunctionStep::LVZ: SpaceBeforeSignTo(parts.base, step.sign, scratch); break;
        }
        scratch += parts.ext;
        // After the swap, scratch's text becomes the result, and the old result's buffer becomes
        // the next step's scratch, so nothing is copied.
        std::swap(result, scratch);
    }
}

} // namespace varnelle
