// orlavi-fenetre-etiquette: a Qt window holding one label, the yardstick for the start-up time of
// the main window (tools/startup-time.sh measures both, in turn); not installed.
//
// The clock stops when the window is mapped. The label's text is laid out before it is shown,
// as the main window's input fields lay out theirs when they are made: the fonts' loading
// (fontconfig's configuration and cache, the first face), which both windows do before their
// first paint, then falls before the map for both; the label's work up to its first paint stays
// the same.
#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("Orlavi"));
    label.resize(668, 524);
    label.sizeHint();
    label.show();
    return app.exec();
}
