#pragma once
// How a process of this program ends. Qt 6.4's PulseAudio engine closes its
// connection to the sound server in the library's static destructors without
// taking its own lock, while the engine's thread may still be handling the
// server's last messages (a stream just closed, a device that went idle).
// Under load that thread runs late and the two meet: the process aborts
// inside the sound library as it ends. So a process that started the sound
// system ends, once main has released everything of its own (windows, the
// audio output with its streams and feeding thread, the application
// object), without running library teardown; the engine's thread ends with
// the process.

// Called by the audio output when it starts the sound system.
void NoteSoundSystemStarted();

// Ends the process with `exitCode`. Without the sound system started it just
// returns `exitCode` for main to return (the usual end); otherwise it flushes
// the standard streams and ends the process here. Call it from main, after
// everything main made has gone.
int EndProcess(int exitCode);
