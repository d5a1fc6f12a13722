// orlavi-bench: medians of each search on the real dictionary, from open to close, with the
// floor (the same test over the table already in memory) and the ratio of the two.
//   orlavi-bench [--dico FILE] [ROUNDS [CASE]]   the medians (41 rounds by default), of the cases whose
//                                                name holds CASE, on the shipped dictionary or FILE
//   orlavi-bench [--dico FILE] --mots            every word of the store, one per line
#include "bench/Bench.h"
#include "dictionary/WordStore.h"
#include "dictionary/WordLengths.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTextStream>
#include <algorithm>

namespace {

double medianMs(const std::function<void()> &run, int rounds)
{
    std::vector<double> times;
    times.reserve(rounds);
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer timer;
        timer.start();
        run();
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments();
    StoreConfig store = StoreConfig::inDirectory(QCoreApplication::applicationDirPath());
    if (args.size() > 2 && args.at(1) == QLatin1String("--dico")) {
        store.path = args.at(2);
        args.remove(1, 2);
    }
    if (args.size() == 2 && args.at(1) == QLatin1String("--mots")) {
        // Every word of the store, one per line, tab2 to tab9 in store order: the list that
        // tools/peers.sh gives to the plain tools it measures against.
        QTextStream out(stdout);
        for (int length : WordLengths::all()) {
            for (const QByteArray &word : tableWords(store, length))
                out << word << '\n';
        }
        return 0;
    }
    const int rounds = args.size() > 1 ? std::max(3, args.at(1).toInt()) : 41;

    std::vector<BenchCase> cases;
    for (auto contribute : {anagramCases, structureCases, nPlusOneCases, pivotCases, extensionCases, letterDrawCases, wordCheckCases,
                            studyCases, keyDerivationCases, boardCases, duplicateCases}) {
        std::vector<BenchCase> more = contribute(store);
        cases.insert(cases.end(), more.begin(), more.end());
    }

    QTextStream out(stdout);
    out << QStringLiteral("%1 %2 %3 %4\n").arg("cas", -44).arg("médiane ms", 11).arg("plancher ms", 12).arg("rapport", 8);
    const QString only = args.size() > 2 ? args.at(2) : QString(); // keeps the cases whose name holds it
    for (const BenchCase &c : cases) {
        if (!only.isEmpty() && !c.name.contains(only))
            continue;
        c.search(); // warm-up: the key derivation and the file cache are paid once
        if (c.floor)
            c.floor();
        const double search = medianMs(c.search, rounds);
        if (c.floor) {
            const double floor = medianMs(c.floor, rounds);
            out << QStringLiteral("%1 %2 %3 %4\n").arg(c.name, -44).arg(search, 11, 'f', 4).arg(floor, 12, 'f', 3)
                       .arg(floor > 0 ? search / floor : 0.0, 8, 'f', 1);
        } else {
            out << QStringLiteral("%1 %2\n").arg(c.name, -44).arg(search, 11, 'f', 4);
        }
        out.flush();
    }
    if (only.isEmpty()) {
        WordStore opened(store);
        opened.open();
        QFile status(QStringLiteral("/proc/self/status"));
        QString peak;
        if (status.open(QIODevice::ReadOnly)) {
            for (const QByteArray &line : status.readAll().split('\n')) {
                if (line.startsWith("VmHWM:"))
                    peak = QString::fromLatin1(line.mid(6).trimmed());
            }
        }
        out << QStringLiteral("mots en mémoire et leurs index : %1 Mo ; mémoire maximale du processus : %2\n")
                   .arg(double(opened.memoryUsed()) / (1024 * 1024), 0, 'f', 1)
                   .arg(peak);
    }
    return 0;
}
