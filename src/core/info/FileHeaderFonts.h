#pragma once
// The font page's data: the names from the TrueType name reader, the sample text, and which font
// files must be registered for the sample (those outside the system font folder).

#include "core/common/TTFInfo.h"

#include <QString>

namespace varnelle {

struct FontInfoData
{
    bool found = false;  ///< a full name was found; otherwise the page is empty
    QString Copyright;   ///< as read
    QString FamilyName;  ///< followed by a blank
    QString StyleName;   ///< followed by a blank
    QString FullName;    ///< followed by a blank; the sample's font
};

/// What showing another font file means for the temporary registrations.
struct FontRegistrationStep
{
    bool unregisterPrevious = false;
    bool registerNext = false;
};

class FontInfoReader
{
public:
    static FontInfoData ReadFontInfo(const QString &path);
    static QString SampleText();  ///< three lines: a-z, A-Z in pairs, digits
    /// A file inside the system font folder (or a folder below it) is never registered nor
    /// unregistered.
    static FontRegistrationStep Registration(const QString &previous, const QString &next,
                                             const QString &systemFontFolder);
};

} // namespace varnelle
