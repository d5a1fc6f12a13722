#include "search/Probe.h"
#include "dictionary/Letters.h"
#include "app/MainWindow.h"
  #  include "board/Board.h"
// #include "study/Question.h" in a comment is not an include
#include "cli/Commands.h"
#include <QString>
#include "Probe.h"
