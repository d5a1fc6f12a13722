#include "bench/Bench.h"
#include "dictionary/WordStore.h"
#include "study/QuizBuilder.h"

#include <QRandomGenerator>

// Building a quiz: the whole table read once, grouped by alphagramme, ranked by probability;
// benjamins and hooked anagrams then ask the rallonge and pivot searches for each question.
std::vector<BenchCase> studyCases(const StoreConfig &store)
{
    return {{QStringLiteral("questionnaire de 100 anagrammes de 7 lettres"),
             [store] {
                 QRandomGenerator random(1);
                 QuizBuilder(store).build({QuizKind::Anagrams, 7, 100, QuizOrder::Probability}, random);
             },
             [store] { scanInMemory(store, WordStore::tableQuery(7)); }},
            {QStringLiteral("questionnaire de 20 benjamins de 4 lettres"),
             [store] {
                 QRandomGenerator random(1);
                 QuizBuilder(store).build({QuizKind::Benjamins, 4, 20, QuizOrder::Probability}, random);
             },
             [store] { scanInMemory(store, WordStore::tableQuery(7)); }},
            {QStringLiteral("questionnaire de 20 raccords de 7 lettres"),
             [store] {
                 QRandomGenerator random(1);
                 QuizBuilder(store).build({QuizKind::HookedAnagrams, 7, 20, QuizOrder::Probability}, random);
             },
             [store] { scanInMemory(store, WordStore::tableQuery(8)); }}};
}
