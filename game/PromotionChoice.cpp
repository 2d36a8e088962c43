#include "game/PromotionChoice.h"

int PromotionChoice = 0;
