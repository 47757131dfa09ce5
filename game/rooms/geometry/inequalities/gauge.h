#pragma once

#include "rooms/geometry/inequalities/gauge_geometry.h"

#include <QColor>
#include <QPixmap>
#include <QWidget>

namespace game::inequalities {

// A round dial gauge: a 270-degree scale with numbered and minor marks, a coloured zone, a
// title, a unit text and the maker's mark. The face is drawn once into a picture at the
// display's resolution; moving the needle repaints only the needle's old and new places.
class TMotoMetr : public QWidget {
    Q_OBJECT
public:
    explicit TMotoMetr(QWidget* parent = nullptr);

    void setFontName(const QString& name);
    void setColorScale(const QColor& c);
    void setColorBack(const QColor& c);
    void setColorFont(const QColor& c);
    void setColorNeedle(const QColor& c);
    void setColorDangerZ(const QColor& c);
    void setColorBorder(const QColor& c);
    void setMaxValue(int value);
    void setMarks(int marks);
    void setUnits(const QString& units);
    void setTitle(const QString& title);
    void setDangerZone(bool on);
    void setDangerZoneMin(double value);
    void setDangerZoneMax(double value);
    void setPosition(double value);

    double position() const { return position_; }
    int maxValue() const { return scale_.maxValue; }
    double dangerZoneMin() const { return scale_.dangerZoneMin; }
    QString units() const { return units_; }
    QString title() const { return title_; }
    // How often the whole face has been drawn (the needle alone never draws it).
    int faceDrawings() const { return faceDrawings_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    GaugeScale currentScale() const;
    void faceChanged();
    void drawFace(QPainter& p) const;
    QRect needleRect(double position) const;

    GaugeScale scale_;
    QString fontName_ = QStringLiteral("Century Gothic");
    QColor colorScale_{Qt::black};
    QColor colorBack_{192, 192, 192};
    QColor colorFont_{Qt::white};
    QColor colorNeedle_{255, 128, 0};
    QColor colorDangerZ_{Qt::red};
    QColor colorBorder_{Qt::gray};
    QString units_ = QStringLiteral("1/min");
    QString title_ = QStringLiteral("x 100");
    double position_ = 0;
    QPixmap face_;
    qreal faceScale_ = 0;
    QSize faceSize_;
    int faceDrawings_ = 0;
};

} // namespace game::inequalities
