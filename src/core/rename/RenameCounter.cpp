// The three counter options of the General layer.
#include "core/rename/RenameLayers.h"

#include "core/rename/RenameOperations.h"

#include <algorithm>

namespace varnelle::renamelayers {

using namespace renameops;

namespace {

// Plain repeated multiplication. Callers pass base 10 or 26 with an exponent of at most 9, so the
// result fits in qint64.
qint64 Power(qint64 base, int exponent)
{
    qint64 r = 1;
    for (int i = 0; i < exponent; ++i)
        r *= base;
    return r;
}

/// How many files the letter counter can number from its start letters (which it normalizes).
qint64 LetterCapacity(const QString &startLetters, int n, QString &letters)
{
    const QString start = startLetters.toLower();
    qint64 product = 1;
    bool lettersOnly = true;
    // Letters count as a=1 … z=26, and their product is capped at 26^9. Example: start "ab" with n
    // 2 gives product 2, value 1 and capacity min(676-2, 676-1) = 674.
    for (QChar c : start) {
        if (c < u'a' || c > u'z')
            lettersOnly = false;
        else
            product = std::min<qint64>(product * (c.unicode() - 96), Power(26, 9));
    }
    // A start of the wrong length, or one with any non-letter, falls back to n times "a". The
    // product still comes from the letters that start did contain.
    letters = start.size() == n && lettersOnly ? start : QString(n, u'a');
    // The counter must not run past n times "z": the last file needs value(start) + count - 1.
    qint64 value = 0;
    for (QChar c : letters)
        value = value * 26 + (c.unicode() - u'a');
    return std::min(Power(26, n) - product, Power(26, n) - value);
}

/// Decimal digits padded to n places, by hand: QString::number would allocate for every file.
void SetDigits(QString &out, qint64 value, int n)
{
    // 24 places hold any qint64's 19 digits plus the padding up to 9. Example: 7 with n 3 gives
    // "007", while 1234 with n 2 stays "1234", with no cut.
    char16_t digits[24];
    qsizetype k = 24;
    do {
        digits[--k] = char16_t(u'0' + value % 10);
        value /= 10;
    } while (value > 0);
    while (24 - k < n)
        digits[--k] = u'0';
    out.resize(0);
    out.append(reinterpret_cast<const QChar *>(digits + k), 24 - k);
}

void ApplyExtensionCaseInPlace(QString &name, qsizetype extStart, TExtensionCase mode)
{
    if (mode == ecDoNotChange)
        return;
    // Only ASCII letters change case, so "Photo.JPG" in lower case becomes "Photo.jpg" and "Ä"
    // stays as it is.
    for (qsizetype k = extStart; k < name.size(); ++k) {
        const char16_t u = name.at(k).unicode();
        if (mode == ecUpperCase && u >= u'a' && u <= u'z')
            name[k] = QChar(u - 32);
        else if (mode == ecLowerCase && u >= u'A' && u <= u'Z')
            name[k] = QChar(u + 32);
    }
}

struct CounterSetup
{
    bool numbered = false;
    qint64 start = 0, step = 1;
    QString letters;
};

/// The input checks of the counters, in the order the user meets them, and the capacity check.
std::optional<RenameCheck> Prepare(const TRenameSettings &s, qint64 count, CounterSetup &c)
{
    // A Positions value of 0 gives one place, and 12 gives nine.
    const int n = std::clamp(s.Positions, 1, 9);
    // "numbered" covers the number index and also "Main Name + number index", which only counts up
    // by one.
    c.numbered = s.Option == roNumberIndex || (s.Option == roCompleteName && s.ExistingNames == enNumberIndex);
    if (c.numbered && !ParseBoundedNumber(s.StartValue, 0, 999999999, &c.start))
        return MakeRenameCheck(RenameCheckCode::InvalidStartValue);
    if (s.Option == roNumberIndex && !ParseBoundedNumber(s.Increment, 1, 1000, &c.step))
        return MakeRenameCheck(RenameCheckCode::InvalidIncrement);
    if (s.Option == roCompleteName && s.MainName.isEmpty())
        return MakeRenameCheck(RenameCheckCode::NoMainName);
    qint64 capacity = count;  // "Main Name + Existing Filename" has no limit
    if (s.Option == roNumberIndex)
        capacity = (Power(10, n) - c.start) / c.step;
    else if (s.Option == roCharacterIndex)
        capacity = LetterCapacity(s.StartLetters, n, c.letters);
    else if (c.numbered)
        capacity = Power(10, n) - c.start;
    // When the check fails, no entry of newNames has been touched yet.
    if (count > capacity)
        return MakeRenameCheck(RenameCheckCode::PositionsTooLow);
    return std::nullopt;
}

} // namespace

std::optional<RenameCheck> Counter(const TRenameSettings &s, RenamePlan &plan)
{
    // The destination is checked before the counter inputs, so a missing folder is reported first.
    const auto checked = RenameDestination::Check(s, plan.scanRoot);
    if (!checked)
        return checked.error();
    const RenameDestination &destination = *checked;
    const qint64 count = plan.oldNames.size();
    CounterSetup c;
    if (auto check = Prepare(s, count, c))
        return check;

    // One buffer per name: the preview runs this for every file on every keystroke.
    const int n = std::clamp(s.Positions, 1, 9);
    const bool atEnd = s.InsertIndex == iiAtTheEnd;
    const QStringView mainName = s.MainName;
    QString counterText;
    for (qsizetype i = 0; i < count; ++i) {
        const SplitName parts = Split(plan.oldNames.at(i));
        // A move or copy puts every file directly into the destination, with no subfolders below
        // the scan root.
        const QStringView prefix = s.Target == rtRename ? parts.folder : QStringView(destination.folder());
        if (s.Option == roCharacterIndex) {
            // The first file takes the normalized start letters, and each later file advances them
            // by one.
            if (i > 0)
                AdvanceLetters(c.letters);
            counterText = c.letters;
        } else if (c.numbered) {
            // Example: start 1, step 2 and n 3 give 001, 003, 005 for the number index.
            SetDigits(counterText, s.Option == roNumberIndex ? c.start + i * c.step : c.start + i, n);
        }
        QString name;
        name.reserve(prefix.size() + mainName.size() + counterText.size() + parts.base.size() + parts.ext.size());
        name += prefix;
        // The complete-name option puts the number or the main name in front of the old base.
        // Example: main name "Trip_" and "img.jpg" give "Trip_img.jpg"; numbering from 1 in 2
        // places gives "01img.jpg".
        if (s.Option == roCompleteName) {
            name += c.numbered ? QStringView(counterText) : mainName;
            name += parts.base;
        } else if (atEnd) {
            name += mainName;
            name += counterText;
        } else {
            name += counterText;
            name += mainName;
        }
        // The extension's start is marked so that the case change touches only the extension.
        const qsizetype extStart = name.size();
        name += parts.ext;
        ApplyExtensionCaseInPlace(name, extStart, s.ExtensionCase);
        // newNames must already hold as many entries as oldNames, because it is written by index.
        plan.newNames[i] = std::move(name);
    }
    if (s.Option == roNumberIndex)
        plan.lastNumberEnding = static_cast<int>(c.start + count - 1);
    return std::nullopt;
}

} // namespace varnelle::renamelayers
