#pragma once

#include "game/tutorials/business/BusinessTutorial.h"

namespace game {

// The businesses' tutorials after the first. Each is the shared step machine with the shape of its business.

/// New York's bank: six intro pages, the Don with a page after each tap, then the fifth level.
class TutorialBank : public BusinessTutorial {
public:
    TutorialBank();
};

/// Chicago's union hall: told as the bank, and it also brings back the first city's marks.
class TutorialCasino : public BusinessTutorial {
public:
    TutorialCasino();
};

/// New York's laundry: told as the bank, but it delivers, so the car comes first.
class TutorialGW : public BusinessTutorial {
public:
    TutorialGW();
};

/// New York's harbor: no intro pages, only the Don.
class TutorialHarbor : public BusinessTutorial {
public:
    TutorialHarbor();
};

/// Chicago's jazz club: intro pages, then arrows only, one page, and the fifth level.
class TutorialBar2 : public BusinessTutorial {
public:
    TutorialBar2();
};

/// Chicago's exchange: four intro pages, then as the jazz club.
class TutorialCasino2 : public BusinessTutorial {
public:
    TutorialCasino2();
};

/// Chicago's dry cleaner: as the jazz club.
class TutorialGW2 : public BusinessTutorial {
public:
    TutorialGW2();
};

} // namespace game
