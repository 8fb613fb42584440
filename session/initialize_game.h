#pragma once
// The load-once start-up step that every scene controller runs when its scene starts: the first
// one in the process installs a default progress record, loads the save file into it and marks
// the session initialised (settling a win bonus the last run left owed, session/win_bonus.h);
// later calls do nothing.
void InitializeGame();
