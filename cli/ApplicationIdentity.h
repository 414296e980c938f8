#pragma once

// The names QSettings files its values under, and the version --version prints. Called before
// the application object is created, in every mode.
void SetApplicationIdentity();
