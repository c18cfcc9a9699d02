// Every settings page gives back what it was loaded with, and touches only its own fields.
#include "gui/rename/pages/CasePage.h"
#include "gui/rename/pages/CounterExtrasPage.h"
#include "gui/rename/pages/CounterPage.h"
#include "gui/rename/pages/CutOutPage.h"
#include "gui/rename/pages/DateTimeExtrasPage.h"
#include "gui/rename/pages/DateTimePage.h"
#include "gui/rename/pages/ExtensionPage.h"
#include "gui/rename/pages/ExternalPage.h"
#include "gui/rename/pages/FunctionsPage.h"
#include "gui/rename/pages/InsertPage.h"
#include "gui/rename/pages/OrderPage.h"
#include "gui/rename/pages/ReplacePage.h"
#include "gui/rename/pages/ShortenPage.h"
#include "gui/rename/pages/TargetPanel.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace varnelle;

namespace {

/// Every field away from its default.
TRenameSettings sample()
{
    // UseFileList is the one field in the destination panel's projection left at its default. The
    // other projections consist entirely of fields changed below.
    TRenameSettings s;
    s.Target = rtCopy;
    s.Destination = QStringLiteral("/tmp/out/");
    s.Recursive = true;
    s.LogicalSortingChecked = true;
    s.MainName = QStringLiteral("Foto");
    s.Positions = 3;
    s.StartValue = QStringLiteral("17");
    s.Increment = QStringLiteral("5");
    s.StartLetters = QStringLiteral("ba");
    s.ExtensionCase = ecLowerCase;
    s.InsertIndex = iiAtTheBeginning;
    s.ExistingNames = enNumberIndex;
    s.SymbolSeries = QStringLiteral(" ");
    s.ReplaceThrough = QStringLiteral("_");
    s.InsertText = QStringLiteral("x-");
    s.InsertPosition = 4;
    s.InsertFrom = pfEnd;
    s.CutOutCount = 2;
    s.CutOutPosition = 6;
    s.CutOutFrom = pfEnd;
    s.CaseMode = cmInvertCases;
    s.CaseApply = caBoth;
    s.OrderMode = omMoveSignSeries;
    s.OrderDirection = odRight;
    s.OrderPositions = 7;
    s.CutOffSign = QStringLiteral("-");
    s.ShortenMode = smShortenTo;
    s.ShortenFrom = pfEnd;
    s.ShortenCount = 8;
    s.ShortenApply = saNameExt;
    s.OldExtension = QStringLiteral("*.jpeg");
    s.NewExtension = QStringLiteral("*.jpg");
    s.ChangeAllExtensions = true;
    s.DateTimeSource = dsOwnValues;
    s.OwnDate = QStringLiteral("05/03/2008");
    s.OwnTime = QStringLiteral("09.05.03");
    s.DateTimePlace = dpBehind;
    s.DateTimeArrangement = daTimeDate;
    s.StampFormat = sfYYYYMMDD;
    s.DllName = QStringLiteral("libvarnelle_underscores.so");
    s.FunctionExpression = QStringLiteral("<N:ZSA3>");
    return s;
}

/// The fields a page owns, as text, so one comparison covers a page.
using Fields = std::function<QStringList(const TRenameSettings &)>;

// Each row describes one settings page. It holds the object name the page must carry, a factory
// for a fresh page, and the text projection of the fields that page owns.
struct PageCase
{
    const char *name;
    std::function<RenameOptionPage *()> make;
    Fields fields;
};

// The macro turns numbers, booleans and enums into text via QVariant, so a whole page compares as
// one QStringList. Enums are cast to int first so they convert as plain numbers.
#define F(x) QVariant::fromValue(x).toString()

// Every row's projection is also checked against the defaults while the other pages run. If two
// rows projected the same field, the cross-check would fail, so each field belongs to exactly one
// page.
const PageCase Cases[] = {
    {"Stammname 1", [] { return new CounterPage; },
     [](const TRenameSettings &s) { return QStringList{s.MainName, F(s.Positions), s.StartValue, s.Increment, s.StartLetters}; }},
    {"Stammname 2", [] { return new CounterExtrasPage; },
     [](const TRenameSettings &s) { return QStringList{F(int(s.ExtensionCase)), F(int(s.InsertIndex)), F(int(s.ExistingNames))}; }},
    {"Zeichenkette", [] { return new ReplacePage; },
     [](const TRenameSettings &s) { return QStringList{s.SymbolSeries, s.ReplaceThrough}; }},
    {"Zeichenkette einsetzen", [] { return new InsertPage; },
     [](const TRenameSettings &s) { return QStringList{s.InsertText, F(s.InsertPosition), F(int(s.InsertFrom))}; }},
    {"Zeichenkette ausschneiden", [] { return new CutOutPage; },
     [](const TRenameSettings &s) { return QStringList{F(s.CutOutCount), F(s.CutOutPosition), F(int(s.CutOutFrom))}; }},
    {"Schreibung", [] { return new CasePage; },
     [](const TRenameSettings &s) { return QStringList{F(int(s.CaseMode)), F(int(s.CaseApply))}; }},
    {"Reihenfolge", [] { return new OrderPage; },
     [](const TRenameSettings &s) {
         // The cut-off sign is owned by the order page here, and by no other page.
         return QStringList{F(int(s.OrderMode)), F(int(s.OrderDirection)), F(s.OrderPositions), s.CutOffSign};
     }},
    {"Namenkuerzen", [] { return new ShortenPage; },
     [](const TRenameSettings &s) {
         return QStringList{F(int(s.ShortenMode)), F(int(s.ShortenFrom)), F(s.ShortenCount), F(int(s.ShortenApply))};
     }},
    {"Dateiendung", [] { return new ExtensionPage; },
     [](const TRenameSettings &s) { return QStringList{s.OldExtension, s.NewExtension, F(s.ChangeAllExtensions)}; }},
    {"DatumZeit01", [] { return new DateTimePage; },
     [](const TRenameSettings &s) { return QStringList{F(int(s.DateTimeSource)), s.OwnDate, s.OwnTime, F(int(s.DateTimePlace))}; }},
    {"DatumZeit02", [] { return new DateTimeExtrasPage; },
     [](const TRenameSettings &s) { return QStringList{F(int(s.DateTimeArrangement)), F(int(s.StampFormat))}; }},
    {"ExterneUmbenenung", [] { return new ExternalPage; },
     [](const TRenameSettings &s) { return QStringList{s.DllName}; }},
    {"TabFunctions", [] { return new FunctionsPage; },
     [](const TRenameSettings &s) { return QStringList{s.FunctionExpression}; }},
    {"PanelDestination", [] { return new TargetPanel; },
     [](const TRenameSettings &s) {
         return QStringList{F(int(s.Target)), s.Destination, F(s.Recursive), F(s.UseFileList), F(s.LogicalSortingChecked)};
     }},
};

} // namespace

TEST(RenameOptionPages, LoadThenStoreGivesTheSameValuesAndOnlyThePagesOwn)
{
    const TRenameSettings loaded = sample();
    // The default-constructed settings are the reference for every field a page must leave
    // untouched.
    const TRenameSettings defaults;
    for (const PageCase &c : Cases) {
        SCOPED_TRACE(c.name);
        // The factory returns a raw new page. unique_ptr takes ownership, so each page is deleted
        // at the end of its own iteration.
        std::unique_ptr<RenameOptionPage> page(c.make());
        EXPECT_EQ(page->objectName(), QString::fromLatin1(c.name));
        // Relabel comes before load. The second test shows that relabelling resets choice boxes,
        // so loading afterwards keeps the sample values.
        page->relabel(lgEnglish);
        page->load(loaded);
        // The target starts fresh at the defaults. Anything the page wrote outside its own fields
        // then shows up in the cross-check below.
        TRenameSettings stored;
        page->store(stored);
        EXPECT_EQ(c.fields(stored), c.fields(loaded));
        // This guards against a sample that happens to equal the defaults on this page, in which
        // case the round trip would prove nothing.
        EXPECT_NE(c.fields(loaded), c.fields(defaults));  // the sample really differs here

        // the other pages' fields keep their defaults
        for (const PageCase &other : Cases)
            if (&other != &c)
                EXPECT_EQ(other.fields(stored), other.fields(defaults)) << other.name;
    }
}

TEST(RenameOptionPages, RelabelResetsChoicesButKeepsTypedValues)
{
    CounterExtrasPage extras;
    CounterPage counter;
    TRenameSettings s = sample();
    extras.load(s);
    counter.load(s);
    // The spy is attached after loading, so it counts only signals that relabel emits.
    QSignalSpy changed(&extras, &RenameOptionPage::changed);
    // Relabelling puts the extras page's choices back to ecDoNotChange and enMainName. The counter
    // page's typed texts, Foto and 17, survive it.
    extras.relabel(lgGerman);
    counter.relabel(lgGerman);
    TRenameSettings out;
    extras.store(out);
    counter.store(out);
    EXPECT_EQ(out.ExtensionCase, ecDoNotChange);
    EXPECT_EQ(out.ExistingNames, enMainName);
    // At least one changed signal is expected, since the reset choices alter what store hands
    // back.
    EXPECT_GE(changed.count(), 1);
    EXPECT_EQ(out.MainName, QStringLiteral("Foto"));
    EXPECT_EQ(out.StartValue, QStringLiteral("17"));
}
