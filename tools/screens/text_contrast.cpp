#include "text_contrast.h"

#include "text_fit.h"

#include <QImage>
#include <QLabel>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <set>

namespace tool::screens {

namespace {

double channel(int value) {
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(QRgb c) {
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

QImage rgb(const QPixmap& grabbed) {
    return grabbed.toImage().convertToFormat(QImage::Format_RGB32);
}

// The part of a grab of the whole screen that a place of the screen covers.
QImage crop(const QImage& whole, const QRect& at) {
    const qreal ratio = whole.devicePixelRatio();
    return whole.copy(QRect((QPointF(at.topLeft()) * ratio).toPoint(),
                            (QSizeF(at.size()) * ratio).toSize()));
}

// The contrast of a label whose place is painted `with` its words and `without` them.
std::optional<double> labelContrast(const QLabel& label, const QImage& with,
                                    const QImage& without) {
    if (with.size() != without.size()) {
        return std::nullopt;
    }
    // A label with a rim (a dark outline painted with its words) is read against its rim.
    const QVariant rimProperty = label.property("textRim");
    const QColor rim = rimProperty.isValid() ? rimProperty.value<QColor>() : QColor();
    // The ink is the colour the glyphs' solid cores share: the commonest among the changed
    // pixels that stand out most (an outline or a shadow around the glyphs stands out less).
    std::vector<QPoint> glyphs;
    std::vector<double> standOut;
    for (int y = 0; y < with.height(); ++y) {
        for (int x = 0; x < with.width(); ++x) {
            if (with.pixel(x, y) != without.pixel(x, y)) {
                glyphs.emplace_back(x, y);
                standOut.push_back(contrastRatio(with.pixel(x, y), without.pixel(x, y)));
            }
        }
    }
    if (glyphs.empty()) {
        return std::nullopt;
    }
    QRgb ink = 0;
    if (rim.isValid()) {
        ink = label.palette().color(QPalette::WindowText).rgb();
    } else {
        std::vector<double> sorted = standOut;
        const auto middle = sorted.begin() + std::ptrdiff_t(sorted.size() / 2);
        std::nth_element(sorted.begin(), middle, sorted.end());
        std::map<QRgb, int> inks;
        for (size_t i = 0; i < glyphs.size(); ++i) {
            if (standOut[i] >= *middle) {
                ++inks[with.pixel(glyphs[i])];
            }
        }
        ink = std::max_element(inks.begin(), inks.end(), [](const auto& a, const auto& b) {
                  return a.second < b.second;
              })->first;
    }
    // What the ink is seen against: the ground, or the rim laid over it.
    const auto groundAt = [&](const QPoint& p) {
        const QRgb under = without.pixel(p);
        if (!rim.isValid()) {
            return under;
        }
        const double a = rim.alphaF();
        const auto mix = [a](int r, int u) { return int(std::lround(a * r + (1 - a) * u)); };
        return qRgb(mix(rim.red(), qRed(under)), mix(rim.green(), qGreen(under)),
                    mix(rim.blue(), qBlue(under)));
    };
    std::vector<double> ratios;
    for (const QPoint& p : glyphs) {
        if (with.pixel(p) == ink) {
            ratios.push_back(contrastRatio(ink, groundAt(p)));
        }
    }
    // The faintest tenth may be a speck of the picture under a glyph; the rest must read.
    const auto tenth = ratios.begin() + std::ptrdiff_t(ratios.size() / 10);
    std::nth_element(ratios.begin(), tenth, ratios.end());
    return *tenth;
}

} // namespace

double contrastRatio(QRgb a, QRgb b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

std::vector<TextContrast> measureTextContrast(QWidget& screen) {
    std::vector<TextContrast> found;
    QList<QLabel*> labels;
    for (QLabel* label : screen.findChildren<QLabel*>()) {
        if (label->isVisibleTo(&screen) && !label->text().trimmed().isEmpty() &&
            !label->size().isEmpty()) {
            labels.append(label);
        }
    }
    const auto placeOf = [&screen](const QLabel* l) {
        return QRect(l->mapTo(&screen, QPoint(0, 0)), l->size());
    };
    // The screen painted once as it is and once bare of every label's words: where they differ
    // in a label's place are its glyphs, and the bare picture is their ground, the label's own
    // background included.
    const auto withoutWords = [](const QList<QLabel*>& which, const std::function<void()>& paint) {
        QStringList texts;
        for (QLabel* label : which) {
            texts << label->text();
            label->setText(QString());
        }
        paint();
        for (qsizetype i = 0; i < which.size(); ++i) {
            which[i]->setText(texts[i]);
        }
    };
    const QImage whole = rgb(screen.grab());
    QImage bare;
    withoutWords(labels, [&] { bare = rgb(screen.grab()); });

    std::set<const QLabel*> measured;
    for (QLabel* label : labels) {
        if (measured.count(label) != 0) {
            continue;
        }
        const QString text = label->text();
        const QRect at = placeOf(label);
        // A shadow drawn as a second label of the same words under the first is part of the
        // text; another label's words in this place are not, so such a label is painted with and
        // without its own words alone.
        QList<QLabel*> copies;
        bool crowded = false;
        for (QLabel* other : labels) {
            if (!placeOf(other).intersects(at)) {
                continue;
            }
            if (other->text() == text) {
                copies.append(other);
                measured.insert(other);
            } else {
                crowded = true;
            }
        }
        QImage with = crop(whole, at);
        QImage without = crop(bare, at);
        if (crowded) {
            with = rgb(screen.grab(at));
            withoutWords(copies, [&] { without = rgb(screen.grab(at)); });
        }
        if (const std::optional<double> ratio = labelContrast(*label, with, without)) {
            found.push_back({controlPath(*label, screen), text, *ratio});
        }
    }
    return found;
}

} // namespace tool::screens
