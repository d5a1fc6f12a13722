#pragma once

#include "dictionary/StoreConfig.h"

#include <QDate>
#include <QDialog>

#include <functional>
#include <optional>

class Launcher;
class LinkLabel;
class QLabel;
class QPushButton;

// The About window: the program's name and version, an illustration, the maker's name, the year,
// the contact address and the web site (both links), and "Fermer". One instance lives as long
// as the main window; each opening is modal and sets the version and year texts again.
class AboutWindow : public QDialog
{
    Q_OBJECT
public:
    using Clock = std::function<QDate()>;

    // version: the main window's version text ("5.00"). The launcher opens the mail and the site.
    AboutWindow(QString version, Launcher &launcher, QWidget *parent = nullptr);

    // The local clock by default; tests give their own date.
    void setClock(Clock clock);

    // The dictionary in use: a band below the window's usual area then names its file and,
    // counted at each opening, its words per length (or why it cannot be read).
    void setDictionary(const StoreConfig &store);

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private slots:
    void Command1_Click();
    void Label4_Click();
    void Label5_Click();

private:
    void AboutWindow_Load();
    QLabel *addLabel(const char *name, const QRect &place, const QString &text, const QFont &font, const QColor &colour);
    void buildControls();

    QString m_version;
    Launcher &m_launcher;
    Clock m_clock;

    QLabel *Label1 = nullptr;
    QLabel *Label9 = nullptr;
    QLabel *PictureBox1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label8 = nullptr;
    LinkLabel *Label4 = nullptr;
    LinkLabel *Label5 = nullptr;
    QLabel *PictureBox2 = nullptr;
    QPushButton *Command1 = nullptr;

    std::optional<StoreConfig> m_dictionary;
    QLabel *m_dictionaryLabel = nullptr;
};
