// Linked into the desktop programs of a sanitized build, so that the leak check speaks only of the game.

/// Mesa keeps memory in its globals, which would read as leaked once SDL has unloaded it.
extern "C" int dlclose(void* /*library*/)
{
    return 0;
}

/// SDL starts D-Bus and never shuts it down.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libdbus-1.so\n";
}

extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0";
}
