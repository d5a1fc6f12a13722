#include "dictionary/Letters.h"
#include "search/AnagramSearch.h"
