// The resources built into dist/: fonts with the faces the game registers, effects in the game's
// wave format and speech that neither clip nor drag on, and movies and speech that the game's kind
// of player plays to the end.

#include "app/game_manifest.h"
#include "platform/gstreamer.h"
#include "platform/movie_player.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHash>
#include <QMutex>
#include <QRawFont>
#include <QSignalSpy>
#include <QTest>
#include <QtEndian>
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

// Joins a path relative to the built folder onto its root. ZORVATH_DIST_DIR must be a string
// literal from the build, because the slash is appended by literal concatenation at compile time.
QString dist(const QString& path) {
    return QStringLiteral(ZORVATH_DIST_DIR "/") + path;
}

// The languages are the names of the folders under the text sources, so a new folder there at once
// demands a full set of speech files.
QStringList shippedLanguages() {
    return QDir(QStringLiteral(ZORVATH_TEXT_SOURCES))
        .entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

// The fields keep their zeros until the format chunk is read, so they mean something only when
// problem is empty.
struct Wave {
    QString problem; // empty when the file is a wave file the game can play
    int format = 0;
    int channels = 0;
    int rate = 0;
    int bits = 0;
    double seconds = 0;
    int peak = 0; // largest absolute sample
};

// One mu-law byte as the 16-bit sample it stands for.
int muLawSample(quint8 byte) {
    // Mu-law bytes are stored inverted. Byte 0x00 becomes 0xFF: (15 * 8 + 132) << 7 is 32256, less
    // 132 gives 32124, and the sign bit makes it -32124. Byte 0xFF becomes 0 and gives 0.
    const int u = ~byte & 0xFF;
    const int magnitude = ((((u & 0x0F) << 3) + 0x84) << ((u >> 4) & 7)) - 0x84;
    return (u & 0x80) != 0 ? -magnitude : magnitude;
}
// The loudest a mu-law sample can be.
constexpr int kMuLawFullScale = 32124;

// Reads a RIFF wave file: its format chunk and the peak of its samples (8-bit mu-law).
Wave readWave(const QString& path) {
    Wave wave;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        wave.problem = QStringLiteral("cannot open");
        return wave;
    }
    const QByteArray bytes = file.readAll();
    // The size test comes first so that the twelve header bytes exist; the length stored in bytes
    // 4 to 7 is not compared with the real one.
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE") {
        wave.problem = QStringLiteral("not a RIFF wave file");
        return wave;
    }
    qsizetype at = 12;
    bool haveFormat = false;
    // Walks the chunks for as long as a full 8-byte header is left, so the id and the size can be
    // read without passing the end.
    while (at + 8 <= bytes.size()) {
        const QByteArray id = bytes.mid(at, 4);
        const auto size = qFromLittleEndian<quint32>(bytes.constData() + at + 4);
        const char* body = bytes.constData() + at + 8;
        // Must stay ahead of every read through body: it is what keeps a false chunk size from
        // leading the loops below past the buffer.
        if (at + 8 + qsizetype(size) > bytes.size()) {
            wave.problem = QStringLiteral("chunk runs past the end");
            return wave;
        }
        // Sixteen bytes are the least that hold the fields read here, the last being the two bytes
        // at offset 14.
        if (id == "fmt " && size >= 16) {
            wave.format = qFromLittleEndian<quint16>(body);
            wave.channels = qFromLittleEndian<quint16>(body + 2);
            wave.rate = int(qFromLittleEndian<quint32>(body + 4));
            wave.bits = qFromLittleEndian<quint16>(body + 14);
            haveFormat = true;
        } else if (id == "data" && haveFormat && wave.format == 7 && wave.bits == 8 &&
                   wave.channels > 0 && wave.rate > 0) {
            // One byte is one sample, so the chunk's size is the sample count over all channels
            // together.
            const qsizetype samples = qsizetype(size);
            for (qsizetype i = 0; i < samples; ++i) {
                wave.peak = std::max(wave.peak, std::abs(muLawSample(quint8(body[i]))));
            }
            // For example, 44100 bytes in one channel at 22050 Hz last 2.0 seconds.
            wave.seconds = double(samples) / wave.channels / wave.rate;
            return wave;
        }
        // RIFF pads chunks to an even length without counting the pad byte: a chunk of size 5
        // moves on by 8 + 5 + 1 = 14.
        at += 8 + qsizetype(size) + (size & 1);
    }
    // Also reached when the data chunk comes before the format chunk, or when the format is not
    // 8-bit mu-law, since such data is passed over.
    wave.problem = QStringLiteral("no format or data chunk");
    return wave;
}

// A sound as GStreamer's playbin plays it, decoded to 16-bit mono at 16000 Hz into a sink that
// keeps the samples' peak and count.
struct Played {
    QString problem; // empty when it played to its end
    double seconds = 0;
    int peak = 0;
};

// Filled on GStreamer's streaming thread and read on the test's thread, hence the lock around
// count and peak.
struct PlayedSamples {
    QMutex lock;
    qint64 count = 0;
    int peak = 0;
};

// Handler of the fakesink's "handoff" signal, called once for each decoded buffer. It relies on
// the caps set in playSound, which make the data 16-bit mono.
void takeSamples(GstElement*, GstBuffer* buffer, GstPad*, gpointer data) {
    auto* into = static_cast<PlayedSamples*>(data);
    GstMapInfo map;
    if (gst_buffer_map(buffer, &map, GST_MAP_READ) == FALSE) {
        return;
    }
    const auto* samples = reinterpret_cast<const qint16*>(map.data);
    // Two bytes a sample and a single channel, so n counts moments in time and the total can be
    // turned into seconds.
    const qsizetype n = qsizetype(map.size / 2);
    int peak = 0;
    for (qsizetype i = 0; i < n; ++i) {
        // Widened to int first, because the absolute value of -32768 does not fit in 16 bits.
        peak = std::max(peak, std::abs(int(samples[i])));
    }
    gst_buffer_unmap(buffer, &map);
    // The peak of this buffer is found before locking, so the lock is held only for the two
    // updates.
    QMutexLocker locked(&into->lock);
    into->count += n;
    into->peak = std::max(into->peak, peak);
}

// Builds a playbin with a measuring sink, runs it to its end or an error, and stops it before
// reading the totals. The seconds and the peak are filled in even when problem is set.
Played playSound(const QString& path) {
    Played played;
    if (!QFileInfo(path).isFile()) {
        played.problem = QStringLiteral("missing");
        return played;
    }
    const std::unique_ptr<platform::Playbin> playbin = platform::Playbin::make("speech");
    GError* error = nullptr;
    // TRUE gives the bin an outer pad for its open input, which playbin needs to link to it. The
    // signal-handoffs setting makes the sink call takeSamples, and sync=false lets the sound run
    // as fast as it decodes instead of in real time.
    GstElement* sink = gst_parse_bin_from_description(
        "audioconvert ! audioresample ! audio/x-raw,format=S16LE,channels=1,rate=16000 ! "
        "fakesink name=samples signal-handoffs=true sync=false",
        TRUE, &error);
    if (playbin == nullptr || sink == nullptr) {
        played.problem = error != nullptr ? QString::fromUtf8(error->message)
                                          : QStringLiteral("no playbin");
        if (error != nullptr) {
            g_error_free(error);
        }
        return played;
    }
    PlayedSamples samples;
    // The lookup returns a reference of its own, released once the handler is connected; the bin
    // still holds the element.
    GstElement* fakesink = gst_bin_get_by_name(GST_BIN(sink), "samples");
    g_signal_connect(fakesink, "handoff", G_CALLBACK(takeSamples), &samples);
    gst_object_unref(fakesink);
    // A fakesink for video as well, so that no window can open. The list of properties must end
    // with a null pointer.
    g_object_set(playbin->element, "audio-sink", sink, "video-sink",
                 gst_element_factory_make("fakesink", nullptr), nullptr);
    playbin->setFile(path);
    gst_element_set_state(playbin->element, GST_STATE_PLAYING);
    // Blocks until the end or an error, dropping other messages on the way; a null result means
    // the 30 seconds ran out.
    GstMessage* message = gst_bus_timed_pop_filtered(
        playbin->bus, 30 * GST_SECOND,
        static_cast<GstMessageType>(GST_MESSAGE_EOS | GST_MESSAGE_ERROR));
    if (message == nullptr) {
        played.problem = QStringLiteral("did not end within 30 s");
    } else {
        if (GST_MESSAGE_TYPE(message) == GST_MESSAGE_ERROR) {
            played.problem = platform::errorText(message, QStringLiteral("cannot be played"));
        }
        gst_message_unref(message);
    }
    // Stopping the pipeline ends the streaming thread, so no handoff can touch samples while it is
    // read or after it leaves the stack.
    gst_element_set_state(playbin->element, GST_STATE_NULL);
    QMutexLocker locked(&samples.lock);
    // At 16000 samples a second, a count of 48000 is 3.0 seconds.
    played.seconds = double(samples.count) / 16000.0;
    played.peak = samples.peak;
    return played;
}

} // namespace

// Qt Test runs each slot ending in _data first and then the slot of the same name once for every
// row it added.
class TestResourceFiles : public QObject {
    Q_OBJECT

private slots:
    void fontsCarryTheFacesTheGameRegisters_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("face");
        QTest::addColumn<QString>("family");
        QTest::addColumn<bool>("bold");
        for (const game::FontResource& font : game::resourceManifest().fonts) {
            const QString file = QString::fromLatin1(font.file);
            QTest::newRow(font.file)
                << file << QString::fromLatin1(font.face) << QString::fromLatin1(font.family)
                << (file == QLatin1String("comicbd.ttf"));
        }
    }

    void fontsCarryTheFacesTheGameRegisters() {
        QFETCH(QString, file);
        QFETCH(QString, face);
        QFETCH(QString, family);
        QFETCH(bool, bold);
        const int id = QFontDatabase::addApplicationFont(dist(QStringLiteral("system/") + file));
        QVERIFY2(id >= 0, qPrintable(file));
        // Each font under its own name; the face the screens ask for is only mapped onto it.
        QCOMPARE(QFontDatabase::applicationFontFamilies(id), QStringList{family});
        // Ignores letter case, so a family that differs from the face only in capitals fails too.
        QVERIFY(family.compare(face, Qt::CaseInsensitive) != 0);
        // Loaded straight from the file, so the glyph checks concern this font and not a
        // substitute from the system.
        QRawFont raw(dist(QStringLiteral("system/") + file), 24);
        QVERIFY(raw.isValid());
        // The letters of the languages the game speaks, digits and the signs of the problems.
        const QString needed =
            QStringLiteral("AZaz09+-=/:%?!.,()\"'ÅÄÖåäöÆØæøÉéÈèÊêÀàÇçÜüßÓóÍíÚúÐðÞþ•");
        for (const QChar c : needed) {
            QVERIFY2(raw.supportsCharacter(c), qPrintable(file + QStringLiteral(" lacks ") + c));
        }
        // Works both ways: the bold file must weigh at least Bold, and the plain one must weigh
        // less.
        if (file == QLatin1String("comic.ttf") || file == QLatin1String("comicbd.ttf")) {
            QCOMPARE(raw.weight() >= QFont::Bold, bold);
        }
        // Unregistered so that the next row starts without this font.
        QFontDatabase::removeApplicationFont(id);
    }

    void headShowsTheEstimateSignForTheCaret() {
        QRawFont head(dist(QStringLiteral("system/head.ttf")), 23);
        QVERIFY(head.isValid());
        const QList<quint32> caret = head.glyphIndexesForString(QStringLiteral("^"));
        const QList<quint32> approx = head.glyphIndexesForString(QString(QChar(0x2248)));
        QCOMPARE(caret.size(), 1);
        // Glyph 0 stands for a missing character; without this check a font lacking both signs
        // would pass the comparison below.
        QVERIFY(caret[0] != 0);
        QCOMPARE(caret, approx);
        // The other signs of the problems keep their own glyphs.
        QVERIFY(head.glyphIndexesForString(QStringLiteral("=")) != approx);
    }

    void soundsAreGameWavesThatNeitherClipNorDrag_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<double>("longest");
        QTest::addColumn<bool>("silent");
        QTest::addColumn<QList<int>>("rates");
        const game::ResourceManifest& manifest = game::resourceManifest();
        // Effects stay short, at 22050 Hz or, with nothing above 5 kHz, 11025 Hz; the corridors'
        // tunes play while the pupil reads, and the slide show's music must end with its last slide
        // (3.2 s + 13 x 2.5 s).
        const QHash<QString, double> tunes = {{QStringLiteral("egypt"), 15.0},
                                              {QStringLiteral("elise"), 15.0},
                                              {QStringLiteral("cheops"), 36.0}};
        // A sound not listed in tunes may last 3 seconds. The slide show's 3.2 + 32.5 = 35.7
        // seconds explain the limit of 36.
        for (const game::NamedResource& sound : manifest.sounds) {
            const QString name = QString::fromLatin1(sound.name);
            QTest::newRow(sound.name)
                << QStringLiteral("sound/%1.wav").arg(name) << tunes.value(name, 3.0)
                << (name == QLatin1String("tyst")) << QList<int>{22050, 11025};
        }
    }

    void soundsAreGameWavesThatNeitherClipNorDrag() {
        QFETCH(QString, file);
        QFETCH(double, longest);
        QFETCH(bool, silent);
        QFETCH(QList<int>, rates);
        const Wave wave = readWave(dist(file));
        QVERIFY2(wave.problem.isEmpty(), qPrintable(file + QStringLiteral(": ") + wave.problem));
        QCOMPARE(wave.format, 7); // mu-law
        QCOMPARE(wave.channels, 1);
        QVERIFY2(rates.contains(wave.rate), qPrintable(QString::number(wave.rate)));
        QCOMPARE(wave.bits, 8);
        QVERIFY2(wave.seconds > 0.1 && wave.seconds <= longest,
                 qPrintable(QString::number(wave.seconds)));
        if (silent) {
            QVERIFY(wave.peak < 64);
        } else {
            // An eighth of full scale is 4015 in whole numbers, so the loudest sample must reach
            // at least 4016.
            QVERIFY2(wave.peak > kMuLawFullScale / 8,
                     qPrintable(QStringLiteral("too quiet: %1").arg(wave.peak)));
            // A single sample at the top mu-law step, of either sign, counts as clipping.
            QVERIFY2(wave.peak < kMuLawFullScale, "clipped");
        }
    }

    // Every spoken sound of every language, played to its end by the game's kind of player.
    void speechPlaysToItsEndNeitherClippedNorDragging_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<double>("longest");
        // Done here because the rows' pipelines are built only after this slot has run.
        QVERIFY(platform::startGStreamer());
        for (const QString& language : shippedLanguages()) {
            for (const game::NamedResource& sound : game::resourceManifest().spokenSounds) {
                const QString name = QString::fromLatin1(sound.name);
                // The hourglass closes the room 6 seconds after "timeout" starts; a riddle or a
                // page of the story is read out in full while the pupil looks at its picture.
                const bool told =
                    name.startsWith(QLatin1String("RT")) || name.startsWith(QLatin1String("story"));
                // The name "timeout" is tested first, then the told sounds get 25 seconds and the
                // rest 12.
                const double longest = name == QLatin1String("timeout") ? 6.0 : told ? 25.0 : 12.0;
                const QString file = QStringLiteral("sound/%1/%2.opus").arg(language, name);
                QTest::newRow(qPrintable(file)) << file << longest;
            }
        }
    }
    void speechPlaysToItsEndNeitherClippedNorDragging() {
        QFETCH(QString, file);
        QFETCH(double, longest);
        const Played played = playSound(dist(file));
        QVERIFY2(played.problem.isEmpty(), qPrintable(file + QStringLiteral(": ") + played.problem));
        // The length comes from the samples decoded, not from what the file says of itself.
        QVERIFY2(played.seconds > 0.1 && played.seconds <= longest,
                 qPrintable(QString::number(played.seconds)));
        QVERIFY2(played.peak > 32767 / 8, qPrintable(QStringLiteral("too quiet: %1").arg(played.peak)));
        // Refuses both ends of the range, as -32768 is recorded as a peak of 32768.
        QVERIFY2(played.peak < 32767, "clipped");
    }

    // Collects the whole content of each language's file in a set, where equal files merge: with
    // three languages and one file copied from another, the set holds two and the comparison
    // fails.
    void eachLanguageSpeaksItsOwnWords() {
        const QStringList languages = shippedLanguages();
        for (const game::NamedResource& sound : game::resourceManifest().spokenSounds) {
            QSet<QByteArray> seen;
            for (const QString& language : languages) {
                QFile file(dist(QStringLiteral("sound/%1/%2.opus")
                                    .arg(language, QString::fromLatin1(sound.name))));
                QVERIFY(file.open(QIODevice::ReadOnly));
                seen.insert(file.readAll());
            }
            QCOMPARE(seen.size(), languages.size());
        }
    }

    // Every movie of the manifest once, through the game's own player into its panel, to the
    // end, all side by side: its sound, its frames, and frames of the 4:3 the screens show.
    void moviesPlayToTheirEnd() {
        struct Run {
            QString name;
            std::unique_ptr<platform::MoviePlayer> player;
            std::unique_ptr<platform::MoviePanel> panel;
            bool ended = false;
            QString failure;
        };
        // Each Run lives on the heap, so the pointers held by the signal handlers stay valid when
        // the vector grows.
        std::vector<std::unique_ptr<Run>> runs;
        for (const game::NamedResource& movie : game::resourceManifest().movies) {
            auto run = std::make_unique<Run>();
            run->name = QString::fromLatin1(movie.name);
            run->player = std::make_unique<platform::MoviePlayer>();
            run->panel = std::make_unique<platform::MoviePanel>();
            run->panel->resize(320, 240);
            run->player->setPanel(run->panel.get());
            run->player->setMuted(true);
            Run* r = run.get();
            connect(r->player.get(), &platform::MoviePlayer::ended, this, [r] { r->ended = true; });
            connect(r->player.get(), &platform::MoviePlayer::failed, this, [r](const QString& why) {
                // An empty reason becomes "?", because a non-empty failure is what marks the run
                // as finished and failed.
                r->failure = why.isEmpty() ? QStringLiteral("?") : why;
            });
            QString error;
            QVERIFY2(r->player->open(dist(QStringLiteral("movie/%1.avi").arg(r->name)), &error),
                     qPrintable(r->name + QStringLiteral(": ") + error));
            runs.push_back(std::move(run));
        }
        // With no runs, all_of would be true at once and the test would pass without playing
        // anything.
        QVERIFY(!runs.empty());
        for (const auto& run : runs) {
            run->player->play();
        }
        const auto allDone = [&runs] {
            return std::all_of(runs.begin(), runs.end(), [](const std::unique_ptr<Run>& r) {
                return r->ended || !r->failure.isEmpty();
            });
        };
        // Keeps the event loop turning while it waits, so the ended and failed signals can arrive;
        // the 60 seconds cover all the movies together.
        QTRY_VERIFY_WITH_TIMEOUT(allDone(), 60000);
        for (const auto& run : runs) {
            const QString name = run->name;
            QVERIFY2(run->failure.isEmpty(),
                     qPrintable(name + QStringLiteral(": ") + run->failure));
            QVERIFY2(run->player->hasAudio(), qPrintable(name));
            QVERIFY2(run->player->framesShown() >= 10,
                     qPrintable(name + QStringLiteral(": ") +
                                QString::number(run->player->framesShown())));
            const QSize size = run->player->lastFrameSize();
            // Compares by multiplication to avoid rounding: 320 x 240 gives 960 on both sides. The
            // smallest size that passes is 160 x 120.
            QVERIFY2(size.width() >= 160 && size.width() * 3 == size.height() * 4,
                     qPrintable(name));
        }
    }
};

// The variant with a GUI application, which the font database and the movie panels need.
QTEST_MAIN(TestResourceFiles)
#include "test_resource_files.moc"
