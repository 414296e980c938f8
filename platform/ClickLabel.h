#pragma once

#include <QLabel>

#include <functional>

// A label with the form library's click event: a left press and release over the label.
// Its size follows its text.
class ClickLabel : public QLabel {
public:
    explicit ClickLabel(const QString& text, QWidget* parent = nullptr);

    void setCaption(const QString& text);

    std::function<void()> onClick;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    bool m_pressed = false;
};
