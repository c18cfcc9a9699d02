// The status line of a search in both complete languages.
#include "core/search/FileSearchStrings.h"

#include <gtest/gtest.h>

using namespace varnelle;

// The elapsed time is given in milliseconds: 1234 prints as "1.234". A stopped search adds an
// abort prefix. French has no texts and gives an empty string.
TEST(SearchTexts, StatusLine)
{
    struct Case { TLanguage language; bool stopped; const char *expected; };
    const Case cases[] = {
        {lgEnglish, false, "12 folder(s) searched and 3 file(s) found - 1.234 second(s)"},
        {lgEnglish, true, "Search aborted - 12 folder(s) searched and 3 file(s) found - 1.234 second(s)"},
        {lgGerman, false, "12 Ordner durchsucht und 3 Datei(en) gefunden - 1.234 Sekunde(n)"},
        {lgGerman, true, "Suche abgebrochen - 12 Ordner durchsucht und 3 Datei(en) gefunden - 1.234 Sekunde(n)"},
        {lgFrench, false, ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(SearchStatusText(c.language, 12, 3, 1234, c.stopped).toStdString(), c.expected);
}
