// Numbers typed into fields, and the Windows-1252 conversion at the window boundary.
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QtTest>

#include "ScriptedDialogs.h"
#include "TypedNumbers.h"
#include "Windows1252.h"

using namespace qm7;

// Checks how typed text becomes numbers and how text passes to and from Windows-1252. Each _data
// slot fills a table and Qt Test runs the slot of the same name once per row. The parsers return
// an empty optional for a refused text, so the tables pair every text with whether it is accepted
// and the value expected. The last test puts the conversion to use in a real QLineEdit, with
// ScriptedDialogs collecting the messages.
class TypedNumbersTest : public QObject {
    Q_OBJECT
private slots:
    void reals_data();
    void reals();
    void points_data();
    void points();
    void integers_data();
    void integers();
    void integerMessageQuotesTheText();
    void everyByteSurvivesRoundTrip();
    void codePageCharacters_data();
    void codePageCharacters();
    void charactersOutsideCodePage();
    void fieldRefusesPastedTextOutsideCodePage();
};

void TypedNumbersTest::reals_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("value");
    QTest::newRow("plain") << "7.5" << true << 7.5;
    QTest::newRow("blanks around") << "  -0.5  " << true << -0.5;
    QTest::newRow("plus") << "+3" << true << 3.0;
    QTest::newRow("exponent") << "1E3" << true << 1000.0;
    QTest::newRow("negative exponent") << "25e-1" << true << 2.5;
    QTest::newRow("trailing point") << "5." << true << 5.0;
    QTest::newRow("leading point") << ".25" << true << 0.25;
    // The value of a refused row is never compared.
    QTest::newRow("empty") << "" << false << 0.0;
    QTest::newRow("blanks only") << "   " << false << 0.0;
    QTest::newRow("comma") << "1,5" << false << 0.0;
    QTest::newRow("point only") << "." << false << 0.0;
    // Blanks around a number are skipped, but a tab is not.
    QTest::newRow("tab before") << "\t5" << false << 0.0;
    QTest::newRow("blank inside") << "1 5" << false << 0.0;
    QTest::newRow("two signs") << "+-5" << false << 0.0;
    // Beyond the largest double, about 1.8e308; it must be refused rather than become infinity.
    QTest::newRow("too large") << "1e400" << false << 0.0;
    QTest::newRow("nan") << "nan" << false << 0.0;
    // Unicode counts this and the full-width one as digits, but only 0 to 9 are accepted.
    QTest::newRow("arabic digit") << QStringLiteral("\u0663") << false << 0.0;
    QTest::newRow("full-width digit") << QStringLiteral("\uFF17") << false << 0.0;
}

void TypedNumbersTest::reals() {
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(double, value);
    const std::optional<double> parsed = ParseTypedReal(text);
    // QCOMPARE leaves the function on failure, so the optional is read below only when it holds a
    // value.
    QCOMPARE(parsed.has_value(), ok);
    if (ok)
        QCOMPARE(*parsed, value);
}

// Points and extra points: a typed real that the contest file keeps as typed, with one
// decimal; a value with more decimals is refused, not rounded behind the user's back.
void TypedNumbersTest::points_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("value");
    QTest::newRow("one decimal") << " 7.3" << true << 7.3;
    QTest::newRow("whole") << "9" << true << 9.0;
    QTest::newRow("trailing zero") << "7.20" << true << 7.2;
    QTest::newRow("negative") << "-2.5" << true << -2.5;
    // The value decides, not the spelling: 25e-1 is 2.5 with one decimal, while 725e-2 further
    // down is 7.25 with two.
    QTest::newRow("exponent") << "25e-1" << true << 2.5;
    QTest::newRow("large") << "12345.6" << true << 12345.6;
    QTest::newRow("two decimals") << "7.25" << false << 0.0;
    QTest::newRow("a twentieth") << "0.05" << false << 0.0;
    QTest::newRow("exponent, two decimals") << "725e-2" << false << 0.0;
    QTest::newRow("leading point, two decimals") << ".25" << false << 0.0;
    // Even a tiny remainder after the first decimals must not be rounded away.
    QTest::newRow("many digits") << "2.2500000001" << false << 0.0;
    QTest::newRow("no number") << "7,5" << false << 0.0;
}

void TypedNumbersTest::points() {
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(double, value);
    const std::optional<double> parsed = ParseTypedPoints(text);
    QCOMPARE(parsed.has_value(), ok);
    if (ok)
        QCOMPARE(*parsed, value);
}

void TypedNumbersTest::integers_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("value");
    QTest::newRow("plain") << "7" << true << 7;
    // Blanks are allowed in front only; "7 " below is refused, unlike with reals.
    QTest::newRow("leading blank") << " 7" << true << 7;
    QTest::newRow("leading zeros") << "007" << true << 7;
    QTest::newRow("signs") << "-7" << true << -7;
    QTest::newRow("plus") << "+7" << true << 7;
    // A dollar sign marks hexadecimal: 1 * 16 + 15 = 31. The sign goes before it, as in -$10 for
    // -16.
    QTest::newRow("hexadecimal") << "$1F" << true << 31;
    QTest::newRow("negative hexadecimal") << "-$10" << true << -16;
    QTest::newRow("largest") << "2147483647" << true << 2147483647;
    // Written as a subtraction because 2147483648 does not fit an int, and the minus would be
    // applied only after the literal.
    QTest::newRow("smallest") << "-2147483648" << true << int(-2147483647 - 1);
    QTest::newRow("too large") << "2147483648" << false << 0;
    // $80000000 is 2147483648, one above the largest value; it must not wrap round to the
    // smallest.
    QTest::newRow("hex too large") << "$80000000" << false << 0;
    QTest::newRow("trailing blank") << "7 " << false << 0;
    QTest::newRow("empty") << "" << false << 0;
    QTest::newRow("blank") << " " << false << 0;
    QTest::newRow("dollar only") << "$" << false << 0;
    QTest::newRow("sign only") << "-" << false << 0;
    QTest::newRow("decimal") << "1.0" << false << 0;
    QTest::newRow("C hex") << "0x10" << false << 0;
    QTest::newRow("bad hex digit") << "$1G" << false << 0;
    QTest::newRow("huge") << "99999999999999999999" << false << 0;
    QTest::newRow("arabic digit") << QStringLiteral("\u0663") << false << 0;
}

void TypedNumbersTest::integers() {
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(int, value);
    const std::optional<int32_t> parsed = ParseTypedInteger(text);
    QCOMPARE(parsed.has_value(), ok);
    if (ok)
        QCOMPARE(*parsed, value);
}

void TypedNumbersTest::integerMessageQuotesTheText() {
    QCOMPARE(NotAnIntegerMessage("7 "), QStringLiteral("'7 ' ist kein gültiger Integerwert"));
    // A %1 the user typed has to appear as typed and not be taken for a placeholder in the
    // message.
    QCOMPARE(NotAnIntegerMessage("%1x"), QStringLiteral("'%1x' ist kein gültiger Integerwert"));
}

void TypedNumbersTest::everyByteSurvivesRoundTrip() {
    std::string bytes;
    for (int b = 0; b < 256; ++b)
        bytes += static_cast<char>(b);
    // The bytes include zero, so the text's length must come from the string and not from a
    // terminator. The five values Windows-1252 leaves unassigned, such as 0x81, have to come back
    // too.
    const QString text = FromWindows1252(bytes);
    QCOMPARE(text.size(), 256);
    const std::optional<std::string> back = ToWindows1252(text);
    QVERIFY(back.has_value());
    QVERIFY(*back == bytes);
}

void TypedNumbersTest::codePageCharacters_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    // The literal is split before "e" because a hex escape takes every hex digit that follows, and
    // \xDFe would be one number too large for a char. The "A" after \x84 is split off for the same
    // reason.
    QTest::newRow("umlauts") << QStringLiteral("Kür Größe")
                             << QByteArray(
                                    "K\xFCr Gr\xF6\xDF"
                                    "e");
    QTest::newRow("euro") << QStringLiteral("5 \u20AC") << QByteArray("5 \x80");
    QTest::newRow("quotes and dash") << QStringLiteral("\u201EA\u201C \u2013")
                                     << QByteArray(
                                            "\x84"
                                            "A\x93 \x96");
    QTest::newRow("Y diaeresis") << QStringLiteral("\u0178") << QByteArray("\x9F");
}

void TypedNumbersTest::codePageCharacters() {
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    // Both directions are checked, so a pair that only converts one way fails.
    QCOMPARE(ToWindows1252(text), std::optional<std::string>(bytes.toStdString()));
    QCOMPARE(FromWindows1252(bytes.toStdString()), text);
}

void TypedNumbersTest::charactersOutsideCodePage() {
    // One character without a code refuses the whole text; nothing is replaced by a question mark.
    QCOMPARE(ToWindows1252(QStringLiteral("Gr\u0151\u00DF")), std::nullopt);
    // Two characters have no code here, and the first in the text is the one reported.
    QCOMPARE(FirstUnencodableCharacter(QStringLiteral("ab\u0151c\u4E2D")),
             QStringLiteral("\u0151"));
    // A character outside the basic plane is named whole, not by half.
    const QString emoji = QString::fromUcs4(U"\U0001F600");
    QCOMPARE(FirstUnencodableCharacter("x" + emoji), emoji);
    // Empty means that everything can be encoded; the euro sign lies above U+00FF and still has a
    // code.
    QVERIFY(FirstUnencodableCharacter(QStringLiteral("\u20AC\u00FF")).isEmpty());
    QVERIFY(UnencodableCharacterMessage(emoji).contains(emoji));
}

void TypedNumbersTest::fieldRefusesPastedTextOutsideCodePage() {
    ScriptedDialogs dialogs;
    QLineEdit edit;
    RefuseUnencodableInput(&edit, dialogs);
    edit.setText("Bau");
    QApplication::clipboard()->setText(QStringLiteral("\u0151"));
    // Moves the cursor to the end without selecting, so that the paste adds to "Bau".
    edit.end(false);
    edit.paste();
    QCOMPARE(edit.text(), QStringLiteral("Bau"));
    QCOMPARE(dialogs.Messages(),
             QStringList{UnencodableCharacterMessage(QStringLiteral("\u0151"))});
    QApplication::clipboard()->setText(QStringLiteral("kür"));
    edit.paste();
    QCOMPARE(edit.text(), QStringLiteral("Baukür"));
    // Still the one message from the refused paste: text that can be encoded goes in silently.
    QCOMPARE(dialogs.Messages().size(), 1);
}

// Supplies the application object that the line edit and the clipboard need.
QTEST_MAIN(TypedNumbersTest)
#include "TypedNumbersTest.moc"
