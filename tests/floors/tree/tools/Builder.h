#include "dictionary/WordStore.h"
