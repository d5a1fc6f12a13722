#pragma once

class ManualClock;
class StudyWindow;

// Pictures of the study window for the documentation, taken by the program itself when
// ORLAVI_CAPTURE_DIR names a folder: a week of short quizzes is played first on a clock that
// moves a day at a time (so that the statistics have days to show), then the quiz, an answer,
// le mot le plus long, the card box and the statistics are each saved as
// <ORLAVI_CAPTURE_DIR>/entrainement-<name>.png, and the program ends.
namespace StudyScreenshotTour {

bool asked();
void start(StudyWindow &window, ManualClock &clock);

} // namespace StudyScreenshotTour
