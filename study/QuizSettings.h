#pragma once

#include "study/QuizBuilder.h"

class ProgressDatabase;

// The choices of the last quiz started, kept in the progress file so that the next run of the
// program offers them again.
struct QuizSettings
{
    QuizOptions options;
    int seconds = 0;        // per question; 0 for no limit
    bool showCount = false; // "3 mots à trouver" with each question

    // What was kept; a value missing or out of its range is the default one.
    static QuizSettings load(const ProgressDatabase &db);
    void save(ProgressDatabase &db) const; // throws ProgressError
};
