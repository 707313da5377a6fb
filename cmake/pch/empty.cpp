// The precompiled headers' own targets need a source file; this one is empty.
