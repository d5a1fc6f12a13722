#include "dictionary/WordStore.h"
#include "search/AnagramSearch.h"
