/*
 * Tests the drawing widgets by putting them in a known state, rendering them to an image and
 * comparing single pixels with the solid colours they were given. Tests that need a stage create a
 * VirtualScreen first; a Form made afterwards without a parent becomes a child of that screen's
 * stage. The screen scales the stage to the display, so expected pixels are stage coordinates
 * times the scale, plus the offset of the black bars. Input goes in as simulated clicks and keys,
 * and signal spies record what the widgets report. Locals are destroyed in reverse order, so forms
 * on the stack go before the screen that is their parent.
 */
#include "platform/anim_strip.h"
#include "platform/file_lookup.h"
#include "platform/form.h"
#include "platform/jpeg_image.h"
#include "platform/media_box.h"
#include "platform/picture_button.h"
#include "platform/printing.h"
#include "platform/virtual_screen.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEngine>
#include <QPainter>
#include <QPrinter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using platform::MediaBox;

namespace {

// One solid colour makes a single sampled pixel enough to tell which picture is showing.
QPixmap filled(QColor colour, QSize size = {40, 40}) {
    QPixmap p(size);
    p.fill(colour);
    return p;
}

// grab() renders the widget even when it was never shown, so the small widgets below need no
// window.
QColor at(QWidget& w, QPoint p) {
    return w.grab().toImage().pixelColor(p);
}

// The colours of the four frames of `fourFrames`.
const QColor kFrameColours[] = {Qt::red, Qt::green, Qt::blue, Qt::white};

// Four frames of 10 x 10 logical pixels side by side, at a pixel ratio.
QPixmap fourFrames(qreal ratio) {
    // At ratio 2 this is 80 x 20 real pixels.
    QPixmap strip(QSize(40, 10) * ratio);
    // Must come before the painter is opened, which then works in logical pixels: frame 1 is
    // filled at x = 10 and lands on real pixel 20.
    strip.setDevicePixelRatio(ratio);
    QPainter p(&strip);
    for (int i = 0; i < 4; ++i) {
        p.fillRect(i * 10, 0, 10, 10, kFrameColours[i]);
    }
    return strip;
}

// A form that counts its close handler.
class CountingForm : public platform::Form {
public:
    using platform::Form::Form;
    int closes = 0;

protected:
    // Counts the runs of the handler, not the calls of close(), so a test can tell when a second
    // close was ignored.
    void FormClose() override { ++closes; }
};

// A widget that notes the width of the device every paint of it really goes to.
class PaintProbe : public QWidget {
public:
    using QWidget::QWidget;
    QList<int> devices; // widths of the devices painted on

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        // The device is the widget itself while it is rendered elsewhere; the engine tells where.
        QPaintDevice* target = p.paintEngine()->paintDevice();
        // The -1 for an absent device fails the width > 0 check in the print test.
        devices << (target != nullptr ? target->width() : -1);
        p.fillRect(rect(), Qt::darkYellow);
    }
};

} // namespace

// Makes the enum a meta type, so that it can be a test data column and be read by QFETCH.
Q_DECLARE_METATYPE(MediaBox::Transition)

// The pieces of the platform layer that draw: the virtual screen, forms, the picture box with
// its transitions, the frame strip, JPEG pictures and the buttons.
class ScreenWidgetsTest : public QObject {
    Q_OBJECT
private slots:
    void theVirtualScreenFitsTheDisplayWithBlackBars_data() {
        QTest::addColumn<QSize>("display");
        QTest::addColumn<bool>("big");
        QTest::addColumn<double>("scale");
        QTest::addColumn<QPoint>("stageOrigin");
        // The smaller of the two ratios sets the scale: 1080 / 768 = 1.40625. The 1024 wide stage
        // then takes 1440 pixels, and the remaining 480 are split into two bars of 240.
        QTest::newRow("1920x1080") << QSize(1920, 1080) << false << 1.40625 << QPoint(240, 0);
        QTest::newRow("1024x768") << QSize(1024, 768) << false << 1.0 << QPoint(0, 0);
        QTest::newRow("big mode on 1920x1080")
            << QSize(1920, 1080) << true << 2.25 << QPoint(240, 0);
        // Here the width is the limit: 768 / 1024 = 0.75, the stage is 576 pixels high, and the
        // bars are (1024 - 576) / 2 = 224.
        QTest::newRow("portrait 768x1024") << QSize(768, 1024) << false << 0.75 << QPoint(0, 224);
    }
    void theVirtualScreenFitsTheDisplayWithBlackBars() {
        QFETCH(QSize, display);
        QFETCH(bool, big);
        QFETCH(double, scale);
        QFETCH(QPoint, stageOrigin);
        platform::VirtualScreen screen;
        if (big) {
            // The big mode has a logical size of 640 x 480, so the same display gives 1080 / 480 =
            // 2.25.
            screen.setLogicalSize(platform::VirtualScreen::kBigSize);
        }
        screen.resize(display);
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        QCOMPARE(screen.scale(), scale);
        QCOMPARE(screen.mapFromScene(QPointF(0, 0)), stageOrigin);
        // A white form shows as white inside the stage and the bars stay black.
        platform::Form form;
        QPalette white = form.palette();
        white.setColor(QPalette::Window, Qt::white);
        form.setPalette(white);
        form.showForm();
        const QImage shot = screen.grab().toImage();
        // Five pixels in from the corner, clear of any blending at the stage's edge.
        QCOMPARE(shot.pixelColor(stageOrigin + QPoint(5, 5)), QColor(Qt::white));
        // A bar is sampled at its middle, and only where the row has one; 1024x768 has none.
        if (stageOrigin.x() > 0) {
            QCOMPARE(shot.pixelColor(stageOrigin.x() / 2, display.height() / 2), QColor(Qt::black));
        }
        if (stageOrigin.y() > 0) {
            QCOMPARE(shot.pixelColor(display.width() / 2, stageOrigin.y() / 2), QColor(Qt::black));
        }
    }

    void textIsDrawnAtTheDisplaysResolution() {
        // The stage is scaled as drawing: a one-pixel line at scale 2 covers two display pixels.
        platform::VirtualScreen screen;
        // Twice 1024 x 768 in both directions, so there are no bars and a stage coordinate is
        // simply doubled.
        screen.resize(2048, 1536);
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        QCOMPARE(screen.scale(), 2.0);
        platform::Form form;
        auto* line = new QWidget(&form);
        line->setGeometry(100, 100, 1, 50);
        // A plain child widget does not paint its background by itself; without this the red would
        // not appear.
        line->setAutoFillBackground(true);
        QPalette red = line->palette();
        red.setColor(QPalette::Window, Qt::red);
        line->setPalette(red);
        form.showForm();
        const QImage shot = screen.grab().toImage();
        // Stage x = 100 covers display pixels 200 and 201; 202 already belongs to the form behind.
        // Row 250 is stage y = 125, within the line's 100 to 149.
        QCOMPARE(shot.pixelColor(200, 250), QColor(Qt::red));
        QCOMPARE(shot.pixelColor(201, 250), QColor(Qt::red));
        QCOMPARE(shot.pixelColor(202, 250), QColor(Qt::black));
    }

    // A slide shows the moving widgets shifted over what lay under them, keeps the keyboard where
    // it was, and leaves the real widgets to be painted again when it ends.
    void aSlideShowsTheMovingWidgetsShiftedOverWhatLayUnderThem() {
        platform::VirtualScreen screen;
        screen.resize(2048, 1536);
        screen.show();
        screen.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&screen));
        // A child of the stage but on the stack, so it has to be declared after the screen: it is
        // then destroyed first, and the stage does not delete it too.
        QWidget under(screen.stage());
        under.setGeometry(0, 0, 1024, 768);
        under.setAutoFillBackground(true);
        QPalette blue = under.palette();
        blue.setColor(QPalette::Window, Qt::blue);
        under.setPalette(blue);
        under.show();
        platform::Form form;
        QPalette white = form.palette();
        white.setColor(QPalette::Window, Qt::white);
        form.setPalette(white);
        auto* mark = new QWidget(&form);
        mark->setGeometry(100, 100, 20, 20);
        mark->setAutoFillBackground(true);
        QPalette red = mark->palette();
        red.setColor(QPalette::Window, Qt::red);
        mark->setPalette(red);
        auto* answer = new QLineEdit(form.PBack);
        form.showForm();
        answer->setFocus();
        // The starting point for the focus checks during and after the slide.
        QCOMPARE(screen.stage()->focusWidget(), answer);

        screen.beginSlide({&form});
        QVERIFY(screen.sliding());
        QCOMPARE(screen.stage()->focusWidget(), answer);
        // The form itself stays: what shows is the slide's picture of it.
        screen.showSlideStep({0, 200});
        // At scale 2: the strip the form left shows what lay under it; the red mark is 400
        // display pixels lower.
        QImage shot = screen.grab().toImage();
        // Stage point (500, 50) lies above the shifted form, whose top is now at 200.
        QCOMPARE(shot.pixelColor(1000, 100), QColor(Qt::blue));
        // Stage point (105, 305) is in the mark, which has moved from y = 100 to 300. The next
        // check looks at its old place, where the form must not show through.
        QCOMPARE(shot.pixelColor(210, 610), QColor(Qt::red));
        QCOMPARE(shot.pixelColor(210, 210), QColor(Qt::blue));
        QCOMPARE(shot.pixelColor(1000, 1000), QColor(Qt::white));
        screen.endSlide();
        QVERIFY(!screen.sliding());
        QCOMPARE(screen.stage()->focusWidget(), answer);
        // The real widgets again, where the slide left them.
        form.move(0, 300);
        shot = screen.grab().toImage();
        QCOMPARE(shot.pixelColor(210, 810), QColor(Qt::red));
        QCOMPARE(shot.pixelColor(1000, 500), QColor(Qt::blue));
    }

    void aRequestToCloseTheWindowGoesToTheGame() {
        platform::VirtualScreen screen;
        int requests = 0;
        connect(&screen, &platform::VirtualScreen::closeRequested, this,
                [&requests] { ++requests; });
        screen.show();
        // close() returns false when the window refuses the close event. The request only becomes
        // a signal, and the window stays open.
        QVERIFY(!screen.close());
        QCOMPARE(requests, 1);
        QVERIFY(screen.isVisible());
    }

    // A click on what does not take clicks (a label, a picture, the bare form, a picture box)
    // leaves the keyboard with the answer box; a click on another edit box takes it.
    void aClickLeavesTheKeyboardWhereItWas_data() {
        QTest::addColumn<QString>("clicked");
        QTest::addColumn<QString>("keyboardAfter");
        QTest::addColumn<QString>("typedAfter");
        // The box already holds 12, so a 7 that still reaches it makes 127.
        QTest::newRow("a label") << "label"
                                 << "answer"
                                 << "127";
        QTest::newRow("a picture") << "picture"
                                   << "answer"
                                   << "127";
        QTest::newRow("the bare form") << "form"
                                       << "answer"
                                       << "127";
        QTest::newRow("a picture box") << "mediabox"
                                       << "answer"
                                       << "127";
        // The other box starts empty and is sent 12 of its own, so it holds just that.
        QTest::newRow("another edit box") << "other"
                                          << "other"
                                          << "12";
    }
    void aClickLeavesTheKeyboardWhereItWas() {
        QFETCH(QString, clicked);
        QFETCH(QString, keyboardAfter);
        QFETCH(QString, typedAfter);
        platform::VirtualScreen screen;
        screen.resize(1024, 768);
        screen.show();
        screen.activateWindow();
        // Keyboard focus needs an active window, so nothing may be typed before this.
        QVERIFY(QTest::qWaitForWindowActive(&screen));
        platform::Form form;
        auto* answer = new QLineEdit(form.PBack);
        answer->setObjectName(QStringLiteral("answer"));
        answer->setGeometry(10, 10, 100, 30);
        auto* other = new QLineEdit(form.PBack);
        other->setObjectName(QStringLiteral("other"));
        other->setGeometry(10, 60, 100, 30);
        auto* label = new QLabel(QStringLiteral("12 + 3 ="), form.PBack);
        label->setGeometry(200, 10, 200, 30);
        auto* picture = new QLabel(form.PBack);
        picture->setPixmap(filled(Qt::yellow, {100, 100}));
        picture->setGeometry(200, 100, 100, 100);
        auto* box = new MediaBox(form.PBack);
        box->setGeometry(400, 100, 100, 100);
        form.showForm();
        answer->setFocus();
        // The keys go to the screen, not to the box, so they arrive only if the screen passes them
        // to the widget with the focus.
        QTest::keyClicks(&screen, QStringLiteral("12"));
        QCOMPARE(answer->text(), QStringLiteral("12"));
        // The places below are relative to PBack; adding its origin on the stage gives the scene
        // point that is then mapped to the display.
        const QPoint origin = form.PBack->mapTo(screen.stage(), QPoint());
        const QMap<QString, QPoint> places = {{QStringLiteral("label"), {250, 25}},
                                              {QStringLiteral("picture"), {250, 150}},
                                              {QStringLiteral("form"), {600, 400}},
                                              {QStringLiteral("mediabox"), {450, 150}},
                                              {QStringLiteral("other"), {50, 75}}};
        const QPoint at = screen.mapFromScene(QPointF(origin + places.value(clicked)));
        // Clicking the viewport sends the mouse through the screen's own mapping, as a real click
        // would go.
        QTest::mouseClick(screen.viewport(), Qt::LeftButton, {}, at);
        QWidget* focus = screen.stage()->focusWidget();
        // A failed check leaves the function at once, so the lines below can rely on a focus
        // widget with the expected name, which is one of the two edit boxes.
        QVERIFY(focus != nullptr);
        QCOMPARE(focus->objectName(), keyboardAfter);
        QTest::keyClicks(&screen, keyboardAfter == QLatin1String("answer") ? QStringLiteral("7")
                                                                           : QStringLiteral("12"));
        QCOMPARE(qobject_cast<QLineEdit*>(focus)->text(), typedAfter);
    }

    // An edit box that the program gives the focus selects its text, so that typing replaces
    // it; one the pupil clicks into does not.
    void anEditBoxSelectsItsTextWhenTheProgramGivesItTheFocus_data() {
        QTest::addColumn<bool>("byClick");
        QTest::addColumn<QString>("afterTyping");
        // The selected 12 is replaced by 13; after a click it stays and 13 is added behind it.
        QTest::newRow("given by the program") << false << "13";
        QTest::newRow("clicked by the pupil") << true << "1213";
    }
    void anEditBoxSelectsItsTextWhenTheProgramGivesItTheFocus() {
        QFETCH(bool, byClick);
        QFETCH(QString, afterTyping);
        platform::VirtualScreen screen;
        screen.resize(1024, 768);
        screen.show();
        screen.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&screen));
        platform::Form form;
        auto* answer = new QLineEdit(form.PBack);
        answer->setGeometry(10, 10, 100, 30);
        auto* next = new QLineEdit(form.PBack);
        next->setGeometry(10, 60, 100, 30);
        form.showForm();
        answer->setFocus();
        QTest::keyClicks(&screen, QStringLiteral("12"));
        // The focus has to leave the box first: giving it to a widget that already has it changes
        // nothing.
        next->setFocus();
        if (byClick) {
            const QPoint origin = form.PBack->mapTo(screen.stage(), QPoint());
            // At the end of the text, as a pupil clicks behind what was typed.
            QTest::mouseClick(screen.viewport(), Qt::LeftButton, {},
                              screen.mapFromScene(QPointF(origin + QPoint(105, 25))));
        } else {
            answer->setFocus();
        }
        QVERIFY(answer->hasFocus());
        QTest::keyClicks(&screen, QStringLiteral("13"));
        QCOMPARE(answer->text(), afterTyping);
    }

    void formsCoverTheScreenAndCentreTheirPlayArea() {
        platform::VirtualScreen screen;
        platform::Form maximised;
        QCOMPARE(maximised.parentWidget(), screen.stage());
        QCOMPARE(maximised.geometry(), QRect(0, 0, 1024, 768));
        // The 640 x 480 play area is centred: (1024 - 640) / 2 = 192 and (768 - 480) / 2 = 144.
        QCOMPARE(maximised.PBack->geometry(), QRect(192, 144, 640, 480));
        // A centred form covers the play area only, not the whole stage.
        platform::Form centred(nullptr, platform::Form::Placement::Centred);
        QCOMPARE(centred.geometry(), QRect(192, 144, 640, 480));
        // Forms that already exist must follow the new size. It equals the play area, so all
        // offsets become 0.
        screen.setLogicalSize(platform::VirtualScreen::kBigSize);
        QCOMPARE(maximised.geometry(), QRect(0, 0, 640, 480));
        QCOMPARE(maximised.PBack->pos(), QPoint(0, 0));
        QCOMPARE(centred.pos(), QPoint(0, 0));
        QCOMPARE(screen.playAreaOrigin(), QPoint(0, 0));
    }

    void aModalFormReturnsWhenClosedAndIsFreed() {
        platform::VirtualScreen screen;
        // The guarded pointer turns null when the form is deleted, which is how the test sees that
        // it was freed.
        QPointer<CountingForm> form = new CountingForm;
        QSignalSpy closed(&screen, &platform::VirtualScreen::formClosedSignal);
        // showModal() does not return until the form is closed, so the closing is queued
        // beforehand and runs inside its event loop.
        QTimer::singleShot(0, form.data(), [&] {
            QCOMPARE(screen.openForms().size(), 1);
            form->close();
            // The second close must have no effect: the handler and the signal are each counted
            // once below.
            form->close();
        });
        form->showModal();
        // The form outlives showModal(), so a caller can still read results from it. It is deleted
        // only later, while events are processed.
        QVERIFY(form);
        QCOMPARE(form->closes, 1);
        QCOMPARE(closed.size(), 1);
        QCOMPARE(closed.at(0).at(1).toBool(), true);
        QVERIFY(screen.openForms().isEmpty());
        QTRY_VERIFY(!form);
    }

    void aResidentFormLivesOn() {
        platform::VirtualScreen screen;
        CountingForm form;
        // Needed for a form on the stack, which must not be deleted when it closes.
        form.setFreeOnClose(false);
        form.showForm();
        form.close();
        // Carries out any pending deleteLater() now, so a form wrongly queued for deletion would
        // not go unnoticed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(form.closes, 1);
        QVERIFY(!form.isVisible());
        // A closed form can be shown again, and closing it then runs the handler a second time.
        form.showForm();
        form.close();
        QCOMPARE(form.closes, 2);
    }

    void overlaysStayAboveNewFormsAndOnTopFormsAboveThem() {
        platform::VirtualScreen screen;
        auto* clock = new QWidget(screen.stage());
        screen.addOverlay(clock);
        platform::Form room;
        room.showForm();
        platform::Form logo;
        logo.setStaysOnTop(true);
        logo.showForm();
        platform::Form card;
        card.showForm();
        // Qt keeps child widgets in stacking order, the last one on top, so a higher index means
        // further in front.
        const QObjectList order = screen.stage()->children();
        auto index = [&](QObject* o) { return order.indexOf(o); };
        QVERIFY(index(clock) > index(&room));
        // The card was shown after the overlay was added and still has to end up below it; the
        // logo, set to stay on top, stands above both.
        QVERIFY(index(clock) > index(&card));
        QVERIFY(index(&logo) > index(clock));
    }

    void transitionLetters_data() {
        QTest::addColumn<QString>("letter");
        QTest::addColumn<MediaBox::Transition>("transition");
        QTest::newRow("-") << "-" << MediaBox::Transition::Flash;
        QTest::newRow("d") << "d" << MediaBox::Transition::DropIn;
        QTest::newRow("f") << "f" << MediaBox::Transition::Fade;
        QTest::newRow("h") << "h" << MediaBox::Transition::HorizontalFromCentre;
        QTest::newRow("r") << "r" << MediaBox::Transition::RoundIn;
        QTest::newRow("v") << "v" << MediaBox::Transition::VerticalFromCentre;
        QTest::newRow("w") << "w" << MediaBox::Transition::WipeDown;
        QTest::newRow("z") << "z" << MediaBox::Transition::ZoomIn;
        // Built from its character code, so that letter.at(0) is the whole letter whatever the
        // encoding of the source.
        QTest::newRow("å") << QString(QChar(229)) << MediaBox::Transition::ZoomOut;
    }
    void transitionLetters() {
        QFETCH(QString, letter);
        QFETCH(MediaBox::Transition, transition);
        MediaBox::Transition found = MediaBox::Transition::Fade;
        QVERIFY(MediaBox::transitionForLetter(letter.at(0), &found));
        QCOMPARE(found, transition);
        // An unknown letter is refused through the return value.
        QVERIFY(!MediaBox::transitionForLetter(u'g', &found));
        // Case matters: f is a transition, F is not.
        QVERIFY(!MediaBox::transitionForLetter(u'F', &found));
    }

    // Half-way through, each transition shows the new picture where it has arrived and the old
    // one elsewhere; at the end only the new one.
    void transitionsHalfWay_data() {
        QTest::addColumn<MediaBox::Transition>("transition");
        QTest::addColumn<QPoint>("newAt");
        QTest::addColumn<QPoint>("oldAt");
        // The new picture comes in from the top, so half-way it has reached y = 10 but not y = 90.
        QTest::newRow("drop in") << MediaBox::Transition::DropIn << QPoint(50, 10)
                                 << QPoint(50, 90);
        QTest::newRow("horizontal")
            << MediaBox::Transition::HorizontalFromCentre << QPoint(50, 50) << QPoint(5, 50);
        QTest::newRow("vertical") << MediaBox::Transition::VerticalFromCentre << QPoint(50, 50)
                                  << QPoint(50, 5);
        QTest::newRow("round") << MediaBox::Transition::RoundIn << QPoint(50, 50) << QPoint(2, 2);
        QTest::newRow("wipe down")
            << MediaBox::Transition::WipeDown << QPoint(50, 10) << QPoint(50, 90);
        QTest::newRow("zoom in") << MediaBox::Transition::ZoomIn << QPoint(50, 50) << QPoint(5, 5);
        // The other way round from zoom in: the old picture shrinks towards the centre, so the new
        // one shows at the corners first.
        QTest::newRow("zoom out") << MediaBox::Transition::ZoomOut << QPoint(5, 5)
                                  << QPoint(50, 50);
    }
    void transitionsHalfWay() {
        QFETCH(MediaBox::Transition, transition);
        QFETCH(QPoint, newAt);
        QFETCH(QPoint, oldAt);
        MediaBox box;
        box.resize(100, 100);
        // The pictures are 40 x 40 in a box of 100 x 100, so samples such as (50, 90) also rely on
        // their being stretched to fill it.
        box.setPicture(1, filled(Qt::red));
        box.setPicture(2, filled(Qt::blue));
        box.showPicture(1);
        box.setTransition(transition);
        box.setSpeed(400);
        QSignalSpy finished(&box, &MediaBox::transitionFinished);
        box.startTransition();
        // The index moves to the next picture at the start, while the old one is still partly on
        // view.
        QCOMPARE(box.imageIndex(), 2);
        // Half of the 400 ms. The sample points lie well away from the half-way edges, so a
        // somewhat late timer does no harm.
        QTest::qWait(200);
        QVERIFY(box.isRunning());
        QCOMPARE(at(box, newAt), QColor(Qt::blue));
        QCOMPARE(at(box, oldAt), QColor(Qt::red));
        QVERIFY(finished.wait(2000));
        // Where the old picture was still seen half-way, the new one must show at the end.
        QCOMPARE(at(box, oldAt), QColor(Qt::blue));
    }

    void fadeAndFlashMixThePictures() {
        MediaBox box;
        box.resize(50, 50);
        box.setPicture(1, filled(Qt::black));
        box.setPicture(2, filled(Qt::white));
        box.showPicture(1);
        box.setSpeed(400);
        // No transition was chosen, so this also shows that a new box fades.
        box.startTransition();
        QTest::qWait(200);
        const int grey = at(box, {25, 25}).red();
        // An even mix of black and white is about 127; the wide range allows for timers that run
        // late.
        QVERIFY2(grey > 40 && grey < 215, qPrintable(QString::number(grey)));
        // The fade has to be over before the next transition starts from a settled white picture.
        QTRY_VERIFY(!box.isRunning());
        box.setTransition(MediaBox::Transition::Flash);
        // After the last picture the index wraps round to the first, hence from white back to
        // black.
        box.startTransition(); // white to black through a white flash
        QTest::qWait(200);
        QVERIFY(at(box, {25, 25}).red() > 200);
        QTRY_COMPARE(at(box, {25, 25}), QColor(Qt::black));
    }

    void speedZeroShowsTheNewPictureAtOnce() {
        MediaBox box;
        box.resize(20, 20);
        box.setPicture(1, filled(Qt::red));
        box.setPicture(2, filled(Qt::green));
        box.setSpeed(0);
        QSignalSpy finished(&box, &MediaBox::transitionFinished);
        box.startTransition();
        // The signal is sent within startTransition() itself, without waiting for events, so a
        // listener has to be connected beforehand.
        QCOMPARE(finished.size(), 1);
        QCOMPARE(at(box, {10, 10}), QColor(Qt::green));
    }

    void aFrameStripStepsLoopsAndRunsBackwards() {
        // Four frames of 10 pixels: red, green, blue, white.
        platform::AnimStrip anim;
        anim.resize(10, 10);
        anim.setStrip(fourFrames(1.0));
        anim.setFrameWidth(10);
        QCOMPARE(anim.frameCount(), 4);
        anim.setFrame(2);
        QCOMPARE(at(anim, {5, 5}), QColor(Qt::blue));
        // A negative width counts the frames from the end of the strip, so frame 0 is the last
        // one, white.
        anim.setFrameWidth(-10);
        anim.setFrame(0);
        QCOMPARE(at(anim, {5, 5}), QColor(Qt::white));

        anim.setFrameWidth(10);
        anim.setInterval(5);
        // Without looping the animation stops on the last frame, 3, instead of going back to 0.
        anim.setLoop(false);
        // Set up only now, so that the setFrame() calls above are not counted.
        QSignalSpy changes(&anim, &platform::AnimStrip::frameChanged);
        QSignalSpy finished(&anim, &platform::AnimStrip::finished);
        anim.restart();
        QVERIFY(finished.wait(2000));
        QCOMPARE(anim.frame(), 3);
        QVERIFY(!anim.isRunning());
        QCOMPARE(changes.size(), 4); // the restart and three steps

        anim.setLoop(true);
        anim.restart();
        // The spy still holds the 4 changes from before. A restart and three steps make 8, so 10
        // can only be reached by wrapping round.
        QTRY_VERIFY(changes.size() >= 10);
        QVERIFY(anim.isRunning());
        anim.stop();
    }

    // A strip loaded at twice the size keeps its frames in logical pixels: four frames of 10
    // across 80 pixels, each drawn whole into the 10 x 10 widget.
    void aStripAtTwiceTheSizeKeepsItsFrames() {
        platform::AnimStrip anim;
        anim.resize(10, 10);
        anim.setStrip(fourFrames(2.0));
        anim.setFrameWidth(10);
        QCOMPARE(anim.frameCount(), 4);
        // The middle frames reveal a mix-up of units: in real pixels frame 1 would start at 10,
        // which is still red, since red covers 0 to 19.
        for (int frame : {1, 2}) {
            anim.setFrame(frame);
            QCOMPARE(at(anim, {1, 1}), kFrameColours[frame]);
            // The opposite corner has the same colour only if the whole frame was scaled into the
            // widget.
            QCOMPARE(at(anim, {9, 9}), kFrameColours[frame]);
        }
        anim.setFrameWidth(-10);
        anim.setFrame(0);
        QCOMPARE(at(anim, {9, 9}), QColor(Qt::white));
    }

    void jpegPicturesDecodeAndDamagedOnesFail() {
        // JPEG works in blocks of 8 x 8, and 33 x 17 is no multiple of that, so the padding must
        // be cut off again to get the exact size.
        QImage image(33, 17, QImage::Format_RGB32);
        image.fill(QColor(200, 40, 10));
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(image.save(&buffer, "JPG", 95));
        const QImage decoded = platform::decodeJpeg(bytes);
        QCOMPARE(decoded.size(), QSize(33, 17));
        const QColor c = decoded.pixelColor(16, 8);
        // JPEG is lossy, so the colour may differ slightly even at quality 95.
        QVERIFY(std::abs(c.red() - 200) < 8 && std::abs(c.green() - 40) < 8 &&
                std::abs(c.blue() - 10) < 8);

        QString error;
        // A file cut in its picture data decodes as far as it goes or fails, but never crashes.
        platform::decodeJpeg(bytes.left(bytes.size() / 3), &error);
        // Twenty bytes end before any picture data, so this must give a null image and an error
        // text.
        QVERIFY(platform::decodeJpeg(bytes.left(20), &error).isNull());
        QVERIFY(!error.isEmpty());
        QVERIFY(platform::decodeJpeg(QByteArray("BM not a jpeg"), &error).isNull());
        QVERIFY(!platform::looksLikeJpeg(QByteArray("BM")));
    }

    void filesAreFoundWhateverTheCaseOfTheirLetters() {
        QTemporaryDir dir;
        QDir(dir.path()).mkpath(QStringLiteral("Sound/eng"));
        QFile file(dir.filePath(QStringLiteral("Sound/eng/Remind.WAV")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // An empty file is enough, as only names are looked up.
        file.close();
        // The folders are matched regardless of case as well, and the answer is the spelling on
        // disk, not the one asked for.
        QCOMPARE(
            platform::findFileIgnoringCase(dir.filePath(QStringLiteral("sound/ENG/remind.wav"))),
            file.fileName());
        QCOMPARE(platform::findFileIgnoringCase(file.fileName()), file.fileName());
        QVERIFY(platform::findFileIgnoringCase(dir.filePath(QStringLiteral("sound/eng/other.wav")))
                    .isEmpty());
        // The folder exists, but only files count as found.
        QVERIFY(
            platform::findFileIgnoringCase(dir.filePath(QStringLiteral("sound/eng"))).isEmpty());
    }

    void aPictureButtonShowsThePictureOfItsState() {
        platform::PictureButton button;
        button.resize(60, 20);
        // Only the Down state is given a picture; setDown() has to select it.
        button.setPicture(platform::PictureButton::State::Down, filled(Qt::green, {60, 20}));
        QCOMPARE(button.visualState(), platform::PictureButton::State::Up);
        button.setDown(true);
        QCOMPARE(button.visualState(), platform::PictureButton::State::Down);
        QCOMPARE(at(button, {30, 10}), QColor(Qt::green));

        platform::RoundButton round;
        round.resize(40, 40);
        QSignalSpy clicked(&round, &QAbstractButton::clicked);
        QTest::mouseClick(&round, Qt::LeftButton, {}, QPoint(20, 20));
        // The circle has its centre at (20, 20) and a radius of 20; (1, 1) is about 27 away, so
        // this click must not count.
        QTest::mouseClick(&round, Qt::LeftButton, {}, QPoint(1, 1)); // outside the circle
        QCOMPARE(clicked.size(), 1);
    }

    // A printed screen is the form's image scaled onto the page: no widget paints at the
    // printer's resolution (that took over a gigabyte for one page).
    void aPrintIsTheFormsImageOnThePage() {
        QTemporaryDir out;
        const QString pdf = out.filePath(QStringLiteral("screen.pdf"));
        // Stands in for the print dialog: it sets up the printer and returns true to go ahead. The
        // path is captured by value because the function is kept for later use.
        platform::Printing::installDialog([pdf](QPrinter& printer, QWidget*) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            return true;
        });
        QWidget form;
        form.resize(800, 600);
        auto* probe = new PaintProbe(&form);
        // The probe fills exactly the area that is printed below.
        probe->setGeometry(100, 100, 640, 480);
        // Forgets any earlier paints, so that only those of the print are judged.
        probe->devices.clear();
        const bool printed =
            platform::Printing::printWidgetArea(&form, QRect(100, 100, 640, 480), nullptr);
        platform::Printing::installDialog({});
        QVERIFY(printed);
        // With no paint noted, the loop below would pass without testing anything.
        QVERIFY(!probe->devices.isEmpty());
        // At most the form's image at twice its size; at the printer's resolution the same
        // page is over 13000 pixels wide.
        for (int width : std::as_const(probe->devices)) {
            QVERIFY2(width > 0 && width <= 2 * 640, qPrintable(QString::number(width)));
        }
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(bytes.startsWith("%PDF-"));
        // The page must hold an image object, which shows that the form was printed as a picture.
        QVERIFY(bytes.contains("/Subtype /Image"));
    }
};

// Supplies main() with an application object, which the widgets need. The moc file is included
// because the class with Q_OBJECT is defined in this source file.
QTEST_MAIN(ScreenWidgetsTest)
#include "test_screen_widgets.moc"
