// The five pictures, as PNG files that the build puts into the program.
#pragma once

#include "forms/picture.h"

namespace assets {

forms::Picture rabbit();
forms::Picture dog();
forms::Picture tiger();
forms::Picture cow();
forms::Picture elephant();

}  // namespace assets
