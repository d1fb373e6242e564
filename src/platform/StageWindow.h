#pragma once

#include <QElapsedTimer>
#include <QImage>
#include <QRasterWindow>

class Clock;
class Stage;

// The window that hosts the stage: it turns Qt's input into stage input, advances the clock
// from wall time once per display refresh and repaints only when the stage changed.
class StageWindow : public QRasterWindow {
public:
    StageWindow(Stage& stage, Clock& clock);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void touchEvent(QTouchEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Tick();
    QPointF ToStage(QPointF windowPoint) const;

    Stage& stage;
    Clock& clock;
    QElapsedTimer wall;
    qint64 lastTick = 0;
    QImage frame;
};
