/*
 * Checks how the shell's media object finds pictures, sounds and fonts by name, when it lets a
 * sound through, and what it tells the user. Tests write small files into the fixture's two
 * folders, the program folder and the root, then ask for a name and see which file won. Pictures
 * are mostly of one plain colour, so their middle pixel identifies the file; for sounds the
 * player's file name does. Messages collect in f.messages.texts, so a test can check that nothing
 * was said as well as what was said.
 */
#include "platform/form.h"
#include "platform/media_box.h"
#include "platform/sound_player.h"
#include "shell/media.h"
#include "shell/panels.h"
#include "shell/play_panels.h"
#include "shell_fixture.h"

#include <QFontDatabase>
#include <QLabel>
#include <QTest>

using testsupport::ShellFixture;

namespace {

// Reads the middle pixel, counted in the picture's own pixels: (40, 30) for one of 80 by 60,
// whatever its device pixel ratio. The picture must not be null, as it would have no such pixel.
QColor colourOf(const QPixmap& picture) {
    return picture.toImage().pixelColor(picture.width() / 2, picture.height() / 2);
}

// Compares channel by channel with some slack, because JPEG changes colours slightly: 244 still
// passes for 255, 243 does not.
bool near(QColor a, QColor b) {
    return std::abs(a.red() - b.red()) < 12 && std::abs(a.green() - b.green()) < 12 &&
           std::abs(a.blue() - b.blue()) < 12;
}

} // namespace

// Pictures by name, the sound gate and the fonts brought along.
class MediaTest : public QObject {
    Q_OBJECT
private slots:
    // The kind of file counts before the folder: a JPEG in the root wins over a bitmap in the
    // program folder. Together with the next test this gives the order program JPEG, root JPEG,
    // program bitmap, root bitmap.
    void jpegUnderTheRootBeatsABitmapInTheProgramFolder() {
        ShellFixture f;
        f.writePicture(f.inRoot("pic/zor301.jpg"), Qt::red, "JPG");
        f.writePicture(f.inProgram("pic/zor301.bmp"), Qt::blue, "BMP");
        QPixmap picture;
        QVERIFY(f.shell->media().LoadPicture(picture, QStringLiteral("zor301")));
        QVERIFY(near(colourOf(picture), Qt::red));
        QVERIFY(f.messages.texts.isEmpty());
    }

    // Within one kind of file the program folder wins, shown once for bitmaps and once for JPEGs.
    void theProgramFolderComesBeforeTheRoot() {
        ShellFixture f;
        f.writePicture(f.inRoot("pic/zor302.bmp"), Qt::red, "BMP");
        f.writePicture(f.inProgram("pic/zor302.bmp"), Qt::green, "BMP");
        f.writePicture(f.inRoot("pic/zor303.jpg"), Qt::red, "JPG");
        f.writePicture(f.inProgram("pic/zor303.jpg"), Qt::green, "JPG");
        QPixmap bitmap;
        QVERIFY(f.shell->media().LoadPicture(bitmap, QStringLiteral("zor302")));
        QVERIFY(near(colourOf(bitmap), Qt::green));
        QPixmap jpeg;
        QVERIFY(f.shell->media().LoadPicture(jpeg, QStringLiteral("zor303")));
        QVERIFY(near(colourOf(jpeg), Qt::green));
    }

    // The file is written in small letters and asked for with a capital, which a case-sensitive
    // file system would not match by itself.
    void namesIgnoreTheCaseOfTheirLetters() {
        ShellFixture f;
        f.writePicture(f.inRoot("pic/bblack.bmp"), Qt::black, "BMP");
        QPixmap picture;
        QVERIFY(f.shell->media().LoadPicture(picture, QStringLiteral("bBlack")));
        QVERIFY(!picture.isNull());
    }

    // These two names are refused without a search being reported: the call returns false, the old
    // picture stays, and there is no message as there would be for another missing name.
    void blackPicAndTheHelpFrameLoadNothing() {
        ShellFixture f;
        QPixmap picture(4, 4);
        picture.fill(Qt::yellow);
        QVERIFY(!f.shell->media().LoadPicture(picture, QStringLiteral("blackPic")));
        QVERIFY(!f.shell->media().LoadPicture(picture, QStringLiteral("helpruleram")));
        QVERIFY(near(colourOf(picture), Qt::yellow));
        QVERIFY(f.messages.texts.isEmpty());
    }

    // Although several places are tried, the message names just one path, the bitmap under the
    // root. The yellow picture shows that a failed load does not clear what the caller already
    // had.
    void aMissingPictureIsReportedUnderTheRootAndKeepsTheOldOne() {
        ShellFixture f;
        QPixmap picture(4, 4);
        picture.fill(Qt::yellow);
        QVERIFY(!f.shell->media().LoadPicture(picture, QStringLiteral("zor999")));
        QCOMPARE(f.messages.texts,
                 QStringList{QStringLiteral("Missing picturefile: ") + f.inRoot("pic/zor999.bmp")});
        QVERIFY(near(colourOf(picture), Qt::yellow));
    }

    // Asking for zor998 in between and then for zor999 again shows that the names already told are
    // all remembered, not only the latest. The call still returns false on each repeat.
    void aMissingPictureIsToldOncePerRun() {
        ShellFixture f;
        QPixmap picture;
        for (int i = 0; i < 13; ++i) {
            QVERIFY(!f.shell->media().LoadPicture(picture, QStringLiteral("zor999")));
        }
        QVERIFY(!f.shell->media().LoadPicture(picture, QStringLiteral("zor998")));
        QVERIFY(!f.shell->media().LoadPicture(picture, QStringLiteral("zor999")));
        QCOMPARE(
            f.messages.texts,
            (QStringList{QStringLiteral("Missing picturefile: ") + f.inRoot("pic/zor999.bmp"),
                         QStringLiteral("Missing picturefile: ") + f.inRoot("pic/zor998.bmp")}));
    }

    // A file that exists but cannot be decoded gets a different message from a missing one, for a
    // bitmap as well as a JPEG.
    void anUnreadablePictureGivesTheLoadError() {
        ShellFixture f;
        ShellFixture::write(f.inRoot("pic/broken.bmp"), "this is no picture");
        // A JPEG that ends half-way through its header.
        f.writePicture(f.inRoot("pic/cut.jpg"), Qt::red, "JPG", {64, 64});
        QFile cut(f.inRoot("pic/cut.jpg"));
        QVERIFY(cut.open(QIODevice::ReadWrite));
        // Keeps the first 40 bytes, so the file still begins like a JPEG but has no image data.
        cut.resize(40);
        cut.close();
        QPixmap picture;
        QVERIFY(!f.shell->media().LoadPicture(picture, QStringLiteral("broken")));
        QVERIFY(!f.shell->media().LoadPicture(picture, QStringLiteral("cut")));
        QCOMPARE(f.messages.texts.size(), 2);
        QCOMPARE(f.messages.texts[0],
                 QStringLiteral("FileStream load error in unAPic(code 1), pic:\n") +
                     f.inRoot("pic/broken.bmp"));
        QVERIFY(f.messages.texts[1].startsWith(
            QStringLiteral("FileStream load error in unAPic(code 1)")));
        // Neither failure left a half-loaded picture behind.
        QVERIFY(picture.isNull());
    }

    // The numbers are left, top, width and height, in that order, and the label takes them as its
    // geometry whatever the size of the picture.
    void placeImageSetsPlaceAndPicture() {
        ShellFixture f;
        f.writePicture(f.inRoot("pic/zor1.bmp"), Qt::green, "BMP");
        QLabel image;
        f.shell->media().PlaceImage(&image, QStringLiteral("zor1"), 10, 20, 30, 40);
        QCOMPARE(image.geometry(), QRect(10, 20, 30, 40));
        QVERIFY(!image.pixmap().isNull());
        QVERIFY(image.isVisibleTo(nullptr) || !image.isHidden());
    }

    // The box holds two pictures, 1 and 2. A successful call loads into the one not in use and
    // then switches to it, so the index goes to 2 and back to 1.
    void mediaBoxShowFillsTheOtherPictureAndKeepsItsStateOnAMiss() {
        ShellFixture f;
        f.writePicture(f.inRoot("pic/zor10.bmp"), Qt::red, "BMP");
        f.writePicture(f.inRoot("pic/zor11.bmp"), Qt::blue, "BMP");
        platform::MediaBox box;
        QVERIFY(f.shell->media().MediaBoxShow(&box, u'z', 0, QStringLiteral("zor10")));
        QCOMPARE(box.imageIndex(), 2);
        QCOMPARE(box.transition(), platform::MediaBox::Transition::ZoomIn);
        QVERIFY(near(colourOf(box.picture(2)), Qt::red));
        // A letter without a transition keeps the one in use.
        QVERIFY(f.shell->media().MediaBoxShow(&box, u'g', 0, QStringLiteral("zor11")));
        QCOMPARE(box.imageIndex(), 1);
        QCOMPARE(box.transition(), platform::MediaBox::Transition::ZoomIn);
        QVERIFY(near(colourOf(box.picture(1)), Qt::blue));
        // The picture is missing, so nothing of the request may stick: the index stays 1 and the
        // speed stays 0 instead of becoming 200.
        QVERIFY(!f.shell->media().MediaBoxShow(&box, u'f', 200, QStringLiteral("zor404")));
        QCOMPARE(box.imageIndex(), 1);
        QCOMPARE(box.speed(), 0);
    }

    // Where the play area is enlarged more than one and a half times, a picture comes from its
    // file of twice the size beside it, when that is exactly twice as large and readable; it
    // keeps its size in logical pixels. Nothing is told when the sharp file cannot be used.
    void doubleSizePictures_data() {
        QTest::addColumn<double>("enlargement");
        QTest::addColumn<QString>("picture");   // under the root's pic/
        QTest::addColumn<QString>("sharp");     // its file of twice the size, "" for none
        QTest::addColumn<QString>("sharpKind"); // "JPG", "PNG", "BMP", "broken", "wrong size"
        QTest::addColumn<QString>("name");      // what the screen asks for
        QTest::addColumn<bool>("sharpLoaded");
        QTest::newRow("4K") << 2.8 << "zor301.jpg"
                            << "zor301@2x.jpg"
                            << "JPG"
                            << "zor301" << true;
        QTest::newRow("1080p") << 1.41 << "zor301.jpg"
                               << "zor301@2x.jpg"
                               << "JPG"
                               << "zor301" << false;
        // The limit itself is not enough: at exactly 1.5 the ordinary file is still used.
        QTest::newRow("just 1.5") << 1.5 << "zor301.jpg"
                                  << "zor301@2x.jpg"
                                  << "JPG"
                                  << "zor301" << false;
        QTest::newRow("big mode on 1080p") << 2.25 << "zor301.jpg"
                                           << "zor301@2x.jpg"
                                           << "JPG"
                                           << "zor301" << true;
        QTest::newRow("no sharp file") << 2.8 << "zor301.jpg"
                                       << ""
                                       << ""
                                       << "zor301" << false;
        // Three times the size, 120 by 90 instead of 80 by 60. Using it at ratio 2 would give 60
        // by 45 logical pixels and upset the layout.
        QTest::newRow("sharp file of the wrong size") << 2.8 << "zor301.jpg"
                                                      << "zor301@2x.jpg"
                                                      << "wrong size"
                                                      << "zor301" << false;
        QTest::newRow("broken sharp file") << 2.8 << "zor301.jpg"
                                           << "zor301@2x.jpg"
                                           << "broken"
                                           << "zor301" << false;
        // The name ends in .bmp but the content is PNG, so the format has to be recognised from
        // the content, not from the extension.
        QTest::newRow("bitmap, exact as PNG") << 2.8 << "zor10.bmp"
                                              << "zor10@2x.bmp"
                                              << "PNG"
                                              << "zor10" << true;
        // A name with its extension goes through LoadBitmap, which has to look for the sharp file
        // as well.
        QTest::newRow("bitmap asked with its extension") << 2.8 << "zor10.bmp"
                                                         << "zor10@2x.bmp"
                                                         << "BMP"
                                                         << "zor10.bmp" << true;
        QTest::newRow("JPEG under a bitmap's name") << 2.8 << "zor1org.bmp"
                                                    << "zor1org@2x.bmp"
                                                    << "JPG"
                                                    << "zor1org" << true;
        QTest::newRow("a language's picture") << 2.8 << "eng/zor_eng.jpg"
                                              << "eng/zor_eng@2x.jpg"
                                              << "JPG"
                                              << "eng/zor_eng" << true;
        // The mark "@2X" and the extension are in capitals too, so the search for the sharp file
        // must ignore case throughout.
        QTest::newRow("letters of another case") << 2.8 << "bakMem.jpg"
                                                 << "BAKMEM@2X.JPG"
                                                 << "JPG"
                                                 << "bakMem" << true;
    }

    // The ordinary file is red and the sharp one green, so the colour of the result tells which
    // file was read.
    void doubleSizePictures() {
        QFETCH(double, enlargement);
        QFETCH(QString, picture);
        QFETCH(QString, sharp);
        QFETCH(QString, sharpKind);
        QFETCH(QString, name);
        QFETCH(bool, sharpLoaded);
        ShellFixture f;
        const QSize size(40, 30);
        // Used for the ordinary file only; the format of the sharp one comes from its own column,
        // since it may differ from the extension.
        const auto formatOf = [](const QString& file) {
            return file.endsWith(QLatin1String(".jpg")) ? "JPG" : "BMP";
        };
        f.writePicture(f.inRoot("pic/" + picture), Qt::red, formatOf(picture), size);
        if (sharpKind == QLatin1String("broken")) {
            ShellFixture::write(f.inRoot("pic/" + sharp), "no picture");
        } else if (sharpKind == QLatin1String("wrong size")) {
            // This branch must come before the general one below, which would hand "wrong size" on
            // as the name of a picture format.
            f.writePicture(f.inRoot("pic/" + sharp), Qt::green, "JPG", size * 3);
        } else if (!sharp.isEmpty()) {
            f.writePicture(f.inRoot("pic/" + sharp), Qt::green, qPrintable(sharpKind), size * 2);
        }
        game::Media& media = f.shell->media();
        // Replaces the measured enlargement with a fixed one, so the rows do not depend on the
        // display the test runs on.
        media.setPictureEnlargement([enlargement] { return enlargement; });
        QPixmap loaded;
        // LoadPicture takes a bare name and adds the extensions itself, so a name with a dot goes
        // to LoadBitmap instead.
        QVERIFY(name.contains(QLatin1Char('.')) ? media.LoadBitmap(loaded, name)
                                                : media.LoadPicture(loaded, name));
        QCOMPARE(near(colourOf(loaded), Qt::green), sharpLoaded);
        // The ratio is what keeps the layout unchanged: 80 by 60 pixels at ratio 2.0 still measure
        // 40 by 30 logical pixels.
        QCOMPARE(loaded.devicePixelRatio(), sharpLoaded ? 2.0 : 1.0);
        QCOMPARE(loaded.deviceIndependentSize().toSize(), size);
        // Holds for the broken and the wrongly sized file as well: the ordinary picture serves in
        // their place and nobody is told.
        QVERIFY(f.messages.texts.isEmpty());
    }

    // On a display that shows the stage twice as large, a sharp picture fills the display's
    // pixels one for one, as text does: a checker of single pixels stays a checker.
    void aSharpPictureIsDrawnAtTheDisplaysResolution() {
        ShellFixture f;
        QImage checker(80, 60, QImage::Format_RGB32);
        // Neighbouring pixels differ as strongly as possible, so any scaling or smoothing on the
        // way to the display would blend them to a middle tone.
        for (int y = 0; y < checker.height(); ++y)
            for (int x = 0; x < checker.width(); ++x)
                checker.setPixel(x, y, (x + y) % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 160));
        QDir().mkpath(f.inRoot("pic"));
        // Plain blue, so the checker cannot appear if this file is drawn in place of the sharp
        // one.
        f.writePicture(f.inRoot("pic/zor500.bmp"), Qt::blue, "BMP", {40, 30});
        // Stored as PNG under the bitmap's name, as PNG keeps single pixels exactly where JPEG
        // would smear them.
        QVERIFY(checker.save(f.inRoot("pic/zor500@2x.bmp"), "PNG"));
        // Twice the stage of 1024 by 768 in both directions, so the enlargement is exactly 2 and
        // one picture pixel falls on one display pixel.
        f.screen.resize(2048, 1536);
        f.screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.screen));
        QCOMPARE(f.shell->media().pictureEnlargement(), 2.0);
        platform::Form form(f.screen.stage());
        QLabel image(&form);
        image.move(100, 100);
        QPixmap picture;
        QVERIFY(f.shell->media().LoadPicture(picture, QStringLiteral("zor500")));
        image.setPixmap(picture);
        // The label sizes itself by logical pixels, so it becomes 40 by 30 although the picture
        // holds 80 by 60.
        image.adjustSize();

        QCOMPARE(image.size(), QSize(40, 30));
        form.showForm();
        const QImage shot = f.screen.grab().toImage();
        // The label's corner on the stage is turned into a point of the view and then into pixels
        // of the grab, which has a ratio of its own on some displays.
        const QPoint corner = f.screen.mapFromScene(QPointF(100, 100)) * shot.devicePixelRatio();
        // A block of 4 by 4 inside the picture, clear of its edges. Offsets from the corner are
        // picture pixels here: (10, 11) has an odd sum and must be white with red 255, (10, 10) an
        // even one and must be dark with red 0.
        for (int dy = 10; dy < 14; ++dy)
            for (int dx = 10; dx < 14; ++dx) {
                const QColor seen = shot.pixelColor(corner + QPoint(dx, dy));
                QCOMPARE(seen.red() > 128, (dx + dy) % 2 == 1);
            }
    }

    // The gate of the sound player: settings, the sound box of the panel and "tyst".
    void soundGate_data() {
        QTest::addColumn<bool>("allowed");
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("plays");
        QTest::newRow("on, ticked") << true << true << "applad" << true;
        QTest::newRow("on, unticked") << true << false << "applad" << false;
        QTest::newRow("off, ticked") << false << true << "applad" << false;
        QTest::newRow("tyst, off and unticked") << false << false << "tyst" << true;
        QTest::newRow("tyst, on and unticked") << true << false << "tyst" << true;
    }
    void soundGate() {
        QFETCH(bool, allowed);
        QFETCH(bool, ticked);
        QFETCH(QString, name);
        QFETCH(bool, plays);
        ShellFixture f;
        // The tests look at which file the player was given, not at what is heard, so a file with
        // only the first letters of a wave header is enough.
        ShellFixture::write(f.inRoot("sound/applad.wav"), "RIFF");
        ShellFixture::write(f.inRoot("sound/tyst.wav"), "RIFF");
        ShellFixture::write(f.inRoot("sound/knock.wav"), "RIFF");
        platform::SoundPlayer& player = f.shell->media().soundPlayer();
        // A looping sound is already in the player before the gate is set, so a dropped request
        // can be told from an accepted one by name and by looping.
        player.play(f.inRoot("sound/knock.wav"), true);
        f.state.Settings.setSoundAllowed(allowed);
        f.shell->panels().buttonPanel()->CBLjud->setChecked(ticked);
        f.shell->PlaySound(name, false);
        // An accepted request replaces the running sound completely: the name changes and the loop
        // of the earlier one ends.
        if (plays) {
            QCOMPARE(player.fileName(), f.inRoot("sound/" + name + ".wav"));
            QVERIFY(!player.looping());
        } else {
            // A dropped request leaves the current sound alone.
            QCOMPARE(player.fileName(), f.inRoot("sound/knock.wav"));
            QVERIFY(player.looping());
        }
    }

    // As with pictures, the program folder wins over the root. A name may also carry a subfolder,
    // as "eng/remind" does.
    void theProgramFolderSoundComesFirstAndLoops() {
        ShellFixture f;
        ShellFixture::write(f.inRoot("sound/down.wav"), "RIFF");
        ShellFixture::write(f.inProgram("sound/down.wav"), "RIFF");
        ShellFixture::write(f.inRoot("sound/eng/remind.wav"), "RIFF");
        f.shell->PlaySound(QStringLiteral("down"), true);
        QCOMPARE(f.shell->media().soundPlayer().fileName(), f.inProgram("sound/down.wav"));
        QVERIFY(f.shell->media().soundPlayer().looping());
        f.shell->PlaySound(QStringLiteral("eng/remind"), false);
        QCOMPARE(f.shell->media().soundPlayer().fileName(), f.inRoot("sound/eng/remind.wav"));
    }

    // Speech ships compressed: the name the game asks for finds the ".opus" beside the wave
    // name, the program folder still first, and a wave of the name before its compressed twin.
    void compressedSpeechIsFoundUnderTheWaveName() {
        ShellFixture f;
        ShellFixture::write(f.inRoot("sound/eng/remind.opus"), "OggS");
        f.shell->PlaySound(QStringLiteral("eng/remind"), false);
        QCOMPARE(f.shell->media().soundPlayer().fileName(), f.inRoot("sound/eng/remind.opus"));
        // The extension is in capitals here, so finding it also shows that case is ignored.
        ShellFixture::write(f.inProgram("sound/eng/remind.OPUS"), "OggS");
        f.shell->PlaySound(QStringLiteral("eng/remind"), false);
        QCOMPARE(f.shell->media().soundPlayer().fileName(), f.inProgram("sound/eng/remind.OPUS"));
        // Both files now stand in the program folder, and the wave is taken before the compressed
        // one.
        ShellFixture::write(f.inProgram("sound/eng/remind.wav"), "RIFF");
        f.shell->PlaySound(QStringLiteral("eng/remind"), false);
        QCOMPARE(f.shell->media().soundPlayer().fileName(), f.inProgram("sound/eng/remind.wav"));
    }

    // An empty name is a request for silence, not a missing file: the player drops its sound and
    // its loop, and no message appears.
    void anEmptyNameStopsALoopingSound() {
        ShellFixture f;
        ShellFixture::write(f.inRoot("sound/wind.wav"), "RIFF");
        f.shell->PlaySound(QStringLiteral("wind"), true);
        QVERIFY(f.shell->media().soundPlayer().looping());
        f.shell->PlaySound(QString(), false);
        QVERIFY(f.shell->media().soundPlayer().fileName().isEmpty());
        QVERIFY(!f.shell->media().soundPlayer().looping());
        QVERIFY(f.messages.texts.isEmpty());
    }

    // The requests differ in one condition at a time. Without test mode nothing is told; in test
    // mode a name with a dash is still passed over, and only the plain name is reported.
    void missingSoundsAreReportedOnlyInTestModeAndWithoutADash() {
        ShellFixture f;
        f.shell->PlaySound(QStringLiteral("nosuch"), false);
        QVERIFY(f.messages.texts.isEmpty());
        f.state.Settings.setTestMode(true);
        f.shell->PlaySound(QStringLiteral("no-such"), false);
        QVERIFY(f.messages.texts.isEmpty());
        // The earlier silent miss of this name does not use up its message. Unlike the one for
        // pictures, it gives the bare name and no path.
        f.shell->PlaySound(QStringLiteral("nosuch"), false);
        QCOMPARE(f.messages.texts, QStringList{QStringLiteral("Missing soundfile: nosuch")});
    }

    // With the box unticked the request does not reach the player at all, so its file name stays
    // empty; ticking the box lets the same call through.
    void playSoundIfOnFollowsTheSoundBox() {
        ShellFixture f;
        ShellFixture::write(f.inRoot("sound/star.wav"), "RIFF");
        f.shell->panels().buttonPanel()->CBLjud->setChecked(false);
        f.shell->PlaySoundIfOn(QStringLiteral("star"));
        QVERIFY(f.shell->media().soundPlayer().fileName().isEmpty());
        f.shell->panels().buttonPanel()->CBLjud->setChecked(true);
        f.shell->PlaySoundIfOn(QStringLiteral("star"));
        QCOMPARE(f.shell->media().soundPlayer().fileName(), f.inRoot("sound/star.wav"));
    }

    // Case does not matter, and two files may share a face, as the regular and the bold one do
    // here. A file that is not known is returned unchanged, extension included.
    void fontFilesStandForTheirFaces() {
        QCOMPARE(game::Media::faceForFontFile(QStringLiteral("COMIC.TTF")),
                 QStringLiteral("Comic Sans MS"));
        QCOMPARE(game::Media::faceForFontFile(QStringLiteral("comicbd.ttf")),
                 QStringLiteral("Comic Sans MS"));
        QCOMPARE(game::Media::faceForFontFile(QStringLiteral("tt0604m_.ttf")),
                 QStringLiteral("DomCasual BT"));
        QCOMPARE(game::Media::faceForFontFile(QStringLiteral("merlinn.ttf")),
                 QStringLiteral("Merlin"));
        QCOMPARE(game::Media::faceForFontFile(QStringLiteral("other.ttf")),
                 QStringLiteral("other.ttf"));
    }

    void registeredFontsAnswerToTheirFaceAndAreReleased() {
        const QString source =
            QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
        // The test borrows a font from the system, so it is skipped where that file is not
        // installed.
        if (!QFileInfo::exists(source)) {
            QSKIP("needs fonts-dejavu-core");
        }
        ShellFixture f;
        QDir().mkpath(f.inRoot("system"));
        // Copied under another name, so that the face asked for, "Head", differs from the family
        // inside the file, "DejaVu Sans", and a substitution is needed to join them.
        QVERIFY(QFile::copy(source, f.inRoot("system/head.ttf")));
        game::Media& media = f.shell->media();
        QVERIFY(media.RegisterFont(QStringLiteral("head.ttf")));
        QCOMPARE(media.registeredFaces(), QStringList{QStringLiteral("Head")});
        // The face the screens ask for is drawn with the family the file holds.
        QVERIFY(QFont::substitutes(QStringLiteral("Head"))
                    .contains(QStringLiteral("DejaVu Sans"), Qt::CaseInsensitive));
        // A second request for the same file returns false, so a face is listed and released once.
        QVERIFY(!media.RegisterFont(QStringLiteral("head.ttf")));
        // A missing file is skipped silently.
        QVERIFY(!media.RegisterFont(QStringLiteral("merlinn.ttf")));
        QVERIFY(f.messages.texts.isEmpty());

        // Switched on only now, because the release reports itself in debug mode and the check
        // above expects no messages.
        f.state.Settings.setDebugMode(true);
        media.ReleaseAllFonts();
        QVERIFY(media.registeredFaces().isEmpty());
        // Font substitutions belong to the whole process, so one left behind would still be in
        // force in later tests.
        QVERIFY(QFont::substitutes(QStringLiteral("Head")).isEmpty());
        QCOMPARE(f.messages.texts, QStringList{QStringLiteral("Laddade fonter friade!")});
    }

    // A face the system can already draw is refused, and it is not listed among the registered
    // ones, so releasing the fonts has nothing to undo for it.
    void aFaceTheSystemHasIsNotAddedAgain() {
        const QString source = QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
        // Both are needed: the file to copy, and the family already known to the font database.
        // Without the second the refusal could not be tested.
        if (!QFileInfo::exists(source) ||
            !QFontDatabase::families().contains(QStringLiteral("DejaVu Sans"))) {
            QSKIP("needs DejaVu Sans installed");
        }
        ShellFixture f;
        QDir().mkpath(f.inRoot("system"));
        // Any other file name is its own face: this one names a family the system has.
        QVERIFY(QFile::copy(source, f.inRoot("system/DejaVu Sans.ttf")));
        QVERIFY(!f.shell->media().RegisterFont(QStringLiteral("DejaVu Sans.ttf")));
        QVERIFY(f.shell->media().registeredFaces().isEmpty());
    }

    // Big mode is a switch, not a count: entering twice is the same as entering once, and a single
    // leave brings back 1024 by 768.
    void bigModeSwitchesTheVirtualScreen() {
        ShellFixture f;
        QCOMPARE(f.screen.logicalSize(), QSize(1024, 768));
        f.shell->media().EnterBigMode();
        QCOMPARE(f.screen.logicalSize(), QSize(640, 480));
        f.shell->media().EnterBigMode();
        QCOMPARE(f.screen.logicalSize(), QSize(640, 480));
        f.shell->media().LeaveBigMode();
        QCOMPARE(f.screen.logicalSize(), QSize(1024, 768));
        QVERIFY(game::Media::ColourDepth() >= 1);
    }
};

QTEST_MAIN(MediaTest)
#include "test_media.moc"
