// Which encoding a script without a byte-order mark is read in: UTF-8, unless it is not
// valid UTF-8, plain ASCII, or text in the ANSI code page (936 here) that only happens
// to be valid UTF-8 and reads as odd characters that way.
#include <gtest/gtest.h>

#include <string>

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
    // Both readings explain a lone 每 (the letter ÿ in UTF-8): UTF-8 keeps it.
    {true, "log(\"\xC3\xBF\");", 1, TextFileEncoding::Utf8NoBom, "每 alone: a tie"},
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

}  // namespace
