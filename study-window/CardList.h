#pragma once

#include <QWidget>
#include <functional>

class QLineEdit;
class QPushButton;
class QSortFilterProxyModel;
class QSpinBox;
class QStandardItemModel;
class QTableView;
class StudyProgress;

// Every card of the box as a list: its question, box and due day, searched and sorted by any
// column; a card can be removed or sent back to box 0, and "Repousser" spreads the cards due
// over the next days.
class CardList : public QWidget
{
    Q_OBJECT
public:
    explicit CardList(StudyProgress &progress, QWidget *parent = nullptr);

    void refresh();

signals:
    void changed(); // a card was removed or moved

private:
    QString selectedKey() const;
    void removeSelected();
    void backToBoxZero();
    void postpone();
    void act(const std::function<void()> &change);

    StudyProgress &m_progress;
    QStandardItemModel *m_model = nullptr;
    QSortFilterProxyModel *m_sorted = nullptr;
    QLineEdit *m_search = nullptr;
    QTableView *m_view = nullptr;
    QPushButton *m_remove = nullptr;
    QPushButton *m_backToZero = nullptr;
    QPushButton *m_postpone = nullptr;
    QSpinBox *m_days = nullptr;
};
