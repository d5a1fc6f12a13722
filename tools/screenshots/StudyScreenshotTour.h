#pragma once

#include <QString>

class ManualClock;
class StudyWindow;

// The pictures of the study window for the documentation: a week of short quizzes is played
// first on a clock that moves a day at a time (so that the statistics have days to show), then
// the quiz, an answer, le mot le plus long, the card box and the statistics are each saved as
// <directory>/entrainement-<name>.png, and the program ends.
namespace StudyScreenshotTour {

void start(StudyWindow &window, ManualClock &clock, const QString &directory);

} // namespace StudyScreenshotTour
