// The check that finds texts too large for their controls: small screens built to sit just inside
// and just outside each way a text can overflow, and real screens of the game with a caption made
// too long.
#include "app/composition.h"
#include "common/language_codes.h"
#include "common/windows1252.h"
#include "dist_game.h"
#include "journey/cards.h"
#include "journey/journey.h"
#include "journey/language_dialog.h"
#include "platform/picture_button.h"
#include "platform/virtual_screen.h"
#include "recorded_messages.h"
#include "shell/game_state.h"
#include "shell/look.h"
#include "shell/main_form.h"
#include "shell/shell.h"
#include "shell/startup.h"
#include "shell/text_store.h"
#include "text_contrast.h"
#include "text_fit.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <type_traits>

using tool::screens::findTextOverflows;

namespace {

// The size is set in pixels, not points, so text measures the same whatever the screen's
// resolution. The helpers below give this font to their controls and measure with it too, which
// lets a case be built to the exact pixel.
QFont testFont() {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(14);
    return f;
}

int advance(const QString& text) {
    return QFontMetrics(testFont()).horizontalAdvance(text);
}
// Height of a single line, without the gap to the next. Text of n lines needs lineHeight() + (n -
// 1) * spacing(), so two lines need lineHeight() + spacing(), the sum the two-line cases use.
int lineHeight() {
    return QFontMetrics(testFont()).height();
}
int spacing() {
    return QFontMetrics(testFont()).lineSpacing();
}

// A stand-in for the shell's panel button, which stays above every screen.
void panelButton(QWidget* screen, const QRect& geometry) {
    // A later child is stacked above earlier ones, so a case must make its label first and this
    // widget after it. The screen owns it.
    auto* button = new QWidget(screen);
    button->setObjectName(QStringLiteral("FButt"));
    button->setGeometry(geometry);
}

// Makes a label at a fixed place with no layout, so nothing resizes it afterwards. The screen owns
// it; the pointer is returned for cases that go on to set wrapping, margin or alignment.
QLabel* label(QWidget* screen, const QString& text, const QRect& geometry) {
    auto* l = new QLabel(text, screen);
    l->setObjectName(QStringLiteral("LCaption"));
    l->setFont(testFont());
    l->setGeometry(geometry);
    return l;
}

// Makes a button whose caption has exactly `extraWidth` pixels to spare: 0 just fits, -2 is two
// pixels short. The frame and the radio button's circle differ between styles, so their width is
// asked of the style instead of being written here.
template <class Button> Button* button(QWidget* screen, const QString& text, int extraWidth) {
    auto* b = new Button(screen);
    b->setObjectName(QStringLiteral("BCaption"));
    b->setFont(testFont());
    b->setText(text);
    // The room the style leaves for the caption, then the width that gives it that much more.
    b->resize(400, 40);
    QStyleOptionButton option;
    // Takes the rectangle from the button as it is now, so the trial size must be set before this.
    option.initFrom(b);
    option.text = text;
    // A radio button loses room to its circle and a push button to its frame, so each is asked for
    // its own contents rectangle.
    const QStyle::SubElement contents = std::is_same_v<Button, QPushButton>
                                            ? QStyle::SE_PushButtonContents
                                            : QStyle::SE_RadioButtonContents;
    const int room = b->style()->subElementRect(contents, &option, b).width();
    // 400 - room is what the style keeps for itself. If it leaves 380 of the 400 and the caption
    // is 60 wide, an extra of -2 gives 20 + 60 - 2 = 78 pixels, of which 58 are left for the
    // caption. This holds as long as the style's share doesn't grow with the width.
    b->resize(400 - room + advance(text) + extraWidth, 40);
    return b;
}

const QString kWords = QStringLiteral("The door opens when the sum is right");

// One small screen and the verdict expected on it. `build` adds children to a screen that is not
// shown yet, and `overflows` set to true means exactly one finding, so a case should break one
// limit only.
struct Case {
    const char* name;
    std::function<void(QWidget*)> build;
    bool overflows;
};

// The table is built once and then kept, so the row numbers handed out by the data function still
// point at the same cases when the test reads them.
const std::vector<Case>& cases() {
    static const std::vector<Case> table = {
        {"one line, exactly as wide as its text",
         [](QWidget* s) { label(s, kWords, QRect(0, 0, advance(kWords), lineHeight())); }, false},
        {"one line, a pixel narrower than its text",
         [](QWidget* s) { label(s, kWords, QRect(0, 0, advance(kWords) - 1, lineHeight())); },
         true},
        {"one line, a pixel lower than the font",
         [](QWidget* s) { label(s, kWords, QRect(0, 0, advance(kWords), lineHeight() - 1)); },
         true},
        {"two hard lines with room for two",
         [](QWidget* s) {
             // The width is that of "seven", so the case relies on this being the wider of the two
             // lines.
             label(s, QStringLiteral("Room\nseven"),
                   QRect(0, 0, advance(QStringLiteral("seven")), lineHeight() + spacing()));
         },
         false},
        {"two hard lines with room for one",
         [](QWidget* s) {
             label(s, QStringLiteral("Room\nseven"),
                   QRect(0, 0, advance(QStringLiteral("seven")), lineHeight() + spacing() - 1));
         },
         true},
        {"word wrap into the lines it has",
         [](QWidget* s) {
             // Lines break between words and so are seldom filled to the end; the 30 pixels over
             // half the width make up for that and keep the text to two lines.
             label(s, kWords, QRect(0, 0, advance(kWords) / 2 + 30, lineHeight() + spacing()))
                 ->setWordWrap(true);
         },
         false},
        {"word wrap cut to fewer lines than it needs",
         [](QWidget* s) {
             // At a third of the text's width it takes at least three lines, and the height holds
             // two.
             label(s, kWords, QRect(0, 0, advance(kWords) / 3, lineHeight() + spacing()))
                 ->setWordWrap(true);
         },
         true},
        {"word wrap with a word wider than the label",
         [](QWidget* s) {
             // A single word offers wrapping no place to break. With height for five lines, the
             // missing 4 pixels of width are the only thing that can fail.
             const QString word = QStringLiteral("Multiplikationstabellen");
             label(s, word, QRect(0, 0, advance(word) - 4, 5 * lineHeight()))->setWordWrap(true);
         },
         true},
        {"rich text measured as drawn, not by its tags",
         [](QWidget* s) {
             // Counted with its tags this text would be far too wide. The 12 spare pixels are for
             // the bold word, which is wider than advance() says, as that measures the regular
             // font.
             label(s, QStringLiteral("<b>Nine</b> <i>plus</i> one"),
                   QRect(0, 0, advance(QStringLiteral("Nine plus one")) + 12, lineHeight() + 4));
         },
         false},
        {"rich text with more lines than room",
         [](QWidget* s) {
             label(s, QStringLiteral("<p>Nine</p><p>plus</p><p>one</p>"),
                   QRect(0, 0, 200, lineHeight() + spacing()));
         },
         true},
        {"margins taken from the label's room",
         [](QWidget* s) {
             // The margin takes 4 pixels from each side. Of advance(kWords) + 4 pixels that leaves
             // advance(kWords) - 4, too narrow, while lineHeight() + 8 leaves exactly one line, so
             // only the width fails.
             label(s, kWords, QRect(0, 0, advance(kWords) + 4, lineHeight() + 8))->setMargin(4);
         },
         true},
        {"a label that fits but sticks out of its parent",
         [](QWidget* s) { label(s, kWords, QRect(200, 0, advance(kWords), lineHeight())); }, true},
        {"blanks before right-aligned text may fall outside",
         [](QWidget* s) {
             // The label is as wide as the text without its six leading blanks. Aligned to the
             // right, only those blanks are pushed over the left edge and no character is lost.
             label(s, QStringLiteral("      20  av 500 ="),
                   QRect(0, 0, advance(QStringLiteral("20  av 500 =")), lineHeight()))
                 ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
         },
         false},
        {"blanks before left-aligned text push its end out",
         [](QWidget* s) {
             // Same text and width as the case before, but with the default left alignment the
             // blanks take up room and the last characters are cut.
             label(s, QStringLiteral("      20  av 500 ="),
                   QRect(0, 0, advance(QStringLiteral("20  av 500 =")), lineHeight()));
         },
         true},
        {"a label too small but wholly out of view",
         [](QWidget* s) { label(s, kWords, QRect(0, -100, 20, lineHeight())); }, false},
        {"a label too small but hidden",
         [](QWidget* s) { label(s, kWords, QRect(0, 0, 20, lineHeight()))->hide(); }, false},
        {"an empty label", [](QWidget* s) { label(s, QString(), QRect(0, 0, 1, 1)); }, false},
        {"push button caption that fits",
         [](QWidget* s) { button<QPushButton>(s, QStringLiteral("Try again"), 0); }, false},
        {"push button caption too wide",
         [](QWidget* s) { button<QPushButton>(s, QStringLiteral("Try again"), -2); }, true},
        {"push button caption with a shortcut mark",
         [](QWidget* s) {
             // The mark is not drawn: the button is as wide as "Close" alone.
             auto* b = button<QPushButton>(s, QStringLiteral("Close"), 0);
             // Set after the button was sized for "Close". A check that counted the "&" as a drawn
             // character would find this caption too wide.
             b->setText(QStringLiteral("&Close"));
         },
         false},
        {"radio button caption too wide",
         [](QWidget* s) { button<QRadioButton>(s, QStringLiteral("Svenska"), -2); }, true},
        {"picture button caption too wide",
         [](QWidget* s) {
             // Not made with button(): here the whole width counts as room for the caption, so one
             // pixel less than the text is already too little.
             auto* b = new platform::PictureButton(s);
             b->setFont(testFont());
             b->setText(QStringLiteral("Hjälp"));
             b->setGeometry(0, 0, advance(QStringLiteral("Hjälp")) - 1, 30);
         },
         true},
        {"picture button caption that fits",
         [](QWidget* s) {
             auto* b = new platform::PictureButton(s);
             b->setFont(testFont());
             b->setText(QStringLiteral("Hjälp"));
             b->setGeometry(0, 0, advance(QStringLiteral("Hjälp")), 30);
         },
         false},
        // The panel button stands above every screen: a text under it cannot be read.
        {"a line running under the panel button",
         [](QWidget* s) {
             label(s, kWords, QRect(200, 230, advance(kWords), lineHeight()));
             panelButton(s, QRect(210, 220, 52, 65));
         },
         true},
        {"a line beside the panel button",
         [](QWidget* s) {
             label(s, kWords, QRect(0, 230, advance(kWords), lineHeight()));
             panelButton(s, QRect(advance(kWords) + 2, 220, 52, 65));
         },
         false},
        {"a label whose room the panel button covers, but not its text",
         [](QWidget* s) {
             // The label's box goes on 80 pixels past its text and the panel button starts 10
             // pixels past it. The two rectangles overlap but the drawn words stay clear, so the
             // check has to go by the text and not by the box.
             label(s, kWords, QRect(0, 230, advance(kWords) + 80, lineHeight()));
             panelButton(s, QRect(advance(kWords) + 10, 220, 52, 65));
         },
         false},
    };
    return table;
}

// The whole game, rooms included, on the resources built into dist/.
// One row for each language the built installation holds.
void everyInstalledLanguage() {
    QTest::addColumn<QString>("language");
    const QStringList languages =
        common::installedLanguages(QStringLiteral(ZORVATH_DIST_DIR) + QLatin1Char('/'));
    // Without this, an installation with no languages would give the tests that use these rows
    // nothing to run on.
    QVERIFY(!languages.isEmpty());
    for (const QString& language : languages) {
        QTest::newRow(qPrintable(language)) << language;
    }
}

// Entry line 0 of a rules.txt key in the built installation, in its own bytes.
QByteArray firstLineOf(const QString& language, const QByteArray& key) {
    QFile file(QStringLiteral(ZORVATH_DIST_DIR "/text/%1/rules.txt").arg(language));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QList<QByteArray> lines = file.readAll().split('\n');
    // A key on the very last line has no entry after it, hence i + 1. Splitting at "\n" leaves a
    // "\r" at the end of each line of a CRLF file; trimmed() takes it off both the key and the
    // entry.
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        if (lines[i].trimmed() == key) {
            return lines[i + 1].trimmed();
        }
    }
    return {};
}

struct Game : testsupport::DistGame {
    explicit Game(const QString& language) : DistGame(language, true) {}
};

// An installation that is the built one but for one line of one text file: every folder and
// file linked, the file with the line changed copied. Empty when it cannot be made.
QString installationWithLine(const QTemporaryDir& dir, const QString& file, const QByteArray& from,
                             const QByteArray& to) {
    const QDir dist(QStringLiteral(ZORVATH_DIST_DIR));
    const QDir root(dir.path());
    // `file` is relative to the installation and must lie in a subfolder, as in
    // text/eng/rules.txt. For a bare name the path would be ".", and the second round of linking
    // would fail on entries already made.
    const QString folder = QFileInfo(file).path();
    // Links every entry of `from` into `into`, leaving out `except`.
    const auto linkAll = [](const QDir& source, const QDir& into, const QString& except) {
        for (const QFileInfo& entry :
             source.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System)) {
            // The links need absolute targets, since they are read from another folder. Linking
            // fails if the name is already there, and the first failure gives up the whole
            // installation.
            if (entry.fileName() != except &&
                !QFile::link(entry.absoluteFilePath(), into.filePath(entry.fileName()))) {
                return false;
            }
        }
        return true;
    };
    // Down the file's folders: each a real folder whose other entries are links.
    QString at;
    // For text/eng/rules.txt the first round links everything beside "text" and creates text/, the
    // second links everything beside "eng" and creates text/eng/. These folders must be real:
    // through a linked folder, the changed file would be written into the built installation
    // itself.
    for (const QString& part : folder.split(QLatin1Char('/'))) {
        if (!linkAll(QDir(dist.filePath(at)), QDir(root.filePath(at)), part) ||
            !root.mkpath(at + part)) {
            return {};
        }
        at += part + QLatin1Char('/');
    }
    // The last folder's other files. The changed file is left out so that its name is free for the
    // copy; opening a link for writing would overwrite the built file.
    if (!linkAll(QDir(dist.filePath(folder)), QDir(root.filePath(folder)),
                 QFileInfo(file).fileName())) {
        return {};
    }
    QFile in(dist.filePath(file));
    if (!in.open(QIODevice::ReadOnly)) {
        return {};
    }
    QByteArray bytes = in.readAll();
    // No match means the line isn't as the caller thinks, for instance because of other line ends.
    // With two matches replace() would change both, and the copy would differ in more than one
    // line.
    if (bytes.count(from) != 1) {
        return {};
    }
    bytes.replace(from, to);
    QFile out(root.filePath(file));
    // Opened without text mode, so the CRLF line ends are written as they stand. A short write
    // counts as failure too.
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size()) {
        return {};
    }
    return root.path();
}

// The names of the controls whose text overflows; an empty list means that everything on the
// screen fits.
QStringList controls(const QWidget& screen) {
    QStringList names;
    for (const tool::screens::TextOverflow& o : findTextOverflows(screen)) {
        names << o.control;
    }
    return names;
}

} // namespace

class TestTextFit : public QObject {
    Q_OBJECT
private slots:
    void findsWhatDoesNotFit_data() {
        QTest::addColumn<int>("row");
        for (int i = 0; i < int(cases().size()); ++i) {
            QTest::newRow(cases()[static_cast<size_t>(i)].name) << i;
        }
    }
    void findsWhatDoesNotFit() {
        QFETCH(int, row);
        const Case& c = cases()[static_cast<size_t>(row)];
        // A fresh screen for each row; it takes the controls the case built with it when it goes.
        QWidget screen;
        screen.resize(400, 300);
        c.build(&screen);
        // Shown only after building, because children added to a visible widget stay hidden until
        // they are shown themselves. A label the case has hidden stays hidden.
        screen.show();
        const auto found = findTextOverflows(screen);
        QStringList told;
        for (const auto& o : found) {
            told << tool::screens::describe(o);
        }
        // When a row that should fit fails, the message lists each overflow found.
        QVERIFY2(!found.empty() == c.overflows, qPrintable(told.join(QLatin1Char('\n'))));
        if (c.overflows) {
            // One fault must be reported once, not a second time under another heading.
            QCOMPARE(int(found.size()), 1);
            QVERIFY(!found[0].problem.isEmpty());
        }
    }

    // The contrast of a label's glyphs with what they are drawn on: on a plain ground, on its own
    // background, and where a picture under one half of it is nearly the ink's colour.
    void measuresTheContrastOfTextWithItsGround_data() {
        QTest::addColumn<QColor>("ink");
        QTest::addColumn<QColor>("screenGround");
        QTest::addColumn<QColor>("ownGround"); // invalid: the label draws no ground of its own
        QTest::addColumn<QColor>("patch");     // invalid: no patch under the text
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        const QColor none;
        QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << none << none
                                        << 20.0 << 21.0;
        // Gold (233, 165, 22) on black reads well; on sand it does not.
        QTest::newRow("gold on black") << QColor(233, 165, 22) << QColor(Qt::black) << none << none
                                       << 9.0 << 10.5;
        // By the usual formula, (lighter + 0.05) / (darker + 0.05) in relative luminance, this is
        // about 0.566 / 0.493 = 1.15. The same gold on black gives 0.493 / 0.05, nearly 9.9.
        QTest::newRow("gold on sand") << QColor(233, 165, 22) << QColor(222, 184, 135) << none
                                      << none << 1.0 << 1.6;
        QTest::newRow("red on dark brick") << QColor(255, 0, 0) << QColor(90, 45, 30) << none
                                           << none << 2.5 << 3.5;
        // Ink and screen have the same colour, so measuring against the screen would give 1. Only
        // the label's own ground, which lies between them, brings the ratio above 15.
        QTest::newRow("white on its own dark ground over white")
            << QColor(Qt::white) << QColor(Qt::white) << QColor(20, 20, 20) << none << 15.0 << 21.0;
        // Over the white half the ratio is 21, over the patch about 0.063 / 0.05 = 1.3. The bounds
        // accept only the second: the worst part of a text decides, not its average.
        QTest::newRow("black on white, half over a dark patch")
            << QColor(Qt::black) << QColor(Qt::white) << none << QColor(30, 30, 30) << 1.0 << 1.5;
    }
    void measuresTheContrastOfTextWithItsGround() {
        QFETCH(QColor, ink);
        QFETCH(QColor, screenGround);
        QFETCH(QColor, ownGround);
        QFETCH(QColor, patch);
        QFETCH(double, low);
        QFETCH(double, high);
        QWidget screen;
        screen.resize(400, 100);
        screen.setAutoFillBackground(true);
        QPalette ground = screen.palette();
        ground.setColor(QPalette::Window, screenGround);
        screen.setPalette(ground);
        if (patch.isValid()) {
            // Made before the label so that it lies beneath it, and it must fill its own
            // background, as a plain child widget otherwise draws nothing. It covers the left half
            // of the screen, and the row of Ms runs across both halves.
            auto* under = new QWidget(&screen);
            under->setGeometry(0, 0, 200, 100);
            under->setAutoFillBackground(true);
            QPalette p = under->palette();
            p.setColor(QPalette::Window, patch);
            under->setPalette(p);
        }
        auto* l = label(&screen, QStringLiteral("MMMMMMMMMMMMMMMMMMMM"), QRect(10, 30, 380, 40));
        l->setFont([] {
            QFont f = testFont();
            f.setPixelSize(24);
            f.setBold(true);
            return f;
        }());
        QString style = QStringLiteral("color: %1;").arg(ink.name());
        if (ownGround.isValid()) {
            style += QStringLiteral("background: %1;").arg(ownGround.name());
        }
        l->setStyleSheet(style);
        screen.show();
        const auto measured = tool::screens::measureTextContrast(screen);
        QCOMPARE(int(measured.size()), 1);
        QVERIFY2(measured[0].ratio >= low && measured[0].ratio <= high,
                 qPrintable(QString::number(measured[0].ratio)));
        // Measuring must leave the label's text as it found it.
        QCOMPARE(l->text(), QStringLiteral("MMMMMMMMMMMMMMMMMMMM"));
    }

    // Red on orange bricks hardly reads (about 1 : 1); the game's rim makes it read.
    void aRimMakesRedReadOnBricks() {
        QWidget screen;
        screen.resize(400, 100);
        screen.setAutoFillBackground(true);
        QPalette ground = screen.palette();
        ground.setColor(QPalette::Window, QColor(200, 110, 50));
        screen.setPalette(ground);
        QFont big = testFont();
        big.setPixelSize(24);
        QLabel* plain = game::kit::label(&screen, QRect(10, 10, 380, 36), big, Qt::red);
        // The two texts differ only in their last digit, which is how the loop below tells the
        // results apart without relying on their order.
        plain->setText(QStringLiteral("17+11+3"));
        QLabel* rimmed = game::kit::label(&screen, QRect(10, 50, 380, 36), big, Qt::red);
        rimmed->setText(QStringLiteral("17+11+4"));
        game::kit::giveRim(rimmed);
        screen.show();
        const auto measured = tool::screens::measureTextContrast(screen);
        QCOMPARE(int(measured.size()), 2);
        for (const auto& m : measured) {
            if (m.text.endsWith(QLatin1Char('3'))) {
                QVERIFY2(m.ratio < 1.5, qPrintable(QString::number(m.ratio)));
            } else {
                QVERIFY2(m.ratio > 5.0, qPrintable(QString::number(m.ratio)));
            }
        }
    }

    // Labels of different words over one another are each measured by their own glyphs: a
    // faint label laid over a bright one is not read as bright.
    void overlappingLabelsAreMeasuredApart() {
        QWidget screen;
        screen.resize(400, 100);
        screen.setAutoFillBackground(true);
        QPalette ground = screen.palette();
        ground.setColor(QPalette::Window, Qt::black);
        screen.setPalette(ground);
        QFont big = testFont();
        big.setPixelSize(32);
        big.setBold(true);
        QLabel* bright = game::kit::label(&screen, QRect(10, 10, 380, 60), big, Qt::white);
        bright->setText(QStringLiteral("WWWWWWWWWW"));
        QFont small = testFont();
        small.setPixelSize(14);
        // Lies inside the bright label's rectangle and above it, being made later. Grey 90 on
        // black gives about 3 : 1, so a ratio of 4.5 or more would mean that the white letters
        // below were counted in.
        QLabel* faint = game::kit::label(&screen, QRect(30, 20, 80, 40), small, QColor(90, 90, 90));
        faint->setText(QStringLiteral("il"));
        // And a shadow: the same words a pixel lower, part of the text it shades.
        QLabel* shadow = game::kit::label(&screen, QRect(11, 71, 300, 24), small, QColor(60, 60, 60));
        // Grey 60 on black would reach only about 1.9 : 1 on its own and fail the bound of 15
        // below, so the test also shows that a shadow isn't judged as a text.
        shadow->setText(QStringLiteral("shaded words"));
        QLabel* shaded = game::kit::label(&screen, QRect(10, 70, 300, 24), small, Qt::white);
        shaded->setText(QStringLiteral("shaded words"));
        screen.show();
        const auto measured = tool::screens::measureTextContrast(screen);
        // Four labels but three results, as the shadow and the words over it count as one.
        QCOMPARE(int(measured.size()), 3);
        for (const auto& m : measured) {
            if (m.text == QLatin1String("il")) {
                QVERIFY2(m.ratio < 4.5, qPrintable(QString::number(m.ratio)));
            } else {
                QVERIFY2(m.ratio > 15, qPrintable(m.text + QLatin1Char(' ') + QString::number(m.ratio)));
            }
        }
        QCOMPARE(faint->text(), QStringLiteral("il"));
        QCOMPARE(bright->text(), QStringLiteral("WWWWWWWWWW"));
    }

    // A real screen of the game fits, and stops fitting when a caption is made too long.
    void aCaptionMadeTooLongOnAGameScreen_data() { everyInstalledLanguage(); }
    void aCaptionMadeTooLongOnAGameScreen() {
        QFETCH(QString, language);
        Game game(language);
        game::TFRules& card = *game.journey->FRules;
        card.fill(QStringLiteral("RTadd"));
        card.showForm();
        QTest::qWait(20);
        // The screen must fit before it is changed, or the overflow found later would prove
        // nothing.
        QCOMPARE(controls(*game.screen.stage()), QStringList());
        QLabel* title = card.labels[1];
        // An empty title would stay empty however often it is repeated.
        QVERIFY(!title->text().isEmpty());
        title->setText(title->text().repeated(6));
        const QStringList found = controls(*game.screen.stage());
        QCOMPARE(found.size(), 1);
        QVERIFY2(found[0].startsWith(QStringLiteral("FRules/")), qPrintable(found[0]));
        // Closed before the dialog opens: both are checked on the same stage, and the long title
        // would still be found there.
        card.close();

        // The language dialog's close button, with its caption repeated.
        bool seen = false;
        // ShowLanguageChoice() has to keep events running until the dialog is closed, so the
        // dialog is examined from a timer started before the call. If it never turns up among the
        // open forms, `seen` stays false.
        QTimer poll;
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            for (platform::Form* form : game.screen.openForms()) {
                auto* dialog = qobject_cast<game::TFLang*>(form);
                if (dialog == nullptr) {
                    continue;
                }
                // Stopped first, so that the caption is lengthened and checked only once.
                poll.stop();
                seen = controls(*game.screen.stage()).isEmpty();
                // Repeated until it is long, so a short caption (the Danish "Luk") overflows too.
                const QString caption = dialog->BClose->text();
                QString longCaption = caption;
                // "Luk" has 3 letters and is joined up until it has 30. An empty caption would
                // never grow, so it skips the loop and then fails the check for one overflow.
                while (!caption.isEmpty() && longCaption.size() < 30) {
                    longCaption += caption;
                }
                dialog->BClose->setText(longCaption);
                const auto tooLong = findTextOverflows(*game.screen.stage());
                // Results are gathered in `seen` because a failing QVERIFY here would only leave
                // the lambda, with the dialog still open and the call below still waiting.
                seen = seen && tooLong.size() == 1 && tooLong[0].text == dialog->BClose->text();
                dialog->close();
            }
        });
        poll.start();
        game.journey->ShowLanguageChoice();
        QVERIFY(seen);
    }

    // The renderer, the check that runs in CI, fails on an installation whose room title has
    // been made too long for its room, and names the text.
    void theRendererFailsOnATitleTooLong_data() { everyInstalledLanguage(); }
    void theRendererFailsOnATitleTooLong() {
        QFETCH(QString, language);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QByteArray title = firstLineOf(language, "RTadd");
        QVERIFY2(!title.isEmpty(), "the addition room has no title in this language");
        // Each copy is followed by a blank and the last blank is trimmed off, so the same bytes
        // serve for the file and for the search in the renderer's messages.
        const QByteArray tooLong = (title + ' ').repeated(7).trimmed();
        // The key's line is part of the searched text because the title alone may stand elsewhere
        // in the file, and installationWithLine() accepts a single match only. The file must have
        // CRLF line ends for this to match.
        const QString root =
            installationWithLine(dir, QStringLiteral("text/%1/rules.txt").arg(language),
                                 "RTadd\r\n" + title + "\r\n", "RTadd\r\n" + tooLong + "\r\n");
        QVERIFY2(!root.isEmpty(), "the installation with the long title could not be made");
        QProcess renderer;
        // The output folder lies inside the temporary installation and is removed with it.
        renderer.start(QStringLiteral(ZORVATH_SCREENS_EXE),
                       {QStringLiteral("--part"), QStringLiteral("rooms"), root,
                        dir.filePath(QStringLiteral("out")), QStringLiteral("--family"),
                        QStringLiteral("arithmetic"), language});
        QVERIFY(renderer.waitForFinished(120000));
        const QString out = QString::fromUtf8(renderer.readAllStandardOutput());
        const QString err = QString::fromUtf8(renderer.readAllStandardError());
        QCOMPARE(renderer.exitCode(), 1);
        // The exit code alone could come from another failure; this line shows that all screens
        // were drawn and that the title is the one text that doesn't fit.
        QVERIFY2(out.contains(QStringLiteral("0 screens not drawn, 1 texts that do not fit")),
                 qPrintable(out.right(400)));
        const QString told = QStringLiteral("overflow %1 room01-addition: ").arg(language);
        QVERIFY2(err.contains(told), qPrintable(err.right(2000)));
        // The title was read as Windows-1252 bytes and the renderer's messages as UTF-8, so it is
        // decoded before the two are compared; otherwise a title with an accented letter would not
        // be found.
        QVERIFY(err.contains(common::windows1252::decode(tooLong)));
    }
};

QTEST_MAIN(TestTextFit)
#include "test_text_fit.moc"
