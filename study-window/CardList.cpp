/*
 * Lists the cards in a table that can be filtered and sorted, and passes the player's actions on
 * them to StudyProgress. The cards are copied into a QStandardItemModel, and a proxy between it
 * and the view does the filtering and sorting. The card's key travels with its question item, so
 * an action finds its card whatever the order shown. The actions run through act(), which reports
 * an error, reloads the list and emits changed().
 */
#include "study-window/CardList.h"

#include "study/ProgressError.h"
#include "study/Question.h"
#include "study/StudyProgress.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace {
// The order must match the header labels and the items given to appendRow() in refresh().
enum Column { QuestionColumn, BoxColumn, DueColumn };
constexpr int SortRole = Qt::UserRole + 1; // what a column sorts by: the day, not its French text

// A key that can't be parsed is shown as it is, so its card can still be seen and removed.
QString questionText(const QString &key)
{
    QuizKind kind;
    QString prompt;
    return Question::parseKey(key, kind, prompt) ? QuizKinds::title(kind) + QStringLiteral(" : ") + prompt : key;
}
} // namespace

CardList::CardList(StudyProgress &progress, QWidget *parent) : QWidget(parent), m_progress(progress)
{
    m_model = new QStandardItemModel(0, 3, this);
    m_model->setHorizontalHeaderLabels({QStringLiteral("Question"), QStringLiteral("Boîte"), QStringLiteral("À revoir le")});
    m_sorted = new QSortFilterProxyModel(this);
    m_sorted->setSourceModel(m_model);
    m_sorted->setFilterKeyColumn(QuestionColumn);
    m_sorted->setFilterCaseSensitivity(Qt::CaseInsensitive);
    // Each item carries its sort value under this role. As text, box 10 would come before box 2,
    // and days written dd/MM/yyyy would be ordered by day of the month first.
    m_sorted->setSortRole(SortRole);
    m_search = new QLineEdit(this);
    m_search->setObjectName(QStringLiteral("cardSearch"));
    m_search->setPlaceholderText(QStringLiteral("Chercher une question"));
    m_search->setClearButtonEnabled(true);
    m_view = new QTableView(this);
    m_view->setObjectName(QStringLiteral("cardList"));
    m_view->setModel(m_sorted);
    m_view->setSortingEnabled(true);
    m_view->sortByColumn(DueColumn, Qt::AscendingOrder);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->verticalHeader()->hide();
    m_view->horizontalHeader()->setSectionResizeMode(QuestionColumn, QHeaderView::Stretch);
    m_remove = new QPushButton(QStringLiteral("Re&tirer de la boîte"), this);
    m_remove->setObjectName(QStringLiteral("removeCardButton"));
    m_backToZero = new QPushButton(QStringLiteral("Remettre en boîte &0"), this);
    m_backToZero->setObjectName(QStringLiteral("backToBoxZeroButton"));
    m_postpone = new QPushButton(QStringLiteral("Re&pousser"), this);
    m_postpone->setObjectName(QStringLiteral("postponeButton"));
    m_postpone->setToolTip(QStringLiteral("Répartit les questions à revoir sur les jours qui viennent"));
    m_days = new QSpinBox(this);
    m_days->setObjectName(QStringLiteral("postponeDays"));
    m_days->setRange(2, 60);
    m_days->setValue(7);
    m_days->setPrefix(QStringLiteral("sur "));
    m_days->setSuffix(QStringLiteral(" jours"));

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_remove);
    buttons->addWidget(m_backToZero);
    buttons->addStretch();
    buttons->addWidget(m_postpone);
    buttons->addWidget(m_days);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_search);
    layout->addWidget(m_view, 1);
    layout->addLayout(buttons);

    // The search text is matched literally, so characters that are special in a pattern need no
    // escaping.
    connect(m_search, &QLineEdit::textChanged, m_sorted, &QSortFilterProxyModel::setFilterFixedString);
    connect(m_remove, &QPushButton::clicked, this, &CardList::removeSelected);
    connect(m_backToZero, &QPushButton::clicked, this, &CardList::backToBoxZero);
    connect(m_postpone, &QPushButton::clicked, this, &CardList::postpone);
    refresh();
}

// Reloads all cards. If reading fails, the warning is shown and the list stays empty, since the
// old rows are already gone.
void CardList::refresh()
{
    // Removing the rows keeps the header labels, which clear() on the model would drop.
    m_model->removeRows(0, m_model->rowCount());
    QList<Card> cards;
    try {
        cards = m_progress.cards();
    } catch (const ProgressError &e) {
        QMessageBox::warning(this, QStringLiteral("Orlavi"), e.message());
    }
    for (const Card &c : cards) {
        auto *question = new QStandardItem(questionText(c.key));
        // The key selectedKey() reads back; the visible text is a title made from it and would not
        // identify the card to StudyProgress.
        question->setData(c.key, Qt::UserRole);
        question->setData(question->text(), SortRole);
        auto *box = new QStandardItem(QString::number(c.box));
        box->setData(c.box, SortRole);
        auto *due = new QStandardItem(c.due.toString(QStringLiteral("dd/MM/yyyy")));
        due->setData(c.due, SortRole);
        m_model->appendRow({question, box, due});
    }
    m_view->resizeColumnToContents(BoxColumn);
    m_view->resizeColumnToContents(DueColumn);
}

// Returns an empty string when no row is selected, and the callers then do nothing. The index
// belongs to the proxy, which fetches the data from the source row, so no mapping is needed.
QString CardList::selectedKey() const
{
    const QModelIndexList rows = m_view->selectionModel()->selectedRows(QuestionColumn);
    return rows.isEmpty() ? QString() : rows.first().data(Qt::UserRole).toString();
}

// Runs the change at once, before returning, which lets callers pass lambdas that capture their
// locals by reference. The reload and changed() follow a failure as well, so the display matches
// what is stored.
void CardList::act(const std::function<void()> &change)
{
    try {
        change();
    } catch (const ProgressError &e) {
        QMessageBox::warning(this, QStringLiteral("Orlavi"), e.message());
    }
    refresh();
    emit changed();
}

void CardList::removeSelected()
{
    const QString key = selectedKey();
    // The key is a copy taken beforehand, as the reload in act() removes the row it came from.
    if (!key.isEmpty())
        act([&] { m_progress.remove(key); });
}

void CardList::backToBoxZero()
{
    const QString key = selectedKey();
    if (!key.isEmpty())
        act([&] { m_progress.backToBoxZero(key); });
}

void CardList::postpone()
{
    // Needs no selection: it passes on the number of days and no key.
    act([&] { m_progress.postpone(m_days->value()); });
}
