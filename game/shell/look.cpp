/*
 * Builds the fonts, labels and instruction boxes the screens share, and paints words with a dark
 * rim. Two routes lead to paintRimmed: HaloLabel paints that way from its own paintEvent, while
 * giveRim attaches a Rim that filters the paint events of an existing label. Both publish the
 * rim's colour in the same dynamic property. The widgets come back configured and belong to the
 * parent passed in.
 */
#include "look.h"

#include <QEvent>
#include <QPainter>
#include <QPlainTextEdit>

namespace game::kit {

namespace {

// The property through which a label tells the screen check the colour of its rim.
const char* const kRimProperty = "textRim";

// Words with a rim: the text drawn in the rim's colour around the glyphs, then in the label's own.
void paintRimmed(QLabel& label, const QColor& rim) {
    if (label.text().isEmpty()) {
        return;
    }
    QPainter p(&label);
    p.setFont(label.font());
    const QRect r = label.contentsRect();
    // drawText takes alignment and wrapping in one value; the rim copies and the words share it,
    // so their lines break at the same places.
    const int flags = int(label.alignment()) | (label.wordWrap() ? int(Qt::TextWordWrap) : 0);
    p.setPen(rim);
    // Four copies sit one pixel off on the diagonals and three reach two pixels right or down,
    // which makes the rim heavier at the lower right. The words themselves must be drawn last, or
    // the copies would cover them.
    for (const QPoint& by : {QPoint(-1, -1), QPoint(1, -1), QPoint(-1, 1), QPoint(1, 1),
                             QPoint(2, 2), QPoint(0, 2), QPoint(2, 0)}) {
        p.drawText(r.translated(by), flags, label.text());
    }
    p.setPen(label.palette().color(QPalette::WindowText));
    p.drawText(r, flags, label.text());
}

// A label rimmed from its construction on. Its paintEvent does not call QLabel's, so it shows text
// but no frame or pixmap.
class HaloLabel : public QLabel {
public:
    explicit HaloLabel(QWidget* parent) : QLabel(parent) {
        setProperty(kRimProperty, kHalo);
    }
    static constexpr QColor kHalo{0, 0, 0, 255};

protected:
    void paintEvent(QPaintEvent*) override { paintRimmed(*this, kHalo); }
};

// Paints a plain label's words with a rim in place of its own painting.
class Rim : public QObject {
public:
    // The label is the parent, so the Rim is destroyed with it. The object name is what giveRim
    // searches for.
    Rim(QLabel* label, const QColor& colour) : QObject(label), colour_(colour) {
        setObjectName(QLatin1String(kRimProperty));
        label->setProperty(kRimProperty, colour);
        label->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            auto* label = static_cast<QLabel*>(watched);
            // Dark words (a room that darkens its title on a light plate) read without a rim.
            if (label->palette().color(QPalette::WindowText).lightnessF() < 0.3) {
                // An invalid QVariant removes the property, and returning false lets the label
                // paint itself. The colour is tested at each paint, so words that turn light again
                // get their rim back.
                label->setProperty(kRimProperty, QVariant());
                return false;
            }
            label->setProperty(kRimProperty, colour_);
            paintRimmed(*label, colour_);
            // True ends the event here; otherwise QLabel would paint its own words as well.
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QColor colour_;
};

void shape(QLabel* l, const QRect& geometry, const QFont& font, const QColor& colour,
           Qt::Alignment alignment, bool transparentForMouse) {
    l->setGeometry(geometry);
    l->setFont(font);
    l->setAlignment(alignment);
    l->setAttribute(Qt::WA_TranslucentBackground);
    l->setAttribute(Qt::WA_TransparentForMouseEvents, transparentForMouse);
    setColour(l, colour);
}

} // namespace

QFont face(const QString& family, int pixels, bool bold) {
    QFont f(family);
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

QLabel* label(QWidget* parent, const QRect& geometry, const QFont& font, const QColor& colour,
              Qt::Alignment alignment, bool transparentForMouse) {
    auto* l = new QLabel(parent);
    shape(l, geometry, font, colour, alignment, transparentForMouse);
    return l;
}

void giveRim(QLabel* label) {
    // A null label, or one that already has a Rim as a direct child, is left as it is, so a
    // repeated call adds nothing.
    if (label != nullptr && label->findChild<QObject*>(QLatin1String(kRimProperty),
                                                       Qt::FindDirectChildrenOnly) == nullptr) {
        new Rim(label, QColor(Qt::black));
    }
}

QLabel* haloLabel(QWidget* parent, const QRect& geometry, const QFont& font, const QColor& colour,
                  Qt::Alignment alignment, bool transparentForMouse) {
    auto* l = new HaloLabel(parent);
    shape(l, geometry, font, colour, alignment, transparentForMouse);
    return l;
}

void setColour(QWidget* w, const QColor& colour) {
    // Changes one role on a copy of the palette. WindowText is also the role the rim painting
    // reads for the words and for its test of dark colours.
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, colour);
    w->setPalette(p);
}

QString keepLastWordWithPrevious(QString text) {
    constexpr qsizetype kShortWord = 3; // letters and digits of the last word, signs apart
    qsizetype end = text.size();
    // Skips closing signs: "peg 3!" has 6 characters and end stops at 5, just after the 3.
    while (end > 0 && !text[end - 1].isLetterOrNumber()) {
        --end;
    }
    const qsizetype blank = text.lastIndexOf(QLatin1Char(' '), end - 1);
    // In "peg 3!" the blank is at 3, so the last word has 5 - 3 - 1 = 1 character and is joined to
    // "peg". A last word of four characters or more leaves the text unchanged.
    if (blank > 0 && end - blank - 1 <= kShortWord && end - blank - 1 > 0) {
        text[blank] = QChar(0x00A0);
    }
    return text;
}

QLabel* roomTitle(QWidget* pBack, const QString& title) {
    auto* l = new QLabel(title, pBack);
    l->setObjectName(QStringLiteral("LRumsNamn"));
    l->setGeometry(10, 3, 620, 41);
    l->setAlignment(Qt::AlignCenter);
    l->setFont(face(faces::comic, 25, true));
    setColour(l, kGold);
    // Gold over the painted headers and the bricks: the rim keeps it readable on every one.
    giveRim(l);
    return l;
}

QPlainTextEdit* instructionLine(QWidget* parent, const char* name) {
    auto* memo = new QPlainTextEdit(parent);
    memo->setObjectName(QLatin1String(name));
    memo->setReadOnly(true);
    memo->setFrameShape(QFrame::NoFrame);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Neither a click nor the Tab key gives the box the focus, so the keys stay with the room.
    memo->setFocusPolicy(Qt::NoFocus);
    memo->setFont(face(faces::comic, 16, true));
    QPalette p = memo->palette();
    p.setColor(QPalette::Base, QColor(40, 24, 10, 200));
    p.setColor(QPalette::Text, QColor(240, 222, 180));
    memo->setPalette(p);
    memo->hide();
    return memo;
}

} // namespace game::kit
