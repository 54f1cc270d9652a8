// Tessavond prelude: the library of functions and classes that every script sees.
// It runs before each script, in the script's own context.
