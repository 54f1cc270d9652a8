// Which encoding a script without a byte-order mark is read in: UTF-8, unless it is not
// valid UTF-8, plain ASCII, or text in the ANSI code page (936 here) that only happens
// to be valid UTF-8 and reads as odd characters that way.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/TextCodec.h"
#include "base/Utf.h"

namespace {

using base::TextFileEncoding;

struct EncodingRow {
    bool gbkThatIsValidUtf8;  // checked, or the row shows nothing
    std::string bytes;
    int repeat;  // the bytes so many times over: short and long texts
    TextFileEncoding encoding;
    const char* note;
};

// GBK bytes are written out and named in the note.
const EncodingRow kTexts[] = {
    {true, "log(\"\xCD\xA3\xD6\xB9\");", 1, TextFileEncoding::Ansi, "停止"},
    {true, "\xCF\xB5\xCD\xB3\xD7\xB4\xCC\xAC", 1, TextFileEncoding::Ansi, "系统状态 alone"},
    {true, "// \xCE\xB4\xD6\xAA\r\n", 1, TextFileEncoding::Ansi, "未知 in a comment"},
    {true, "log(\"\xCD\xA3\xD6\xB9 \xCF\xB5\xCD\xB3\xD7\xB4\xCC\xAC\");\r\n", 1, TextFileEncoding::Ansi,
     "停止 系统状态"},
    {true, "var w = FindWindow(\"\xCF\xB5\xCD\xB3\", 0); // \xCE\xB4\xD6\xAA\n", 1, TextFileEncoding::Ansi,
     "系统, 未知"},
    {true, "log(\"\xCD\xA3\xD6\xB9 \xCF\xB5\xCD\xB3\xD7\xB4\xCC\xAC\");\r\n// \xCE\xB4\xD6\xAA\r\n", 300,
     TextFileEncoding::Ansi, "停止 系统状态 未知, 600 lines"},
    {true, "log(\"\xC3\xBF\");", 1, TextFileEncoding::Ansi, "每 alone, not ÿ between quotes"},
    {true, "alert('\xC4\xBF\xC2\xBC');", 1, TextFileEncoding::Ansi, "目录, not Ŀ¼"},
    {true, "log(\"\xD7\xB4\xCC\xAC: \" + s);", 1, TextFileEncoding::Ansi, "状态 before a colon: a Hebrew sign with an accent"},
    {true, "log(\"\xC2\xA9\");", 1, TextFileEncoding::Ansi, "漏 alone, not a lone © between quotes"},
    // Both readings explain GBK 茅 after ASCII letters (é in UTF-8): UTF-8 keeps it.
    {true, "log(\"caf\xC3\xA9\");", 1, TextFileEncoding::Utf8NoBom, "caf茅 or café: a tie"},
    {false, "log(\"\xC4\xE3\xBA\xC3\");", 1, TextFileEncoding::Ansi, "GBK 你好 is no valid UTF-8"},
    {false, "", 1, TextFileEncoding::Ansi, "empty"},
    {false, "log('a');\r\n", 1, TextFileEncoding::Ansi, "ASCII"},
    {false, "var a = 1; // ascii\n", 2000, TextFileEncoding::Ansi, "long ASCII"},
    {false, "log(\"你好\");", 1, TextFileEncoding::Utf8NoBom, "UTF-8 Chinese"},
    {false, "\xE4\xB8\xAD", 1, TextFileEncoding::Utf8NoBom, "one UTF-8 character"},
    {false, "// 停止 系统状态 使用 未知 每\nlog(\"停止\");\n", 500, TextFileEncoding::Utf8NoBom, "long UTF-8 Chinese"},
    {false, "log(\"café\");", 1, TextFileEncoding::Utf8NoBom, "Latin accent (GBK reading: caf茅)"},
    {false, "alert(\"Ele é bom\");", 1, TextFileEncoding::Utf8NoBom, "a lone accented word"},
    {false, "log(\"Müller, naïve façade, São Paulo, Ångström\");", 1, TextFileEncoding::Utf8NoBom, "Latin-1 letters"},
    {false, "log(\"Tiếng Việt, ơ ư, Łódź, Şubat, ș\");", 1, TextFileEncoding::Utf8NoBom, "Latin beyond Latin-1"},
    {false, "log(\"cafe\xCC\x81 Kɛlɛngaxo geʻez nǐ hǎo\");", 1, TextFileEncoding::Utf8NoBom,
     "combining accent, IPA and modifier letters in Latin words"},
    {false, "Le cœur a ses raisons que la raison ne connaît point; à côté, déjà vu.\n", 300,
     TextFileEncoding::Utf8NoBom, "long French"},
    {false, "log(\"Привет, мир\\nКак дела\");", 1, TextFileEncoding::Utf8NoBom, "Cyrillic, also after \\n"},
    {false, "log(\"Καλημέρα κόσμε\");", 1, TextFileEncoding::Utf8NoBom, "Greek"},
    {false, "log(\"שָׁלוֹם\");", 1, TextFileEncoding::Utf8NoBom, "pointed Hebrew"},
    {false, "log(\"こんにちは 안녕하세요\");", 1, TextFileEncoding::Utf8NoBom, "kana, Hangul"},
    {false, "log(\"© 2024 ± 5 °C → ★ — “ok” 😀\");", 1, TextFileEncoding::Utf8NoBom, "symbols and emoji"},
    {false, "log(\"déjà vu\");", 1, TextFileEncoding::Utf8NoBom, "déjà vu"},
    {false, "log(\"señor\"); log('Müller'); log(\"São Paulo\");", 1, TextFileEncoding::Utf8NoBom, "señor, Müller, São Paulo"},
    {false, "log(\"Привет世界\");", 1, TextFileEncoding::Utf8NoBom, "Cyrillic glued to Chinese"},
    {false, "log(\"Müller的文件, café里\");", 1, TextFileEncoding::Utf8NoBom, "Latin glued to Chinese"},
    {false, "log(\"Ωμέγα\"); log(\"на столе\");", 1, TextFileEncoding::Utf8NoBom, "quoted Greek and Cyrillic words"},
    {false, "log(\"目录\");", 1, TextFileEncoding::Utf8NoBom, "UTF-8 hanzi between quotes"},
};

TEST(ScriptEncoding, ChosenByTheReadingThatExplainsTheBytes) {
    for (const EncodingRow& row : kTexts) {
        SCOPED_TRACE(row.note);
        std::string bytes;
        for (int i = 0; i < row.repeat; ++i) bytes += row.bytes;
        if (row.gbkThatIsValidUtf8) {
            ASSERT_TRUE(base::IsValidUtf8(bytes)) << "the row shows nothing";
        }
        EXPECT_EQ(base::DetectScriptEncoding(bytes), row.encoding);
        EXPECT_EQ(base::DetectScriptEncoding(bytes + std::string("\0rest", 5)), row.encoding)
            << "the text before a zero byte decides";
    }
}

// The first level of GB 2312 (lead bytes B0 to D7): the 3,755 common hanzi. 682 of them
// have GBK bytes that are also valid UTF-8 (a letter or sign up to U+05FF).
std::vector<std::string> CommonHanziThatAreValidUtf8() {
    std::vector<std::string> hanzi;
    for (int lead = 0xB0; lead <= 0xD7; ++lead) {
        for (int trail = 0xA1; trail <= (lead == 0xD7 ? 0xF9 : 0xFE); ++trail) {
            const std::string bytes{static_cast<char>(lead), static_cast<char>(trail)};
            if (base::IsValidUtf8(bytes)) hanzi.push_back(bytes);
        }
    }
    return hanzi;
}

std::string HexOf(const std::string& bytes) {
    std::string hex;
    for (const char byte : bytes) hex += "0123456789ABCDEF"[(byte >> 4) & 0xF], hex += "0123456789ABCDEF"[byte & 0xF];
    return hex;
}

TEST(ScriptEncoding, ShortQuotedLabelsOfCommonHanziAreGbk) {
    const std::vector<std::string> hanzi = CommonHanziThatAreValidUtf8();
    ASSERT_EQ(hanzi.size(), 682u);
    std::string misread;
    size_t pairsMisread = 0;
    for (const std::string& first : hanzi) {
        if (base::DetectScriptEncoding("log(\"" + first + "\");") != TextFileEncoding::Ansi) misread += HexOf(first) + " ";
        for (const std::string& second : hanzi) {
            if (base::DetectScriptEncoding("log(\"" + first + second + "\");") != TextFileEncoding::Ansi) ++pairsMisread;
        }
    }
    EXPECT_EQ(misread, "") << "alone";
    EXPECT_EQ(pairsMisread, 0u) << "of " << hanzi.size() * hanzi.size() << " pairs";
}

}  // namespace
