/*
 * Keeps one table of the known IPTC fields, each row holding the picker tag, the record and
 * dataset numbers, the maximum value length and an English and a German label. A field's position
 * in this table is its identity: IptcEntry::field stores it, the two IptcFieldIndex overloads find
 * it by tag or by record:dataset, and IptcLabel turns it back into text. Row 0 is the record
 * version 2:0, which the writer emits by itself and the readers drop.
 */
#include "core/info/IptcFieldTable.h"

namespace varnelle {

const std::vector<TIPTCField> &IptcFields()
{
    // Built once on the first call and then shared by every lookup; the rows' order fixes the
    // indices, so inserting a row renumbers every field after it.
    static const std::vector<TIPTCField> table = {
        {"SKIP", 2, 0, 64, "Record Version", "Rekordversion"},
        {"ObjectType", 2, 3, 67, "Object Type Ref", "Objekt Typ Hinweis"},
        {"ObjectAttr", 2, 4, 67, "Object Attribute Ref", "Objekt Attribut Hinweis"},
        {"ObjectName", 2, 5, 64, "Object Name", "Objekt Name"},
        {"EditStatus", 2, 7, 64, "Edit Status", "Bearbeitungsstatus"},
        {"EditorialUpdate", 2, 8, 2, "Editorial Update", "Redaktionelles Update"},
        {"Urgency", 2, 10, 1, "Urgency", "Dringlichkeit"},
        {"SubRef", 2, 12, 236, "Subject Reference", "Betreff"},
        {"Category", 2, 15, 3, "Category", "Kategorie"},
        {"SuppCategory", 2, 20, 32, "Supplemental Category", "Ergänzende Kategorie"},
        {"FixtureID", 2, 22, 32, "Fixture ID", "Zubehör ID"},
        {"Keywords", 2, 25, 64, "Keywords", "Schlüsselwörter"},
        {"ContentLocCode", 2, 26, 3, "Content Location Code", "Inhaltpositions Code"},
        {"ContentLocName", 2, 27, 64, "Content Location Name", "Inhaltpositions Name"},
        {"ReleaseDate", 2, 30, 8, "Release Date", "Freigabedatum"},
        {"ReleaseTime", 2, 35, 11, "Release Time", "Freigabezeit"},
        {"ExpireDate", 2, 37, 8, "Expiration Date", "Verfallsdatum"},
        {"ExpireTime", 2, 38, 11, "Expiration Time", "Verfallszeit"},
        {"SpecialInstru", 2, 40, 256, "Special Instructions", "Spezielle Anweisungen"},
        {"ActionAdvised", 2, 42, 2, "Action Advised", "Angeratene Vorgehensweise"},
        {"RefService", 2, 45, 10, "Reference Service", "Bezugsservice"},
        {"RefDate", 2, 47, 8, "Reference Date", "Bezugsdatum"},
        {"RefNumber", 2, 50, 8, "Reference Number", "Bezugsnummer"},
        {"DateCreated", 2, 55, 8, "Date Created", "Erstellungsdatum"},
        {"TimeCreated", 2, 60, 11, "Time Created", "Erstellungszeit"},
        {"DigitizeDate", 2, 62, 8, "Digital Creation Date", "Digitales Erstellungsdatum"},
        {"DigitizeTime", 2, 63, 11, "Digital Creation Time", "Digitale Erstellungszeit"},
        {"OriginatingProgram", 2, 65, 32, "Originating Program", "Erstellungsprogramm"},
        {"ProgramVersion", 2, 70, 10, "Program Version", "Programm Version"},
        {"ObjectCycle", 2, 75, 1, "Object Cycle", "Objekt Zyklus"},
        {"ByLine", 2, 80, 32, "ByLine", "Kopflinie"},
        {"ByLineTitle", 2, 85, 32, "ByLine Title", "Kopflinie Titel"},
        {"City", 2, 90, 32, "City", "Stadt"},
        {"SubLocation", 2, 92, 32, "Sublocation", "Sublocation"},
        {"State", 2, 95, 32, "Province/State", "Provinz/Staat"},
        {"LocationCode", 2, 100, 3, "Country/Primary Location Code", "Land/Primärer Positionscode"},
        {"LocationName", 2, 101, 64, "Country/Primary Location Name", "Land/Primärer Positionsname"},
        {"TransmissionRef", 2, 103, 32, "Original Transmission Reference",
         "Original Übermittlungshinweis"},
        {"ImageHeadline", 2, 105, 256, "Image Headline", "Bildüberschrift"},
        {"ImageCredit", 2, 110, 32, "Image Credit", "Bildeinfluss"},
        {"Source", 2, 115, 32, "Source", "Quelle"},
        {"Copyright", 2, 116, 128, "Copyright Notice", "Copyright Notiz"},
        {"Contact", 2, 118, 128, "Contact", "Kontakt"},
        {"ImageCaption", 2, 120, 2000, "Image Caption", "Bilduntertitel"},
        {"ImageCaptionWriter", 2, 122, 32, "Image Caption Writer", "Schreiber des Bilduntertitels"},
        {"ImageType", 2, 130, 2, "Image Type", "Bildtyp"},
        {"Orientation", 2, 131, 1, "Image Orientation", "Bildausrichtung"},
        {"LangID", 2, 135, 3, "Language ID", "Sprachidentifikation"},
        {"Subfile", 8, 10, 2, "Subfile", "Unterdatei"},
    };
    return table;
}

int IptcFieldIndex(const QString &tag)
{
    const auto &t = IptcFields();
    // A linear search in table order; the first row whose tag matches ignoring case wins, so
    // 'keywords' finds Keywords at index 11.
    for (size_t i = 0; i < t.size(); ++i)
        if (tag.compare(QLatin1String(t[i].tag), Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

int IptcFieldIndex(int record, int dataset)
{
    const auto &t = IptcFields();
    // Also linear: record 2 dataset 25 gives index 11, and a pair the table lacks, such as 2:200,
    // gives -1, which callers use to skip the dataset.
    for (size_t i = 0; i < t.size(); ++i)
        if (t[i].record == record && t[i].dataset == dataset)
            return int(i);
    return -1;
}

QString IptcLabel(int field, TLanguage language)
{
    const auto &t = IptcFields();
    // Negative and too large indices, including the -1 of an unknown field, give an empty label
    // instead of reading outside the table.
    if (field < 0 || field >= int(t.size()))
        return {};
    // Any language other than German takes the English column; both columns are decoded as UTF-8
    // so the German umlauts come through.
    return QString::fromUtf8(language == lgGerman ? t[field].german : t[field].english);
}

} // namespace varnelle
