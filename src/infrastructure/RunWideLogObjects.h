// The run-wide objects of the app's lifecycle and log, made once at start-up before the first
// scene so that the log is kept from the first line: "LifeCycle" (LifeCycle) and "LogSaver"
// (LogSaver, VisibleLog, and ConsoleDebug when the setting onScreenLogs is on). Both are kept
// across scene loads; a scene that places its own copies gets them removed by the single-instance
// rule.
#pragma once

namespace engine {
class GameObject;
}

// Creates the two objects in the kept scene (or the active one) and keeps them; returns the
// "LogSaver" object.
engine::GameObject* CreateRunWideLogObjects();
