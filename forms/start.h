// The start and the end of a program.
#pragma once

#include <cstdlib>
#include <exception>
#include <memory>

#include "forms/host.h"
#include "forms/report.h"

namespace forms {

// Runs `StartUpForm` until it ends, and gives the program's exit status. A run-time error that no
// handler traps ends it too.
template <typename StartUpForm>
int run(Host& host) {
  try {
    StartUpForm form(host);
    form.show();
    while (!form.ended()) form.turn();
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    report(error.what());
    host.show_error(program_name, error.what());
    return EXIT_FAILURE;
  }
}

// The same, on the host that the build links in.
template <typename StartUpForm>
int start() {
  try {
    return run<StartUpForm>(*make_host());
  } catch (const std::exception& error) {
    report(error.what());  // without a host there is nowhere to show a box
    return EXIT_FAILURE;
  }
}

}  // namespace forms
