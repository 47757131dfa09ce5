/*
 * Finds visible labels and buttons whose text is cut off, pushed outside their parents or hidden
 * by the panel button. findTextOverflows gathers the covering widgets first, then hands each
 * visible label or button to one Checker, which works out the text size, the room and the
 * alignment and passes them to a shared check step. That step compares text with room in the
 * control's own coordinates, and only when the text fits does it turn to the screen's coordinates
 * for the parents' area and the covers. Findings collect in one vector, which the Checker holds by
 * reference.
 */
#include "text_fit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QWidget>
#include <cmath>
#include <optional>
#include <utility>

namespace tool::screens {

// Walks up from the widget and prepends each name, so the result reads from the top down and
// leaves out the screen itself; passing the screen as the widget gives an empty path.
QString controlPath(const QWidget& widget, const QWidget& screen) {
    QStringList parts;
    for (const QWidget* w = &widget; w != nullptr && w != &screen; w = w->parentWidget()) {
        QString name = w->objectName();
        if (name.isEmpty()) {
            name = QString::fromLatin1(w->metaObject()->className());
            if (const QWidget* parent = w->parentWidget()) {
                int index = 0;
                for (const QObject* sibling : parent->children()) {
                    if (sibling == w) {
                        break;
                    }
                    // Only siblings of exactly the same class count, named ones included, and the
                    // index starts at 0: a label after two other plain QLabels becomes QLabel#2.
                    // The number follows the order of the parent's children, so inserting or
                    // reordering widgets changes it.
                    if (sibling->metaObject() == w->metaObject()) {
                        ++index;
                    }
                }
                name += QLatin1Char('#') + QString::number(index);
            }
        }
        parts.prepend(name);
    }
    return parts.join(QLatin1Char('/'));
}

namespace {

// Line width in pixels (1048576) for text that must not wrap.
constexpr int kUnbounded = 1 << 20;

// What a text takes at a font: its size and its lines, with or without wrapping at a width.
struct Measure {
    // The width is that of the widest line; the height covers all lines.
    QSize size;
    // Lines after wrapping, so one paragraph can add several.
    int lines = 0;
};

// The height of `lines` lines at a font, as the text drawing stacks them (leading between).
int heightOfLines(const QFontMetrics& fm, int lines) {
    // The last line adds no leading below it: with a height of 20 and a line spacing of 22, three
    // lines take 20 + 2 * 22 = 64.
    return lines <= 0 ? 0 : fm.height() + (lines - 1) * fm.lineSpacing();
}

// How many lines a height holds at a font.
int linesIn(const QFontMetrics& fm, int height) {
    // The inverse of heightOfLines: with the same 20 and 22, a height of 64 holds (64 - 20) / 22 +
    // 1 = 3 lines and 63 holds only 2. The first test keeps a height below one line from counting
    // as a line.
    return height < fm.height() ? 0 : (height - fm.height()) / fm.lineSpacing() + 1;
}

// A negative wrapWidth means no wrapping, here and in measureRich.
Measure measurePlain(const QString& text, const QFont& font, int wrapWidth) {
    Measure m;
    qreal widest = 0;
    // Tabs as the labels expand them; each hard line laid out on its own, as the drawing does.
    for (const QString& paragraph : QString(text)
                                        .replace(QLatin1Char('\t'), QStringLiteral("    "))
                                        .split(QLatin1Char('\n'))) {
        QTextLayout layout(paragraph, font);
        QTextOption option;
        option.setWrapMode(wrapWidth < 0 ? QTextOption::NoWrap : QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        int linesHere = 0;
        // Each line needs its width before the next one is created, because the width decides how
        // much text is left over. createLine returns an invalid line once the paragraph is used
        // up.
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(wrapWidth < 0 ? kUnbounded : wrapWidth);
            // Unwrapped, as wide as the label's own size hint measures it.
            widest = std::max(widest, wrapWidth < 0
                                          ? qreal(QFontMetrics(font).horizontalAdvance(paragraph))
                                          : line.naturalTextWidth());
            ++linesHere;
        }
        layout.endLayout();
        // An empty paragraph still takes up a line, so "a", a blank line and "b" count as three.
        m.lines += std::max(1, linesHere);
    }
    m.size = QSize(qRound(widest), heightOfLines(QFontMetrics(font), m.lines));
    return m;
}

Measure measureRich(const QString& text, Qt::TextFormat format, const QFont& font, int wrapWidth) {
    QTextDocument doc;
    doc.setDefaultFont(font);
    // The document's default margin would otherwise be added to both width and height, and texts
    // that fit would be reported.
    doc.setDocumentMargin(0);
    if (format == Qt::MarkdownText) {
        doc.setMarkdown(text);
    } else {
        doc.setHtml(text);
    }
    doc.setTextWidth(wrapWidth < 0 ? -1 : wrapWidth);
    Measure m;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        m.lines += block.layout() != nullptr ? std::max(1, block.layout()->lineCount()) : 1;
    }
    // The height comes from the document, not from the line count, since rich text can mix font
    // sizes and put space between blocks.
    m.size = QSize(qRound(doc.idealWidth()), qRound(doc.size().height()));
    return m;
}

QString sizeText(const QSize& s) {
    return QStringLiteral("%1 x %2").arg(s.width()).arg(s.height());
}

// The screen area a widget's parents let it show, in the screen's coordinates.
QRect shownArea(const QWidget& widget, const QWidget& screen) {
    // Starts from the whole screen and cuts it down by each parent between the widget and the
    // screen. The widget's own rectangle is not applied, and parents that do not overlap leave an
    // empty area.
    QRect area = screen.rect();
    for (const QWidget* p = widget.parentWidget(); p != nullptr && p != &screen;
         p = p->parentWidget()) {
        area &= QRect(p->mapTo(&screen, QPoint(0, 0)), p->size());
    }
    return area;
}

// Where the glyphs of one-line plain text stand in a label (blanks at either end are drawn as
// nothing, so a blank may fall outside the room), or nothing when the text is all blanks.
std::optional<std::pair<int, int>> glyphSpan(const QString& text, const QFontMetrics& fm,
                                             const QRect& room, Qt::Alignment align) {
    std::optional<std::pair<int, int>> span;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        qsizetype lead = 0;
        while (lead < line.size() && line[lead].isSpace()) {
            ++lead;
        }
        qsizetype end = line.size();
        while (end > lead && line[end - 1].isSpace()) {
            --end;
        }
        if (end == lead) {
            continue;
        }
        // The blanks at both ends count here because they take part in the alignment; only the
        // reported span leaves them out.
        const int full = fm.horizontalAdvance(line);
        const int x0 = (align & Qt::AlignRight)     ? room.right() + 1 - full
                       : (align & Qt::AlignHCenter) ? room.left() + (room.width() - full) / 2
                                                    : room.left();
        const int left = x0 + fm.horizontalAdvance(line.left(lead));
        const int right = x0 + fm.horizontalAdvance(line.left(end));
        // Widens the span to cover all lines so far. The second value is exclusive, one past the
        // last glyph pixel.
        span = span ? std::pair(std::min(span->first, left), std::max(span->second, right))
                    : std::pair(left, right);
    }
    return span;
}

// Keeps references to the screen and the result vector, so both must outlive it. Each call to
// label or button adds at most one entry.
class Checker {
public:
    // `covers` are the widgets that stand above every screen (the panel button): a text they
    // hide does not show either.
    Checker(const QWidget& screen, std::vector<TextOverflow>& found,
            std::vector<const QWidget*> covers)
        : screen_(screen), found_(found), covers_(std::move(covers)) {}

    void label(const QLabel& l) {
        const QString text = l.text();
        if (text.isEmpty()) {
            return;
        }
        const QFontMetrics fm(l.font());
        QRect room = l.contentsRect().adjusted(l.margin(), l.margin(), -l.margin(), -l.margin());
        int indent = l.indent();
        // Follows QLabel's rule for an unset indent: half the width of an "x" when there is a
        // frame, otherwise none.
        if (indent < 0 && l.frameWidth() > 0) {
            indent = fm.horizontalAdvance(QLatin1Char('x')) / 2;
        }
        // Resolves the layout direction first, so that left and right below mean the sides seen on
        // the screen.
        const Qt::Alignment align = QStyle::visualAlignment(l.layoutDirection(), l.alignment());
        // The indent narrows the room only at the edges the text is aligned to; centred text loses
        // nothing.
        if (indent > 0) {
            if (align & Qt::AlignLeft) {
                room.setLeft(room.left() + indent);
            } else if (align & Qt::AlignRight) {
                room.setRight(room.right() - indent);
            }
            if (align & Qt::AlignTop) {
                room.setTop(room.top() + indent);
            } else if (align & Qt::AlignBottom) {
                room.setBottom(room.bottom() - indent);
            }
        }
        const bool rich = l.textFormat() == Qt::RichText || l.textFormat() == Qt::MarkdownText ||
                          (l.textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
        const int wrapWidth = l.wordWrap() ? room.width() : -1;
        const Measure m =
            rich ? measureRich(text,
                               l.textFormat() == Qt::MarkdownText ? Qt::MarkdownText : Qt::RichText,
                               l.font(), wrapWidth)
                 : measurePlain(text, l.font(), wrapWidth);
        // The exact glyph position is worked out only for plain, unwrapped text. Tabs are left out
        // because measurePlain expands them while glyphSpan measures the raw line. Text of nothing
        // but blanks has no span and is never reported here.
        if (!rich && !l.wordWrap() && !text.contains(QLatin1Char('\t'))) {
            if (const auto span = glyphSpan(text, fm, room, align)) {
                check(l, text, m, room, align, fm, span);
            }
            return;
        }
        check(l, text, m, room, align, fm);
    }

    void button(const QAbstractButton& b) {
        const QString text = b.text();
        if (text.isEmpty()) {
            return;
        }
        const QFontMetrics fm(b.font());
        // Kinds of button other than those singled out below keep these defaults: the full
        // rectangle, centred text, ampersands as written and no allowance for an icon.
        QRect room = b.rect();
        Qt::Alignment align = Qt::AlignCenter;
        QString shown = text;
        QStyleOptionButton option;
        // Fills in the button's rectangle and state, from which the style derives the contents
        // area below.
        option.initFrom(&b);
        option.text = text;
        option.icon = b.icon();
        option.iconSize = b.iconSize();
        int iconWidth = 0;
        if (qobject_cast<const QPushButton*>(&b) != nullptr) {
            room = b.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &b);
            iconWidth = b.icon().isNull() ? 0 : b.iconSize().width() + 4;
            // Drops the ampersands that mark shortcuts and are not drawn, but keeps one of a
            // doubled pair: "&Save" becomes "Save" and "A&&B" becomes "A&B".
            shown = QString(text).remove(QRegularExpression(QStringLiteral("&(?!&)")));
        } else if (qobject_cast<const QCheckBox*>(&b) != nullptr ||
                   qobject_cast<const QRadioButton*>(&b) != nullptr) {
            const bool check = qobject_cast<const QCheckBox*>(&b) != nullptr;
            room = b.style()->subElementRect(
                check ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &option, &b);
            align = Qt::AlignLeft | Qt::AlignVCenter;
            iconWidth = b.icon().isNull() ? 0 : b.iconSize().width() + 4;
            shown = QString(text).remove(QRegularExpression(QStringLiteral("&(?!&)")));
        }
        Measure m = measurePlain(shown, b.font(), -1);
        // The icon shares the contents area with the text, so a 16 px icon adds 20 px to the
        // needed width.
        m.size.rwidth() += iconWidth;
        // The report carries the original text with its ampersands, while the measure is of the
        // text as shown.
        check(b, text, m, room, align, fm);
    }

private:
    void check(const QWidget& w, const QString& text, const Measure& m, const QRect& room,
               Qt::Alignment align, const QFontMetrics& fm,
               std::optional<std::pair<int, int>> glyphs = std::nullopt) {
        const QRect area = shownArea(w, screen_);
        if (!area.intersects(QRect(w.mapTo(&screen_, QPoint(0, 0)), w.size()))) {
            // Wholly out of view (a panel slid away): nothing of it is seen.
            return;
        }
        QStringList problems;
        // Both right ends are exclusive: in a room of x 0 to 99, glyphs ending at 100 fit and
        // glyphs ending at 101 are reported. With a span given, the plain width comparison is
        // skipped, so blanks hanging over the edge do no harm.
        if (glyphs && (glyphs->first < room.left() || glyphs->second > room.right() + 1)) {
            problems << QStringLiteral("drawn from x %1 to %2, has %3 to %4")
                            .arg(glyphs->first)
                            .arg(glyphs->second)
                            .arg(room.left())
                            .arg(room.right() + 1);
        } else if (!glyphs && m.size.width() > room.width()) {
            problems << QStringLiteral("%1 px wide, has %2").arg(m.size.width()).arg(room.width());
        }
        if (m.size.height() > room.height()) {
            const int fit = linesIn(fm, room.height());
            // Text can be too tall although its line count would fit, for example rich text in a
            // larger font than the control's; then pixels are reported instead of lines.
            problems << (m.lines > fit ? QStringLiteral("%1 lines (%2 px), room for %3 (%4 px)")
                                             .arg(m.lines)
                                             .arg(m.size.height())
                                             .arg(fit)
                                             .arg(room.height())
                                       : QStringLiteral("%1 px tall, has %2")
                                             .arg(m.size.height())
                                             .arg(room.height()));
        }
        if (problems.isEmpty()) {
            // Fits the control; now the screen must show all of it.
            QRect drawn = QStyle::alignedRect(w.layoutDirection(), align, m.size, room);
            if (glyphs) {
                // Narrows the rectangle to the visible glyphs; the right edge of a QRect is
                // inclusive, hence the minus one.
                drawn.setLeft(glyphs->first);
                drawn.setRight(glyphs->second - 1);
            }
            // Up to here the rectangle is in the control's coordinates, while the area and the
            // covers are in the screen's.
            drawn.translate(w.mapTo(&screen_, QPoint(0, 0)));
            if (!area.contains(drawn)) {
                problems << QStringLiteral("drawn at %1,%2 (%3) but its parents show only "
                                           "%4,%5 (%6)")
                                .arg(drawn.x())
                                .arg(drawn.y())
                                .arg(sizeText(drawn.size()))
                                .arg(area.x())
                                .arg(area.y())
                                .arg(sizeText(area.size()));
            }
            for (const QWidget* cover : covers_) {
                // The cover does not hide its own text or that of its children.
                if (cover == &w || cover->isAncestorOf(&w)) {
                    continue;
                }
                const QRect hidden(cover->mapTo(&screen_, QPoint(0, 0)), cover->size());
                if (hidden.intersects(drawn)) {
                    problems << QStringLiteral("drawn at %1,%2 (%3), under %4 at %5,%6 (%7)")
                                    .arg(drawn.x())
                                    .arg(drawn.y())
                                    .arg(sizeText(drawn.size()))
                                    .arg(cover->objectName())
                                    .arg(hidden.x())
                                    .arg(hidden.y())
                                    .arg(sizeText(hidden.size()));
                }
            }
        }
        if (!problems.isEmpty()) {
            // All problems of a control go into one entry, joined by semicolons.
            found_.push_back(
                {controlPath(w, screen_), text,
                 QStringLiteral("%1 at %2 %3px: ")
                         .arg(QString::fromLatin1(w.metaObject()->className()))
                         .arg(w.font().family())
                         .arg(w.font().pixelSize() > 0 ? w.font().pixelSize()
                                                       : int(std::lround(w.font().pointSizeF()))) +
                     problems.join(QStringLiteral("; "))});
        }
    }

    const QWidget& screen_;
    std::vector<TextOverflow>& found_;
    // Borrowed pointers, which must stay valid while the checks run.
    std::vector<const QWidget*> covers_;
};

// The shell's panel button: an overlay above every screen, in the room's bottom right corner.
bool isPanelButton(const QWidget& w) {
    return w.objectName() == QLatin1String("FButt");
}

} // namespace

std::vector<TextOverflow> findTextOverflows(const QWidget& screen) {
    std::vector<TextOverflow> found;
    const QList<QWidget*> all = screen.findChildren<QWidget*>();
    std::vector<const QWidget*> covers;
    for (const QWidget* w : all) {
        // isVisibleTo asks whether the widget would show if the screen did, so the screen itself
        // need not be open.
        if (isPanelButton(*w) && w->isVisibleTo(&screen)) {
            covers.push_back(w);
        }
    }
    // The covers must be complete before the first check, since a cover may come later in the list
    // than the texts it hides.
    Checker checker(screen, found, std::move(covers));
    for (const QWidget* w : all) {
        if (!w->isVisibleTo(&screen)) {
            continue;
        }
        if (const auto* l = qobject_cast<const QLabel*>(w)) {
            checker.label(*l);
        } else if (const auto* b = qobject_cast<const QAbstractButton*>(w)) {
            checker.button(*b);
        }
    }
    return found;
}

QString describe(const TextOverflow& overflow) {
    QString text = overflow.text;
    // Line breaks are written out as backslash and n, so that the report entry stays on one line.
    text.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    // The three values are filled in by a single call, so a "%1" inside a label's text is not
    // taken for a placeholder.
    return QStringLiteral("%1: %2: \"%3\"").arg(overflow.control, overflow.problem, text);
}

} // namespace tool::screens
