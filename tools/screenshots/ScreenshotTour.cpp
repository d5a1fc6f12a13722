#include "tools/screenshots/ScreenshotTour.h"

#include "tools/screenshots/WindowCapture.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QPixmap>
#include <QTextStream>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

namespace ScreenshotTour {

namespace {

struct Shot
{
    const char *name;
    std::function<void(QWidget &)> prepare; // brings the window into the state to show
    // The window to take when it is not the main window (the About window, the help viewer).
    std::function<QWidget *(QWidget &)> target = nullptr;
};

template <class T>
T *control(QWidget &window, const char *name)
{
    return window.findChild<T *>(QLatin1String(name));
}

void click(QWidget &window, const char *name)
{
    if (auto *b = control<QAbstractButton>(window, name))
        b->click();
}

void type(QWidget &window, const char *name, const QString &text)
{
    if (auto *box = control<QLineEdit>(window, name))
        box->setText(text);
}

// Clicks a picture box (its clicked signal).
void clickPicture(QWidget &window, const char *name)
{
    if (auto *picture = control<QWidget>(window, name))
        QMetaObject::invokeMethod(picture, "clicked");
}

// The tour, in order: each shot starts from the state the one before left. Add a shot here
// to have it taken by tools/screenshot.sh. Every control is found by its name, from outside
// the window, as the user would find it on screen.
const std::vector<Shot> &tour()
{
    static const std::vector<Shot> shots = {
        {"fenetre", [](QWidget &) {}},
        {"disposition-compacte",
         [](QWidget &w) {
             if (auto *input = control<QComboBox>(w, "SaisieCBox"))
                 input->setEditText(QStringLiteral("chien"));
             click(w, "RCommand7");
         }},
        {"disposition-large",
         [](QWidget &w) {
             click(w, "RCommand1");
             type(w, "_txtNumber_0", QStringLiteral("C"));
             type(w, "_txtNumber_1", QStringLiteral("?"));
             type(w, "_txtNumber_2", QStringLiteral("*"));
             type(w, "_oblig_0", QStringLiteral("E"));
             type(w, "_interdit_0", QStringLiteral("S"));
             type(w, "_interdit_1", QStringLiteral("T"));
         }},
        {"disposition-haute", [](QWidget &w) { click(w, "RCommand1"); }},
        {"apropos",
         [](QWidget &w) {
             // The About window is modal: opened from the event loop, so that the tour goes on.
             if (auto *about = control<QAction>(w, "apropos"))
                 QTimer::singleShot(0, about, &QAction::trigger);
         },
         [](QWidget &w) { return control<QWidget>(w, "AboutWindow"); }},
        {"aide-structure",
         [](QWidget &w) {
             if (auto *about = control<QDialog>(w, "AboutWindow"))
                 about->accept();
             clickPicture(w, "PictureAide");
         },
         [](QWidget &w) { return control<QWidget>(w, "HelpViewer"); }},
    };
    return shots;
}

struct Run
{
    QString directory;
    std::vector<const Shot *> todo;
    bool failed = false;
};

void runFrom(QWidget *window, std::shared_ptr<Run> run, std::size_t next)
{
    if (next >= run->todo.size()) {
        QApplication::exit(run->failed ? 1 : 0);
        return;
    }
    const Shot *shot = run->todo.at(next);
    shot->prepare(*window);
    // Leave the window manager and the window time to draw the new state.
    QTimer::singleShot(700, window, [window, run, next, shot] {
        const QString file = QDir(run->directory).filePath(QString::fromLatin1(shot->name) + QStringLiteral(".png"));
        QWidget *shown = shot->target ? shot->target(*window) : window;
        if (!shown || !captureWindow(*shown).save(file)) {
            QTextStream(stderr) << "Impossible d'écrire " << file << "\n";
            run->failed = true;
        }
        runFrom(window, run, next + 1);
    });
}

} // namespace

QStringList shotNames()
{
    QStringList names;
    for (const Shot &shot : tour())
        names.append(QString::fromLatin1(shot.name));
    return names;
}

void start(QWidget &window, const QString &directory, const QStringList &wanted)
{
    auto run = std::make_shared<Run>();
    run->directory = directory;
    for (const Shot &shot : tour()) {
        if (wanted.isEmpty() || wanted.contains(QLatin1String(shot.name)))
            run->todo.push_back(&shot);
    }
    // The window is shown and laid out first.
    QTimer::singleShot(1000, &window, [w = &window, run] { runFrom(w, run, 0); });
}

} // namespace ScreenshotTour
