// The library has no code when no assets are present.
