// Host exports: filled in with the session.
