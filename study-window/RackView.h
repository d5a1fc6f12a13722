#pragma once

#include <QString>
#include <QWidget>

// The rack in large tiles; the tiles kept from the previous turn come first, set apart.
class RackView : public QWidget
{
    Q_OBJECT
public:
    explicit RackView(QWidget *parent = nullptr);
    void setRack(const QString &kept, const QString &drawn);
    QString text() const { return m_kept + m_drawn; }
    QSize sizeHint() const override { return {7 * 50 + 24, 52}; }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_kept;
    QString m_drawn;
};
