// Orlavi: the main window over the dictionary that lies beside the program.
#include "app/Frmain.h"
#include "dictionary/StoreConfig.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion")); // buttons paint their own colours in this style
    QApplication::setApplicationName(QStringLiteral("Orlavi"));

    Frmain window(StoreConfig::inDirectory(QCoreApplication::applicationDirPath()));
    window.show();
    return app.exec();
}
