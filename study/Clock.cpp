/*
 * Reads the system time afresh each call, so successive values can go backwards if the computer's
 * clock is changed.
 */
#include "study/Clock.h"

QDateTime SystemClock::now() const
{
    return QDateTime::currentDateTime();
}
