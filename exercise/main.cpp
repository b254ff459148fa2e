/*
 * Hands the exercise's form to `forms::start`, whose result becomes the exit code.
 */
#include "exercise/form1.h"
#include "forms/start.h"

int main() { return forms::start<exercise::Form1>(); }
