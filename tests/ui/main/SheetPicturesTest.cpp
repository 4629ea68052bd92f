// The score sheet's fields and labels and the section buttons drawn from shared pictures
// look exactly as line edits, labels and radio buttons drawn anew, in every state they can
// be in, and the sheet's numbers look the same in the font laid out without text shaping.
#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <functional>

#include "SectionButton.h"
#include "SheetField.h"
#include "SheetGeometry.h"
#include "SheetLabel.h"

using namespace qm7;

namespace {

// The window as it is on the screen, painted the way the program paints it.
QImage OnScreen(QWidget& window) {
    // Every widget updated, as the program updates what it changes.
    for (QWidget* widget : window.findChildren<QWidget*>())
        widget->update();
    QApplication::processEvents();
    return QGuiApplication::primaryScreen()->grabWindow(window.winId()).toImage();
}

// The part of the window's picture that shows widget, in the screen's pixels.
QImage Cut(const QImage& picture, const QWidget* widget) {
    const qreal ratio = widget->devicePixelRatioF();
    const QRect rect = widget->geometry();
    return picture.copy(QRectF(rect.topLeft() * ratio, rect.size() * ratio).toAlignedRect());
}

struct Look {
    const char* name;
    QString text;
    std::function<void(QLineEdit&)> setUp;
};

// A line edit and a sheet field set up alike, side by side in one window.
struct Pair {
    QWidget window;
    QWidget* elsewhere = new QLineEdit(&window);  // takes the focus when shown
    QLineEdit* plain = new QLineEdit(&window);
    SheetField* field = new SheetField(&window);

    Pair(const QString& text, const std::function<void(QLineEdit&)>& setUp) {
        window.resize(120, 40);
        window.setWindowTitle(QStringLiteral("Felder"));
        for (QLineEdit* edit : {plain, static_cast<QLineEdit*>(field)}) {
            edit->setFont(SheetNumberFont());
            edit->setText(text);
            edit->resize(33, EditHeight);
            if (setUp)
                setUp(*edit);
        }
        elsewhere->setGeometry(0, 30, 20, 10);
        plain->move(4, 4);
        field->move(60, 4);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        elsewhere->setFocus();
    }

    // The two as shown, each cut out of the window's picture.
    std::pair<QImage, QImage> Shown() {
        const QImage picture = OnScreen(window);
        return {Cut(picture, plain), Cut(picture, field)};
    }
};

}  // namespace

class SheetPicturesTest : public QObject {
    Q_OBJECT
private slots:
    void picturesLookAsLineEdits() {
        const QList<Look> looks = {
            {"plain", QStringLiteral(" 0.0"), nullptr},
            {"ten", QStringLiteral("10.0"), nullptr},
            {"number", QStringLiteral("12"), nullptr},
            {"empty", QString(), nullptr},
            {"letters typed", QStringLiteral("abc"), nullptr},
            {"disabled", QStringLiteral("8.5"), [](QLineEdit& e) { e.setEnabled(false); }},
            {"read only", QStringLiteral("7.0"), [](QLineEdit& e) { e.setReadOnly(true); }},
            {"right aligned", QStringLiteral("9.5"),
             [](QLineEdit& e) { e.setAlignment(Qt::AlignRight); }},
            {"coloured", QStringLiteral("6.0"),
             [](QLineEdit& e) {
                 QPalette colours = e.palette();
                 colours.setColor(QPalette::Base, Qt::yellow);
                 colours.setColor(QPalette::Text, Qt::red);
                 e.setPalette(colours);
             }},
            {"no frame", QStringLiteral("5.5"), [](QLineEdit& e) { e.setFrame(false); }},
        };
        for (const bool active : {false, true})
            for (const Look& look : looks) {
                Pair pair(look.text, look.setUp);
                // Another window in front, or this one.
                QWidget other;
                other.setGeometry(300, 300, 50, 50);
                other.show();
                QWidget& front = active ? pair.window : other;
                front.activateWindow();
                QVERIFY(QTest::qWaitForWindowActive(&front));
                QCOMPARE(pair.window.isActiveWindow(), active);
                // A look seen the first time is drawn as usual; seen again, its picture
                // is made; then the picture is taken as it is.
                for (int time = 1; time <= 3; ++time) {
                    const auto [plain, field] = pair.Shown();
                    QVERIFY2(!plain.isNull(), look.name);
                    QVERIFY2(field == plain, look.name);
                    QVERIFY2(time == 1 || pair.field->paintedFromPicture(), look.name);
                }
            }
    }

    // A changed text, colour or size is a new look, never the picture of the old one.
    void changesShowAtOnce() {
        Pair pair(QStringLiteral("8.0"), nullptr);
        QVERIFY(pair.Shown().first == pair.Shown().second);
        const QList<std::function<void(QLineEdit&)>> changes = {
            [](QLineEdit& e) { e.setText(QStringLiteral("7.5")); },
            [](QLineEdit& e) { e.resize(40, EditHeight); },
            [](QLineEdit& e) {
                QPalette colours = e.palette();
                colours.setColor(QPalette::Base, Qt::cyan);
                e.setPalette(colours);
            },
            [](QLineEdit& e) {
                QFont larger = e.font();
                larger.setPixelSize(14);
                e.setFont(larger);
            },
        };
        for (const auto& change : changes) {
            const QImage before = pair.Shown().second;
            change(*pair.plain);
            change(*pair.field);
            const auto [plain, field] = pair.Shown();
            QVERIFY(field != before);
            QCOMPARE(field, plain);
        }
    }

    // Being edited, or holding more than fits, a field draws itself as a line edit does.
    void editedOrOverlongFieldsDrawThemselves() {
        Pair overlong(QStringLiteral("1234567890"), nullptr);
        const auto [plain, field] = overlong.Shown();
        QCOMPARE(field, plain);
        QVERIFY(!overlong.field->paintedFromPicture());

        Pair focused(QStringLiteral("8.0"), nullptr);
        focused.window.activateWindow();
        focused.field->setFocus();
        QVERIFY(QTest::qWaitFor([&] { return focused.field->hasFocus(); }));
        focused.Shown();
        QVERIFY(!focused.field->paintedFromPicture());
    }

    void labelPicturesLookAsLabels() {
        struct LabelLook {
            const char* name;
            QString text;
            std::function<void(ElidedLabel&)> setUp;
        };
        const auto number = [](ElidedLabel& l) {
            l.setFont(SheetNumberFont());
            l.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        };
        const QList<LabelLook> looks = {
            {"text", QStringLiteral("Farbgebung"), nullptr},
            {"shrunk and cut", QStringLiteral("Gesamteindruck Seitenansicht vorn"),
             [](ElidedLabel& l) {
                 l.setElideMode(Qt::ElideMiddle);
                 l.setSmallestPixelSize(10);
                 l.setSharedBeginning(15);
             }},
            {"number", QStringLiteral("2387.4"), number},
            {"shaded", QStringLiteral("785.0"),
             [&](ElidedLabel& l) {
                 number(l);
                 l.setAutoFillBackground(true);
                 QPalette colours = l.palette();
                 colours.setColor(QPalette::Window, colours.color(QPalette::Dark));
                 l.setPalette(colours);
             }},
            {"disabled", QStringLiteral("15"), [](ElidedLabel& l) { l.setEnabled(false); }},
        };
        for (const LabelLook& look : looks) {
            QWidget window;
            window.resize(220, 40);
            auto* plain = new ElidedLabel(look.text, &window);
            auto* label = new SheetLabel(look.text, &window);
            for (ElidedLabel* l : {plain, static_cast<ElidedLabel*>(label)}) {
                l->setFont(SheetFont());
                l->resize(88, EditHeight);
                if (look.setUp)
                    look.setUp(*l);
            }
            plain->move(4, 4);
            label->move(110, 4);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            for (int time = 1; time <= 3; ++time) {
                const QImage picture = OnScreen(window);
                QVERIFY2(Cut(picture, label) == Cut(picture, plain), look.name);
                QVERIFY2(time == 1 || label->paintedFromPicture(), look.name);
            }
        }
    }

    // On a background that is no plain colour, a label draws itself and a field's picture
    // is blended onto it.
    void picturesOnPatterns() {
        QWidget window;
        window.resize(220, 60);
        QPalette pattern = window.palette();
        pattern.setBrush(QPalette::Window, QBrush(Qt::blue, Qt::Dense4Pattern));
        window.setPalette(pattern);
        auto* plain = new ElidedLabel(QStringLiteral("Detailtreue"), &window);
        auto* label = new SheetLabel(QStringLiteral("Detailtreue"), &window);
        plain->setGeometry(0, 4, 88, EditHeight);
        label->setGeometry(96, 4, 88, EditHeight);  // the same phase of the pattern
        auto* plainField = new QLineEdit(QStringLiteral("8.0"), &window);
        auto* field = new SheetField(QStringLiteral("8.0"), &window);
        plainField->setFocusPolicy(Qt::NoFocus);
        field->setFocusPolicy(Qt::NoFocus);
        plainField->setGeometry(0, 32, 33, EditHeight);
        field->setGeometry(96, 32, 33, EditHeight);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        OnScreen(window);  // the looks seen once
        const QImage picture = OnScreen(window);
        QCOMPARE(Cut(picture, label), Cut(picture, plain));
        QVERIFY(!label->paintedFromPicture());
        QCOMPARE(Cut(picture, field), Cut(picture, plainField));
        QVERIFY(field->paintedFromPicture());
    }

    // The section buttons drawn from pictures look as radio buttons drawn anew: checked or
    // not, disabled, in an active window or not, stacked as in the window, where each
    // overlaps the next by a pixel row (a caption's descender reaches into it).
    void sectionButtonsLookAsRadioButtons() {
        const QStringList captions = {QStringLiteral("Baubewertung"), QStringLiteral("Pflicht 1"),
                                      QStringLiteral("Pflicht 2"), QStringLiteral("Kür 1")};
        QWidget window;
        window.resize(320, 90);
        // Each column in its own parent: radio buttons of one parent exclude each other.
        auto* plainColumn = new QWidget(&window);
        auto* buttonColumn = new QWidget(&window);
        plainColumn->setGeometry(4, 4, 140, 80);
        buttonColumn->setGeometry(160, 4, 140, 80);
        QList<QRadioButton*> plain;
        QList<SectionButton*> buttons;
        for (int row = 0; row < captions.size(); ++row) {
            auto* p = new QRadioButton(captions[row], plainColumn);
            auto* b = new SectionButton(captions[row], buttonColumn);
            for (QRadioButton* r : {p, static_cast<QRadioButton*>(b)}) {
                r->setGeometry(0, 16 * row, 136, 17);
                r->setFont(SectionButtonFont());
                r->setFocusPolicy(Qt::NoFocus);
                r->setEnabled(row != 3);
            }
            plain << p;
            buttons << b;
        }
        QWidget other;
        other.setGeometry(400, 300, 50, 50);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        other.show();
        for (const bool active : {true, false}) {
            QWidget& front = active ? window : other;
            front.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&front));
            for (int chosen = 0; chosen < 3; ++chosen) {
                plain[chosen]->setChecked(true);
                buttons[chosen]->setChecked(true);
                for (int time = 1; time <= 3; ++time) {
                    const QImage picture = OnScreen(window);
                    const QByteArray what = captions[chosen].toUtf8() +
                                            (active ? " active" : " inactive") +
                                            QByteArray::number(time);
                    QVERIFY2(Cut(picture, buttonColumn) == Cut(picture, plainColumn),
                             what.constData());
                    QVERIFY2(time == 1 || buttons[chosen]->paintedFromPicture(), what.constData());
                }
            }
        }
        // Pointed at, a button draws itself.
        buttons[0]->setAttribute(Qt::WA_UnderMouse, true);
        OnScreen(window);
        QVERIFY(!buttons[0]->paintedFromPicture());
    }

    // The sheet's numbers, laid out without text shaping, look as they do with it.
    void numbersLookTheSameWithoutShaping() {
        QStringList texts;
        for (int tenths = 0; tenths <= 100; tenths += 5)
            texts << QString::number(tenths / 10.0, 'f', 1);
        texts << QStringLiteral(" 0.0") << QStringLiteral("2387.4") << QStringLiteral("-1.5")
              << QStringLiteral("10") << QStringLiteral("15") << QStringLiteral("11.11")
              << QStringLiteral("1471.0") << QStringLiteral("0");
        const auto drawn = [](const QFont& font, const QString& text) {
            QImage image(80, 24, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::white);
            QPainter painter(&image);
            painter.setFont(font);
            painter.drawText(image.rect(), Qt::AlignRight | Qt::AlignVCenter, text);
            return image;
        };
        for (const QString& text : texts)
            QVERIFY2(drawn(SheetNumberFont(), text) == drawn(SheetFont(), text), qPrintable(text));
    }
};

QTEST_MAIN(SheetPicturesTest)
#include "SheetPicturesTest.moc"
