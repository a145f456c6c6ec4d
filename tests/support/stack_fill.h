// A known stack for the call that follows, so that a buffer it uses before
// setting it holds the same bytes on every run.
#ifndef VOZORA_TESTS_SUPPORT_STACK_FILL_H
#define VOZORA_TESTS_SUPPORT_STACK_FILL_H

namespace vozora_test {

// Sets the stack below the caller to zeros, some pages deep: a buffer of a
// call made next from the same caller that is read unset holds an empty
// text, which that call then acts on where the test can see it.
void ZeroStackBelow();

}  // namespace vozora_test

#endif  // VOZORA_TESTS_SUPPORT_STACK_FILL_H
