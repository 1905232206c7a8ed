/*
 * Plays a parsed script against a live App, one command at a time. Run hands each command to Do,
 * which returns an empty string on success or the text of the problem, and Run puts the file name
 * and line in front of it. Pointer and key commands queue input and then run frames so that the
 * game can react to it. Frames is the one place that steps the driver, and it records the game's
 * end in `ended`; after that no frame runs and Run skips the commands that are left.
 */
#include "app/ScriptRunner.h"

#include <cmath>

#include "app/StateDump.h"
#include "engine/App.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Selectable.h"
#include "engine/TextInput.h"

namespace app {

namespace {

// Indexed by a swipe's direction number, so the order is fixed. Screen y grows downwards, hence
// top is -1.
const engine::Vec2 kDirections[] = {{-1, 0}, {0, -1}, {1, 0}, {0, 1}};  // left, top, right, bottom on screen

// A node counts as within itself, because the walk up the parents starts at the node. A null node
// gives false.
bool IsWithin(const engine::Node* node, const engine::Node* ancestor) {
    for (; node; node = node->Parent()) {
        if (node == ancestor) return true;
    }
    return false;
}

// Rounds to whole pixels for messages: (12.6, 3.2) becomes "(13, 3)".
std::string Describe(engine::Vec2 p) {
    std::string text(1, '(');  // built up piecewise: g++ 12 warns falsely on "(" + std::to_string(...)
    text += std::to_string(std::lround(p.x));
    text += ", ";
    text += std::to_string(std::lround(p.y));
    text += ')';
    return text;
}

}  // namespace

ScriptRunner::ScriptRunner(engine::App& a, backends::FrameDriver& d, engine::KeyValueStore& s, engine::SimClock* c)
    : app(a), driver(d), store(s), clock(c) {}

// Stops at the first step that reports the end. Once `ended` is set a further call runs nothing
// and returns false, so callers can use the result to break off a gesture.
bool ScriptRunner::Frames(int n) {
    for (int i = 0; i < n && !ended; ++i) ended = !driver.Step(app);
    return !ended;
}

bool ScriptRunner::Run(const Script& script, const std::string& fileName, std::string& error) {
    if (app.FrameCount() == 0) Frames(1);
    for (const ScriptCommand& c : script.commands) {
        // Tested before each command, so a game that ends during the last command finishes the
        // script without this log line.
        if (ended) {
            engine::Log::Info(fileName + ":" + std::to_string(c.line) + ": the game ended; the rest of the script is skipped");
            return true;
        }
        // The first problem stops the script; what earlier commands did to the game and the store
        // stays done.
        if (std::string problem = Do(c); !problem.empty()) {
            error = fileName + ":" + std::to_string(c.line) + ": " + problem;
            return false;
        }
    }
    return true;
}

std::string ScriptRunner::Do(const ScriptCommand& c) {
    // Filled by the screenshot and dump commands; the other cases return their own text.
    std::string error;
    switch (c.op) {
        case ScriptOp::Frames: Frames(c.count); return "";
        case ScriptOp::Wait: Frames(c.count); return "";
        case ScriptOp::Tap: return Tap(c);
        case ScriptOp::Swipe: return Swipe(c);
        case ScriptOp::Drag: return Drag(c);
        case ScriptOp::Click: return Click(c);
        case ScriptOp::Back:
            app.GetInput().PressKey(engine::Key::Back);
            Frames(1);
            return "";
        case ScriptOp::Key:
            app.GetInput().PressKey(static_cast<engine::Key>(c.count));
            Frames(1);
            return "";
        case ScriptOp::Type: return Type(c);
        case ScriptOp::SetInt: store.SetInt(c.key, c.count); store.Flush(); return "";
        case ScriptOp::SetStr: store.SetString(c.key, c.text); store.Flush(); return "";
        case ScriptOp::Clock: return Clock(c);
        case ScriptOp::Screenshot: return driver.Screenshot(app, c.text, error) ? "" : error;
        case ScriptOp::Dump: store.Commit(); return WriteStateDump(c.text, app, store, error) ? "" : error;
    }
    return "unknown command";
}

// Fills `cell` and returns an empty string, or returns the problem and leaves `cell` as it was.
std::string ScriptRunner::Locate(const ScriptCommand& c, engine::CellPoint& cell) {
    // Every board has a cell (0, 0), so a screen that has none has no board at all.
    if (!app.Hooks().LocateCell(0, 0)) return "no board on this screen";
    auto found = app.Hooks().LocateCell(c.row, c.column);
    if (!found) return "no cell (" + std::to_string(c.row) + ", " + std::to_string(c.column) + ") on this board";
    cell = *found;
    return "";
}

std::string ScriptRunner::Tap(const ScriptCommand& c) {
    engine::CellPoint cell;
    if (std::string problem = Locate(c, cell); !problem.empty()) return problem;
    app.GetInput().PressPointer(cell.screen);
    // If the game ends while the pointer is held, the release is dropped and the command still
    // counts as done; Run then skips the rest.
    if (!Frames(2)) return "";
    app.GetInput().ReleasePointer(cell.screen);
    Frames(1);
    return "";
}

std::string ScriptRunner::Swipe(const ScriptCommand& c) {
    engine::CellPoint cell;
    if (std::string problem = Locate(c, cell); !problem.empty()) return problem;
    // For example, direction 1 (top) from a cell centre (300, 500) with cells 80 pixels wide goes
    // to (300, 460) and then (300, 420).
    return Gesture(cell.screen, cell.screen + kDirections[c.direction] * cell.cellPixels, 2);
}

std::string ScriptRunner::Drag(const ScriptCommand& c) {
    engine::CanvasFit fit = app.Fit();
    // The script gives layout units while the input takes screen pixels, so both ends go through
    // the current canvas fit.
    engine::Vec2 from = fit.LayoutToScreen({static_cast<float>(c.x1), static_cast<float>(c.y1)});
    engine::Vec2 to = fit.LayoutToScreen({static_cast<float>(c.x2), static_cast<float>(c.y2)});
    return Gesture(from, to, 8);
}

// Press at from, `moves` frames moving evenly to `to`, release there.
std::string ScriptRunner::Gesture(engine::Vec2 from, engine::Vec2 to, int moves) {
    engine::Input& input = app.GetInput();
    input.PressPointer(from);
    if (!Frames(1)) return "";
    for (int i = 1; i <= moves; ++i) {
        // The cast keeps the division out of whole numbers: with 8 moves the first step is 1/8 =
        // 0.125 of the way, where integers would give 0. The last step has factor 1 and reaches
        // `to`.
        input.MovePointer(from + (to - from) * (static_cast<float>(i) / moves));
        if (!Frames(1)) return "";
    }
    input.ReleasePointer(to);
    Frames(1);
    return "";
}

std::string ScriptRunner::PressAt(engine::Vec2 screen) {
    app.GetInput().PressPointer(screen);
    if (!Frames(1)) return "";
    app.GetInput().ReleasePointer(screen);
    Frames(1);
    return "";
}

std::string ScriptRunner::Click(const ScriptCommand& c) {
    engine::Node* node = app.FindNode(c.text, false);
    if (!node) return "click: no shown node named '" + c.text + "'";
    auto* rect = dynamic_cast<engine::RectNode*>(node);
    // A node without a rectangle lives in the world, so its position goes through the camera. No
    // check for covering widgets is made on this path.
    if (!rect) return PressAt(app.MainCamera().WorldToScreen(node->Position()));
    engine::Vec2 centre = rect->ScreenRect().Center();
    engine::RectNode* hit = app.CanvasHitTest(centre);
    // The hit may be a child, such as a caption on a button, and still counts as the named node.
    if (hit && IsWithin(hit, node)) return PressAt(centre);
    if (hit) return "click: '" + c.text + "' is covered by '" + hit->Name() + "' at " + Describe(centre);
    // No canvas rectangle was hit at the centre. A Selectable is clicked directly from here on;
    // another kind of rectangle still gets an ordinary press.
    auto* widget = dynamic_cast<engine::Selectable*>(node);
    if (!widget) return PressAt(centre);
    // The direct click bypasses the pointer input, so a disabled widget has to be reported here or
    // the script would pass over it.
    if (!widget->IsClickable()) return "click: '" + c.text + "' is not interactable";
    widget->Click();
    Frames(1);
    return "";
}

std::string ScriptRunner::Type(const ScriptCommand& c) {
    if (!app.FocusedInput()) return "type: no text input has the focus (click one first)";
    app.GetInput().AddText(c.text);
    Frames(1);
    return "";
}

std::string ScriptRunner::Clock(const ScriptCommand& c) {
    if (!clock) return "clock: this run follows the real clock";
    // Runs no frame itself; the game gets to act on the new time in the frames of later commands.
    clock->Advance(c.seconds);
    return "";
}

}  // namespace app
