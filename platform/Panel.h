#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

class QBoxLayout;

enum class Bevel { None, Lowered, Raised };

// A panel as the form library draws it: an outer bevel, a border gap, an inner bevel (each
// bevel one pixel), a background colour and an optional centred caption. Children placed with
// layout() sit inside the bevels and the border.
class Panel : public QWidget {
public:
    explicit Panel(QWidget* parent = nullptr);

    void setBevelOuter(Bevel bevel);
    void setBevelInner(Bevel bevel);
    void setBorderWidth(int width);
    Bevel bevelOuter() const { return m_outer; }
    int borderWidth() const { return m_borderWidth; }
    int frameWidth() const;

    void setCaption(const QString& caption);
    QString caption() const { return m_caption; }
    void setColor(const QColor& color);
    QColor color() const { return m_color; }
    void setFontColor(const QColor& color);
    QColor fontColor() const { return m_fontColor; }

    // A vertical layout inside the frame, for a top-aligned strip and a client-filling child.
    QBoxLayout* columnLayout();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void updateMargins();

    Bevel m_outer = Bevel::Raised;
    Bevel m_inner = Bevel::None;
    int m_borderWidth = 0;
    QString m_caption;
    QColor m_color;
    QColor m_fontColor { 0, 0, 0 };
    QBoxLayout* m_layout = nullptr;
};
