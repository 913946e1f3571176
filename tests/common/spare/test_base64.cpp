// Base64 against the RFC 4648 test vectors and Qt's own encoder.
#include "SpareTestSupport.h"
#include "common/spare/Base64.h"

#include <QByteArray>
#include <QRandomGenerator>
#include <QStringList>

using common::spare::Base64;

TEST(Base64, Rfc4648Vectors) {
    // RFC 4648 section 10 (the empty text is refused here, see below).
    const std::pair<const char*, const char*> vectors[] = {
        {"f", "Zg=="},        {"fo", "Zm8="},        {"fi", "Zmk="},         {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
    };
    Base64 codec;
    for (const auto& [plain, encoded] : vectors) {
        QString text = QString::fromLatin1(plain);
        EXPECT_EQ(codec.Encode(text), QString::fromLatin1(encoded)) << plain;
        QString back = QString::fromLatin1(encoded);
        EXPECT_EQ(codec.Decode(back), QString::fromLatin1(plain)) << encoded;
    }
}

TEST(Base64, EncodePadsTheCallersTextWithNuls) {
    Base64 codec;
    QString two = QStringLiteral("ab");
    codec.Encode(two);
    EXPECT_EQ(two, QString("ab") + QChar(0));
    QString one = QStringLiteral("abcd");
    codec.Encode(one);
    EXPECT_EQ(one.size(), 6);
    QString three = QStringLiteral("abc");
    codec.Encode(three);
    EXPECT_EQ(three, QStringLiteral("abc"));
}

TEST(Base64, LinesOfSeventyTwoCharacters) {
    Base64 codec;
    QString text54(54, u'x');
    const QString encoded = codec.Encode(text54);
    EXPECT_EQ(encoded.size(), 74);
    EXPECT_TRUE(encoded.endsWith(QStringLiteral("\r\n")));
    EXPECT_EQ(encoded.indexOf(u'\r'), 72);

    // Against Qt's encoder, split into lines of 72; the text is not a
    // multiple of 3 so the padding falls on the last, short line.
    QString text;
    for (int i = 0; i < 1000; ++i)
        text += QChar(0x20 + QRandomGenerator::global()->bounded(0x5F));
    QString copy = text;
    const QString ours = codec.Encode(copy);
    const QString qt = QString::fromLatin1(text.toLatin1().toBase64());
    QStringList lines;
    for (qsizetype i = 0; i < qt.size(); i += 72)
        lines << qt.mid(i, 72);
    EXPECT_EQ(ours, lines.join(QStringLiteral("\r\n")));

    QString back = ours;
    EXPECT_EQ(codec.Decode(back), text);
    EXPECT_FALSE(back.contains(u'\n')); // the caller's text loses its line breaks
}

TEST(Base64, AnsiCodePageBytes) {
    Base64 codec;
    // é is E9h and the euro sign 80h in the Western code page.
    const QString text = QString::fromUtf8("é€abc");
    QString copy = text;
    const QByteArray bytes("\xE9\x80"
                           "abc",
                           5);
    EXPECT_EQ(codec.Encode(copy), QString::fromLatin1(bytes.toBase64()));
    QString encoded = QString::fromLatin1(bytes.toBase64());
    EXPECT_EQ(codec.Decode(encoded), text);
}

TEST(Base64, Failures) {
    Base64 codec;
    QString empty;
    EXPECT_EQ(errorOf([&] { codec.Encode(empty); }).number, common::kSubscriptRange);
    EXPECT_EQ(errorOf([&] { codec.Decode(empty); }).number, common::kSubscriptRange);
    QString five = QStringLiteral("Zm9vY");
    const auto error = errorOf([&] { codec.Decode(five); });
    EXPECT_EQ(error.number, -2147221504L);
    EXPECT_EQ(error.source, QStringLiteral("MyDecode"));
    EXPECT_EQ(error.description, QStringLiteral("Input string is not valid Base64."));
}
