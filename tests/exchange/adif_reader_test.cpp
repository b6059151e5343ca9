// Reading ADIF files: tags by their lengths, names and modes in any case,
// band names of both sets, band from the frequency, dates and times worked
// out after the whole record, the character set, and damaged files.
#include "exchange/adif_reader.h"
#include "exchange/adif_texts.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace testing_support;

namespace {

// Feeds ADIF text to ReadAdif, or in pieces to an AdifStreamReader, and checks the AdifLog that
// comes back: contacts, rejects, counts, contest and character set. Most texts are built by
// putting records after the common header, so expected line numbers follow from its line ends; the
// damaged files come from fixtures. A streamed read is told its character set first, then takes
// Feed calls, lets the caller empty the contacts between them, and needs Finish before the log is
// compared. Summary flattens a log to text so that a streamed and a whole read can be compared in
// one step.
wxString W(const char* s) { return wxString::FromUTF8(s); }

const std::string Head = "Free text\r\n<CONTEST_ID:15>Remembrance Day\r\n<ADIF_Ver:5>3.1.4 <EOH>\r\n";

// One record read from a file of the header and `record`.
AdifContact ReadOne(const std::string& record)
{
    const AdifLog log = ReadAdif(Head + record);
    // EXPECT and not ASSERT, because an ASSERT returns without a value and cannot stand in a
    // function that returns a contact.
    EXPECT_EQ(log.contacts.size(), 1u) << record;
    // With no contact read, an empty one goes back, so the caller's field checks fail one by one
    // instead of indexing an empty vector.
    return log.contacts.empty() ? AdifContact() : log.contacts[0];
}

std::string Fixture(const char* name) { return ReadFile(FixturePath(std::string("adif/") + name)); }

// A value of `length` characters, each `character` (one of UTF-8 or of
// Latin-1), with line ends in it.
std::string Value(std::size_t length, const std::string& character)
{
    std::string value;
    // Counts characters and not bytes, as the lengths in the tags do: "é" in UTF-8 adds two bytes
    // a step but one to the length. Every thousandth character is a line end, so a value of n
    // characters holds n / 1000 of them, which the expected line numbers rely on.
    for (std::size_t i = 0; i < length; ++i)
        value += i % 1000 == 999 ? std::string("\n") : character;
    return value;
}

// Records with values just within and just past the longest a column takes,
// in a stored field and in an unknown one.
std::string OverLongValues(const std::string& character)
{
    const std::size_t most = AdifLongestValue;
    const std::string record = "<call:4>W1AW<band:3>20m<qso_date:8>20240817<time_on:4>0102";
    // The tag states the same n that Value builds, so the length is true for each character set
    // and the refusal comes from the size alone.
    const auto comment = [&character](std::size_t n) {
        return "<comment:" + std::to_string(n) + ">" + Value(n, character);
    };
    // substr(12) drops "<call:4>W1AW", which is 8 + 4 characters, so record 2 can put its own call
    // before the long comment and the reject can name it. In record 4 a short comment follows the
    // long one: the later value must not win the record back.
    return Head + record + comment(most) + "<eor>\n" +                           // 1: taken
           "<call:4>W2AW" + comment(most + 1) + record.substr(12) + "<eor>\n" +  // 2: refused
           record + "<app_x_note:" + std::to_string(3 * most) + ">" + Value(3 * most, character) +
           "<eor>\n" +                                                           // 3: taken, unknown data
           record + comment(2 * most) + "<comment:2>ok<eor>\n" +                  // 4: refused
           record + "<eor>\n";                                                    // 5: taken
}

}  // namespace

TEST(AdifReader, FieldsOfOneRecord)
{
    // The comment's 10 characters are "a <b> c <d", so its last "<d" stands right before "<eor>";
    // a reader looking for the next "<" instead of counting would lose the end of the record. The
    // length also takes in the blank after "57", which is kept.
    const AdifContact c = ReadOne(
        "<call:6>VK3ABC<qso_date:8:D>20240817<time_on:4>0605<band:3>20M<freq:6>14.025<mode:3>ssb"
        "<RST_SENT:2>59<rst_rcvd:3>57 <stx_string:3>001<SRX:3>012<MY_GRIDSQUARE:6>QF22ab<GridSquare:4>QF33"
        "<TX_POWER:3>10W<comment:10>a <b> c <d<eor>");
    EXPECT_EQ(c.callSign, W("VK3ABC"));
    EXPECT_EQ(c.zDTime, W("2024-08-17 06:05:00"));
    EXPECT_EQ(c.bDTime, W(""));
    EXPECT_EQ(c.band, W(" 20 m "));
    EXPECT_EQ(c.freq, W("14025"));
    EXPECT_EQ(c.mode, W("SSB"));
    EXPECT_EQ(c.rptSent, W("59"));
    EXPECT_EQ(c.rptRcvd, W("57 "));
    EXPECT_EQ(c.nmbSent, W("001"));
    EXPECT_EQ(c.nmbRcvd, W("012"));
    EXPECT_EQ(c.myGrid, W("QF22ab"));
    EXPECT_EQ(c.grid, W("QF33"));
    EXPECT_EQ(c.txPower, W("10W"));
    EXPECT_EQ(c.comment, W("a <b> c <d"));  // the "<" inside the value stays in it
}

TEST(AdifReader, TimesWorkedOutAfterTheRecord)
{
    // zDTime is the end of the contact and bDTime its start. With one time given, on or off, it
    // goes to zDTime and bDTime stays empty.
    struct Case {
        const char* fields;
        const char* zDTime;
        const char* bDTime;
    };
    // In the first row 00:02 is earlier than 23:58, so the end falls on the next day, here also
    // the next month and year. In the first two rows the date comes after the times, so nothing
    // can be worked out while the fields are still being read.
    const Case cases[] = {
        {"<time_on:6>235800<time_off:6>000200<qso_date:8>20241231", "2025-01-01 00:02:00", "2024-12-31 23:58:00"},
        {"<time_off:4>1210<time_on:4>1200<qso_date:8>20240229", "2024-02-29 12:10:00", "2024-02-29 12:00:00"},
        {"<qso_date:8>20240817<time_off:4>0930", "2024-08-17 09:30:00", ""},
        {"<qso_date:8>20240817<time_on:6>010203<time_on:4>0405", "2024-08-17 04:05:00", ""},  // the later one holds
    };
    for (const Case& c : cases) {
        const AdifContact contact = ReadOne(std::string("<call:4>W1AW<band:3>40m") + c.fields + "<eor>");
        EXPECT_EQ(contact.zDTime, W(c.zDTime)) << c.fields;
        EXPECT_EQ(contact.bDTime, W(c.bDTime)) << c.fields;
    }
}

TEST(AdifReader, BandsFrequenciesAndModes)
{
    struct Case {
        const char* fields;
        const char* band;
        const char* freq;
        const char* mode;
    };
    const Case cases[] = {
        {"<band:3>20m<freq:2>14<mode:2>CW", " 20 m ", "", "CW "},
        {"<band:3>40m<freq:1>3<mode:3>Cw ", " 40 m ", "3000", "???"},   // "3" is no whole token; "Cw " no mode
        {"<band:3>80m<freq:5>4.007<mode:4>VOIP", " 80 m ", "4007", "VoI"},
        {"<band:3>20m<freq:7>14.0255<mode:3>VOI", " 20 m ", "14025", "VoI"},
        {"<band:5>2200m<mode:3>DIG", "2000 m", "", "DIG"},
        {"<band:5>2190m<mode:2>FM", "2000 m", "", "FM "},
        {"<band:6>2.5 mm<mode:2>AM", "2.5 mm", "", "AM "},
        {"<band:5>2.5MM", "2.5 mm", "", "???"},
        {"<band:3>2mm", "2.2 mm", "", "???"},
        {"<band:3>1mm", "1.25mm", "", "???"},
        {"<band:5>=>1mm", "=>1 mm", "", "???"},
        {"<band:5>submm", "=>1 mm", "", "???"},
        {"<freq:6>21.300", " 15 m ", "21300", "???"},       // no band: from the frequency
        {"<band:3>60m<freq:4>10.1", " 30 m ", "10100", "???"}, // unknown band: from the frequency
        {"<freq:3>432", " 70 cm", "", "???"},               // a nominal frequency names the band
        {"<freq:4>0.13", "2000 m", "", "???"},
        {"<band:5>e/lnk<freq:5>E/Lnk<mode:4>VoIP", " E/Lnk", "", "VoI"},
        {"<band:4>20M <freq:6>14.100", " 20 m ", "14100", "???"},  // "20M " is no band name
    };
    for (const Case& c : cases) {
        const AdifLog log =
            ReadAdif(Head + "<call:4>W1AW<qso_date:8>20240817<time_on:4>0102" + c.fields + "<eor>");
        // ASSERT, since the checks below index the first contact; a refused record would otherwise
        // be read out of range.
        ASSERT_EQ(log.contacts.size(), 1u) << c.fields;
        EXPECT_EQ(log.contacts[0].band, W(c.band)) << c.fields;
        EXPECT_EQ(log.contacts[0].freq, W(c.freq)) << c.fields;
        EXPECT_EQ(log.contacts[0].mode, W(c.mode)) << c.fields;
    }
}

TEST(AdifReader, RejectedRecordsSayWhy)
{
    struct Case {
        const char* record;
        const char* reason;
    };
    // Each row spoils one thing in a record that would otherwise be taken, so the reason is not in
    // doubt. Three blanks count as no call, 30 February as a bad date, and a bad time_off refuses
    // the record even with a good time_on. The 60m row fails both ways: the band is unknown and
    // 5.357 lies in no known band either.
    const Case cases[] = {
        {"<band:3>20m<qso_date:8>20240817<time_on:4>0102<eor>", texts::AdifNoCall},
        {"<call:3>   <band:3>20m<qso_date:8>20240817<time_on:4>0102<eor>", texts::AdifNoCall},
        {"<call:4>W1AW<band:3>20m<time_on:4>0102<eor>", texts::AdifNoDate},
        {"<call:4>W1AW<band:3>20m<qso_date:8>20240230<time_on:4>0102<eor>", texts::AdifBadDate},
        {"<call:4>W1AW<band:3>20m<qso_date:10>2024-08-17<time_on:4>0102<eor>", texts::AdifBadDate},
        {"<call:4>W1AW<band:3>20m<qso_date:8>20240817<eor>", texts::AdifNoTime},
        {"<call:4>W1AW<band:3>20m<qso_date:8>20240817<time_on:5>01020<eor>", texts::AdifBadTimeOn},
        {"<call:4>W1AW<band:3>20m<qso_date:8>20240817<time_on:4>2460<eor>", texts::AdifBadTimeOn},
        {"<call:4>W1AW<band:3>20m<qso_date:8>20240817<time_on:4>0100<time_off:2>xx<eor>", texts::AdifBadTimeOff},
        {"<call:4>W1AW<qso_date:8>20240817<time_on:4>0102<eor>", texts::AdifNoBand},
        {"<call:4>W1AW<band:3>60m<freq:5>5.357<qso_date:8>20240817<time_on:4>0102<eor>", texts::AdifNoBand},
        {"<call:4>W1AW<band:3>20m<qso_date:8>20240817<time_on:4>0102", texts::AdifNoEnd},
    };
    for (const Case& c : cases) {
        const AdifLog log = ReadAdif(Head + "\r\n\r\n" + c.record);
        // A refused record still counts as being in the file, even the last one, which lacks its
        // end tag.
        EXPECT_EQ(log.inFile, 1) << c.record;
        EXPECT_TRUE(log.contacts.empty()) << c.record;
        ASSERT_EQ(log.rejects.size(), 1u) << c.record;
        EXPECT_STREQ(log.rejects[0].reason, c.reason) << c.record;
        EXPECT_EQ(log.rejects[0].record, 1);
        EXPECT_EQ(log.rejects[0].line, 6) << c.record;
    }
}

TEST(AdifReader, HeaderContestAndUnknownFields)
{
    AdifLog log = ReadAdif(Head + "<call:4>W1AW<band:3>20m<qso_date:8>20240817<time_on:4>0102<NAME:3>Bob"
                                  "<qth:2>XY<eor>text after the last record");
    EXPECT_TRUE(log.hasHeader);
    EXPECT_EQ(log.contestId, W("Remembrance Day"));
    // NAME and qth, one each; unknown fields are counted but do not stop the record from being
    // taken.
    EXPECT_EQ(log.unknownData, 2);
    EXPECT_EQ(log.inFile, 1);

    // The record has a call and nothing else, so it is refused, yet inFile counts it.
    log = ReadAdif("<ADIF_VER:5>3.1.4<CONTEST_ID:3>RDC<eoh><call:4>W1AW<eor>");
    EXPECT_EQ(log.contestId, W("UNKNOWN"));  // not the first tag
    EXPECT_EQ(log.inFile, 1);

    // Without an <eoh> the whole text is taken as header, so a good record in it is not counted as
    // one.
    log = ReadAdif("<call:4>W1AW<band:3>20m<qso_date:8>20240817<time_on:4>0102<eor>");
    EXPECT_FALSE(log.hasHeader);
    EXPECT_EQ(log.inFile, 0);

    log = ReadAdif("");
    EXPECT_FALSE(log.hasHeader);
    EXPECT_EQ(log.contestId, W("UNKNOWN"));
}

TEST(AdifReader, CharacterSetByContent)
{
    // The length 4 fits "Zoë!" in characters. In UTF-8 that is five bytes, so counting bytes would
    // lose the "!"; in Latin-1 the two counts agree.
    const std::string record = "<call:4>W1AW<band:3>20m<qso_date:8>20240817<time_on:4>0102<comment:4>";
    // UTF-8: the length counts characters.
    AdifLog log = ReadAdif(Head + record + "Zoë!<eor>");
    EXPECT_TRUE(log.utf8);
    ASSERT_EQ(log.contacts.size(), 1u);
    EXPECT_EQ(log.contacts[0].comment, W("Zoë!"));
    // Not UTF-8: Latin-1, one byte a character.
    log = ReadAdif(Head + record + "Zo\xEB!<eor>");
    EXPECT_FALSE(log.utf8);
    ASSERT_EQ(log.contacts.size(), 1u);
    EXPECT_EQ(log.contacts[0].comment, W("Zoë!"));

    // Characters of two, three and four bytes after plain ASCII.
    EXPECT_TRUE(IsValidUtf8("plain \xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80"));
    // In order: overlong forms of two and three bytes, a surrogate, a code point past U+10FFFF, a
    // character cut short, and a continuation byte with no lead. The first four have the right bit
    // pattern of lead and continuation bytes, so a check of the pattern alone would let them
    // through.
    const char* bad[] = {"\xC0\xAF", "\xE0\x80\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xC3", "\x80"};
    for (const char* b : bad)
        EXPECT_FALSE(IsValidUtf8(b)) << b;
}

TEST(AdifReader, DamagedFiles)
{
    struct Case {
        const char* file;
        bool header;
        const char* contest;
        int inFile, accepted;
        const char* reason;  // of the rejected records
    };
    // The reason matters only in rows where fewer records are accepted than are in the file; in
    // the others there is no reject to compare it with. The first row shows that the contest is
    // kept even when the header has no end.
    const Case cases[] = {
        {"no_eoh.adi", false, "Remembrance Day", 0, 0, texts::AdifNoEnd},
        {"first_tag_not_contest.adi", true, "UNKNOWN", 1, 1, texts::AdifNoEnd},
        {"truncated_record.adi", true, "Remembrance Day", 2, 1, texts::AdifNoEnd},
        {"length_past_end.adi", true, "Remembrance Day", 2, 1, texts::AdifNoEnd},
        // A length past any record refuses its own record only.
        {"huge_length.adi", true, "Remembrance Day", 2, 1, texts::AdifValueTooLong},
        {"hostile_values.adi", true, "Remembrance Day", 2, 2, texts::AdifNoEnd},
        {"outside_ascii.adi", true, "Remembrance Day", 1, 1, texts::AdifNoEnd},
    };
    for (const Case& c : cases) {
        const AdifLog log = ReadAdif(Fixture(c.file));
        EXPECT_EQ(log.hasHeader, c.header) << c.file;
        EXPECT_EQ(log.contestId, W(c.contest)) << c.file;
        EXPECT_EQ(log.inFile, c.inFile) << c.file;
        EXPECT_EQ(static_cast<int>(log.contacts.size()), c.accepted) << c.file;
        // Each record ends up either as a contact or as a reject, so the two must add up to
        // inFile.
        EXPECT_EQ(static_cast<int>(log.rejects.size()), c.inFile - c.accepted) << c.file;
        for (const AdifReject& r : log.rejects)
            EXPECT_STREQ(r.reason, c.reason) << c.file;
    }
    // Quotes and SQL text come through as plain characters, neither escaped nor dropped; the
    // reader hands on what the file holds.
    const AdifLog hostile = ReadAdif(Fixture("hostile_values.adi"));
    ASSERT_EQ(hostile.contacts.size(), 2u);
    EXPECT_EQ(hostile.contacts[0].callSign, W("O'BRIEN"));
    EXPECT_EQ(hostile.contacts[1].comment, W("'); DROP TABLE contLog; --"));
    const AdifLog latin1 = ReadAdif(Fixture("outside_ascii.adi"));
    ASSERT_EQ(latin1.contacts.size(), 1u);
    EXPECT_FALSE(latin1.utf8);
    EXPECT_EQ(latin1.contacts[0].comment, W("Müller"));
}

namespace {

// Everything a read gives, as one text to compare.
std::string Summary(const AdifLog& log)
{
    // The count of rejected records stands beside the list written below, because the list is
    // bounded and the count is not.
    std::string text = std::string(log.contestId.utf8_str()) + "|" + std::to_string(log.hasHeader) + "|" +
                        std::to_string(log.inFile) + "|" + std::to_string(log.unknownData) + "|" +
                        std::to_string(log.utf8) + "|" + std::to_string(log.rejected) + "\n";
    // A field missing from this list could differ between two reads unnoticed, so a new member of
    // AdifContact belongs here too. The record and line numbers go with each value, which also
    // checks the counting across pieces.
    for (const AdifContact& c : log.contacts)
        for (const wxString* v : {&c.callSign, &c.zDTime, &c.bDTime, &c.mode, &c.band, &c.freq, &c.rptSent,
                                  &c.rptRcvd, &c.nmbSent, &c.nmbRcvd, &c.myGrid, &c.grid, &c.txPower, &c.comment})
            text += std::to_string(c.record) + ":" + std::to_string(c.line) + ":" + std::string(v->utf8_str()) + "\n";
    for (const AdifReject& r : log.rejects)
        text += std::to_string(r.record) + ":" + std::to_string(r.line) + ":" + std::string(r.callSign.utf8_str()) +
                ":" + r.reason + "\n";
    return text;
}

}  // namespace

// A file read as a stream in pieces of any size reads exactly as the whole
// file: tags, lengths and characters split between pieces, lines counted
// across them, a record left open at the end.
TEST(AdifReader, PiecesOfAnySizeReadAsTheWholeFile)
{
    std::vector<std::string> files;
    for (const char* name : {"no_eoh.adi", "first_tag_not_contest.adi", "truncated_record.adi", "length_past_end.adi",
                             "huge_length.adi", "hostile_values.adi", "outside_ascii.adi"})
        files.push_back(Fixture(name));
    // The third record is refused for want of a date, and the last tag promises three characters
    // that do not come, so the file ends inside a record that Finish has to close.
    files.push_back(Head + "<call:4>W1AW<band:3>20m<qso_date:8>20240817<time_on:4>0102<comment:4>Zoë!<eor>\n"
                           "<call:6>VK3ABC<freq:6>14.020<qso_date:8>20240817<time_on:4>0103<x_note:2>éé<eor>\n"
                           "<call:5>VK2AA<eor><CALL:4>JA1X<band:2>6M<qso_date:8>20240818<time_off:6>010203<eor><call:3>");
    files.push_back(OverLongValues("é"));
    files.push_back(OverLongValues("\xE9"));
    for (const std::string& file : files) {
        const std::string whole = Summary(ReadAdif(file));
        // A piece of one byte splits every tag, length and longer character. The casts make
        // `piece` a size_t, which std::min needs to match the other argument.
        for (std::size_t piece : {std::size_t(1), std::size_t(2), std::size_t(3), std::size_t(7), std::size_t(64)}) {
            // The character set is settled from the whole file beforehand: the first byte that is
            // not UTF-8 may come long after the first pieces have been read.
            AdifStreamReader reader(IsValidUtf8(file));
            AdifLog gathered;
            for (std::size_t at = 0; at < file.size(); at += piece) {
                reader.Feed(file.data() + at, std::min(piece, file.size() - at));
                // The contacts are taken as they come.
                for (AdifContact& c : reader.Log().contacts)
                    gathered.contacts.push_back(c);
                // The log belongs to the reader, which adds to it on the next Feed; without the
                // clearing the same contacts would be gathered again. Record numbers must go on
                // from where they were although the vector is empty.
                reader.Log().contacts.clear();
            }
            // Reports a record still open at the end, so it has to come after the last Feed and
            // before the log is compared.
            reader.Finish();
            for (AdifContact& c : reader.Log().contacts)
                gathered.contacts.push_back(c);
            // Puts the gathered contacts back so that Summary sees a full log, as from a whole
            // read.
            reader.Log().contacts = gathered.contacts;
            EXPECT_EQ(Summary(reader.Log()), whole) << "pieces of " << piece << " bytes:\n" << file;
        }
    }
    // The check of the character set over pieces, a character split between them.
    const std::string text = "Zoë ✓ 𝄞 end";
    // Each size from 1 to 4 splits at least the four-byte character, which takes bytes 9 to 12 of
    // the text: pieces of 4 end at byte 11, inside it.
    for (std::size_t piece = 1; piece < 5; ++piece) {
        Utf8Check check;
        for (std::size_t at = 0; at < text.size(); at += piece)
            check.Feed(text.data() + at, std::min(piece, text.size() - at));
        EXPECT_TRUE(check.Valid()) << piece;
    }
    Utf8Check cut;
    cut.Feed(text.data(), 3);  // "Zo" and the first byte of "ë"
    // A character begun but not finished makes the text invalid, so Valid gives the final answer
    // only after the last piece.
    EXPECT_FALSE(cut.Valid());
}

// A value longer than any column takes is not held: a stored field's refuses
// its record, by number, line and call, and an unknown field's is passed
// over; the records after it read as usual.
TEST(AdifReader, OverLongValuesRefuseTheirRecord)
{
    for (const std::string character : {"a", "é", "\xE9"}) {
        const AdifLog log = ReadAdif(OverLongValues(character));
        ASSERT_EQ(log.inFile, 5) << character;
        ASSERT_EQ(log.contacts.size(), 3u) << character;
        // A value of just the longest length is stored whole, and its line ends count towards that
        // length.
        EXPECT_EQ(log.contacts[0].comment.length(), AdifLongestValue);
        EXPECT_EQ(log.contacts[1].record, 3);
        EXPECT_EQ(log.contacts[2].record, 5);
        EXPECT_EQ(log.unknownData, 1);
        ASSERT_EQ(log.rejected, 2);
        ASSERT_EQ(log.rejects.size(), 2u);
        EXPECT_EQ(log.rejects[0].record, 2);
        EXPECT_EQ(log.rejects[0].line, 5 + static_cast<int>(AdifLongestValue / 1000));
        EXPECT_EQ(log.rejects[0].callSign, W("W2AW"));
        EXPECT_STREQ(log.rejects[0].reason, texts::AdifValueTooLong);
        EXPECT_EQ(log.rejects[1].record, 4);
        EXPECT_STREQ(log.rejects[1].reason, texts::AdifValueTooLong);
    }
    // The checks above compare with the constant itself and would follow any change to it; this
    // one holds the wording.
    EXPECT_STREQ(texts::AdifValueTooLong, "a value too long to store");
}

// A length that no record holds ("<CALL:99999999999999999999>") refuses its
// record and takes none after it, in the header or in a record, read whole
// or piece by piece.
TEST(AdifReader, AbsurdLengthRefusesOnlyItsRecord)
{
    const std::string record = "<call:4>W1AW<band:3>20m<qso_date:8>20240817<time_on:4>0102<eor>\n";
    // The 20 digits are more than 64 bits can hold, while 123456789012345 fits in 64 bits but not
    // in 32, so both an overflowing and a merely huge length are tried. The header gets one as
    // well, ahead of its <EOH>, which must still be found.
    const std::string file = "<programid:99999999999999999999>Q\n" + Head + record +
                             "<CALL:99999999999999999999>W2AW<band:3>20m<qso_date:8>20240817<time_on:4>0103<eor>\n" +
                             record + "<call:4>W3AW<comment:123456789012345>x<band:3>20m<eor>\n" + record;
    // The first size hands over the whole file in one Feed, the others split the long numbers
    // themselves.
    for (std::size_t piece : {file.size(), std::size_t(1), std::size_t(5)}) {
        AdifStreamReader reader(IsValidUtf8(file));
        std::size_t taken = 0;
        for (std::size_t at = 0; at < file.size(); at += piece) {
            reader.Feed(file.data() + at, std::min(piece, file.size() - at));
            // Nothing is gathered after Finish, so a contact must be in the log by the time its
            // <eor> has been fed, the last one included.
            taken += reader.Log().contacts.size();
            reader.Log().contacts.clear();
        }
        reader.Finish();
        const AdifLog& log = reader.Log();
        EXPECT_TRUE(log.hasHeader) << piece;
        EXPECT_EQ(log.inFile, 5) << piece;
        EXPECT_EQ(taken, 3u) << piece;
        ASSERT_EQ(log.rejected, 2) << piece;
        ASSERT_EQ(log.rejects.size(), 2u) << piece;
        EXPECT_EQ(log.rejects[0].record, 2) << piece;
        EXPECT_STREQ(log.rejects[0].reason, texts::AdifValueTooLong);
        EXPECT_EQ(log.rejects[1].record, 4) << piece;
        // The call came before the bad length, so the reject can still name it.
        EXPECT_EQ(log.rejects[1].callSign, W("W3AW")) << piece;
        EXPECT_STREQ(log.rejects[1].reason, texts::AdifValueTooLong);
    }
}

// Rejected records are kept up to the reader's bound and counted beyond.
TEST(AdifReader, RejectsAreKeptUpToTheBoundAndCountedBeyond)
{
    std::string file = Head;
    // Refused and good records take turns, giving 14 in all with the refused ones at 1, 3, 5 and
    // so on; the third and last one kept is therefore record 5.
    for (int i = 0; i < 7; ++i)
        file += "<call:4>W1AW<eor>\n<call:4>W2AW<band:3>20m<qso_date:8>20240817<time_on:4>0102<eor>\n";
    // UTF-8, and at most three rejects kept. The bound limits the list alone: `rejected` goes on
    // to 7 and the contacts are not touched by it.
    AdifStreamReader reader(true, 3);
    reader.Feed(file.data(), file.size());
    reader.Finish();
    EXPECT_EQ(reader.Log().inFile, 14);
    EXPECT_EQ(reader.Log().contacts.size(), 7u);
    EXPECT_EQ(reader.Log().rejected, 7);
    ASSERT_EQ(reader.Log().rejects.size(), 3u);
    EXPECT_EQ(reader.Log().rejects[2].record, 5);
    EXPECT_EQ(ReadAdif(file).rejects.size(), 7u);  // within the usual bound
}
