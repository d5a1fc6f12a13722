// orlavi-fenetre-etiquette: a Qt window holding one label, the yardstick for the start-up time of
// the main window (tools/startup-time.sh measures both, in turn); not installed.
#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("Orlavi"));
    label.resize(668, 524);
    label.show();
    return app.exec();
}
