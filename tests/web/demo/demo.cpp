// A page of what the browser's renderer draws: shapes, sprites (tinted, turned, flipped, cut),
// text, nested clips and triangles, and then how long 1,000 of each take. Built by build.sh
// into a folder with the game's page; the timings go to the page's title and to paw.console.
#include <emscripten.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Content.h"
#include "platform/web/WebAudioDevice.h"
#include "platform/web/WebClipboard.h"
#include "platform/web/WebRenderer.h"

extern "C" void paw_persist();

using namespace paw;

namespace {

WebRenderer renderer;
int frame = 0;
constexpr int kBenchFrames = 10;
constexpr int kBenchStart = 5;
constexpr int kCount = 1000;

struct Timing {
    double recorded = 0;  // the calls themselves
    double flushed = 0;   // until the canvas has drawn them
};
Timing shapes, sprites, upright, texts, triangles;
std::string results;

double Flush() {
    // Reading a pixel makes the canvas finish every command it has queued.
    return EM_ASM_DOUBLE({
        Module['canvas'].getContext('2d').getImageData(0, 0, 1, 1);
        return performance.now();
    });
}

void Text(const std::string& s, float x, float y, float size, TextAlign align, Color c, bool bold = false) {
    TextDraw t;
    t.text = s;
    t.position = {x, y};
    t.pixelSize = size;
    t.align = align;
    t.color = c;
    t.bold = bold;
    renderer.Draw(t);
}

void Shape(ShapeKind kind, Vec2 at, Vec2 size, Color c, float angle = 0, float radius = 0, Vec2 pivot = {0.5f, 0.5f}) {
    ShapeDraw s;
    s.kind = kind;
    s.position = at;
    s.size = size;
    s.color = c;
    s.angle = angle;
    s.cornerRadius = radius;
    s.pivot = pivot;
    renderer.Draw(s);
}

void Sprite(const std::string& name, Vec2 at, Vec2 size, Color c = Color::White(), float angle = 0, bool flipX = false,
            Rect source = {0, 0, 1, 1}) {
    SpriteDraw d;
    d.sprite = name;
    d.position = at;
    d.size = size;
    d.color = c;
    d.angle = angle;
    d.flipX = flipX;
    d.source = source;
    renderer.Draw(d);
}

void Scene() {
    const Vec2 screen = renderer.ScreenSize();
    const float w = screen.x;
    Text("WebRenderer", w / 2, 30, 28, TextAlign::Center, Color::White(), true);

    // Shapes: the rotated pair share a pivot, so the turned one swings about the other's centre.
    Shape(ShapeKind::Rect, {70, 100}, {80, 50}, Color::Hex(0x3d8bd4));
    Shape(ShapeKind::Rect, {70, 100}, {80, 50}, Color::Hex(0xe0a030, 0.6f), 30);
    Shape(ShapeKind::Ellipse, {190, 100}, {100, 60}, Color::Hex(0x62c462));
    Shape(ShapeKind::RoundedRect, {320, 100}, {120, 60}, Color::Hex(0xd45d79), 0, 16);
    Shape(ShapeKind::RoundedRect, {460, 100}, {100, 60}, Color::Hex(0xffffff, 0.5f), -15, 30, {0, 0});

    // Sprites: as it is, tinted, turned and mirrored, its left half, by content path, missing.
    Sprite("icons/Gold", {50, 200}, {64, 64});
    Sprite("icons/Gold", {130, 200}, {64, 64}, Color::Hex(0xff4040));
    Sprite("icons/Gold", {210, 200}, {64, 64}, Color::Hex(0xffffff, 0.4f));
    Sprite("icons/Gold", {290, 200}, {64, 64}, Color::White(), 30, true);
    Sprite("icons/Gold", {370, 200}, {32, 64}, Color::White(), 0, false, {0, 0, 0.5f, 1});
    Sprite("pictures/Gold.png", {450, 200}, {48, 48});
    Sprite("icons/NoSuchSprite", {510, 200}, {40, 40});

    // Text on its measured box: centred vertically on its point, aligned to it sideways.
    const float y = 300;
    const std::string lines = "Two lines\nof text";
    Vec2 m = renderer.MeasureText(lines, 22);
    Shape(ShapeKind::Rect, {w / 2, y}, m, Color::Hex(0x404060));
    Text(lines, w / 2, y, 22, TextAlign::Center, Color::Hex(0xfff0c0));
    Shape(ShapeKind::Rect, {20, 370}, {2, 30}, Color::Hex(0xff0000));
    Text("left", 20, 370, 20, TextAlign::Left, Color::White());
    Shape(ShapeKind::Rect, {w - 20, 370}, {2, 30}, Color::Hex(0xff0000));
    Text("right, bold", w - 20, 370, 20, TextAlign::Right, Color::White(), true);
    Text("Ünïcødé ✓ 1234", w / 2, 410, 18, TextAlign::Center, Color::Hex(0x9fe0ff));

    // Nested clips: the second lies half outside the first, so only their overlap shows.
    renderer.PushClip({40, 450, 300, 120});
    Shape(ShapeKind::Ellipse, {190, 510}, {400, 400}, Color::Hex(0x2e6b4f));
    renderer.PushClip({240, 480, 200, 60});
    Shape(ShapeKind::Rect, {300, 510}, {400, 400}, Color::Hex(0xf0d040));
    renderer.PopClip();
    Text("clipped text runs past the edge of its box", 40, 560, 18, TextAlign::Left, Color::White());
    renderer.PopClip();

    // Triangles: a quad of four colours (each triangle takes its corners' mean) and a skewed
    // textured quad.
    GeometryDraw plain;
    plain.vertices = {{{360, 450}, {}, Color::Hex(0xff0000)},
                      {{500, 450}, {}, Color::Hex(0xff0000)},
                      {{500, 570}, {}, Color::Hex(0x0000ff)},
                      {{360, 570}, {}, Color::Hex(0x0000ff)}};
    plain.indices = {0, 1, 2, 0, 2, 3};
    renderer.DrawGeometry(plain);
    GeometryDraw textured;
    textured.sprite = "icons/Gold";
    textured.vertices = {{{80, 620}, {0, 0}, Color::White()},
                         {{220, 600}, {1, 0}, Color::White()},
                         {{240, 740}, {1, 1}, Color::White()},
                         {{60, 720}, {0, 1}, Color::White()}};
    textured.indices = {0, 1, 2, 0, 2, 3};
    renderer.DrawGeometry(textured);
    // A fan over the picture at half alpha, as a radial fill draws: one map for every triangle,
    // so no seam may show between them.
    GeometryDraw fan;
    fan.sprite = "icons/Gold";
    const Vec2 centre{380, 670};
    const Color half = Color::Hex(0xffffff, 0.5f);
    fan.vertices = {{centre, {0.5f, 0.5f}, half}, {{380, 610}, {0.5f, 0}, half}, {{440, 610}, {1, 0}, half},
                    {{440, 730}, {1, 1}, half},   {{320, 730}, {0, 1}, half},    {{320, 670}, {0, 0.5f}, half}};
    fan.indices = {0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 5};
    renderer.DrawGeometry(fan);

    if (!results.empty()) Text(results, w / 2, 850, 16, TextAlign::Center, Color::Hex(0xc0ffc0));
}

void Bench() {
    const Vec2 screen = renderer.ScreenSize();
    auto at = [&](int i, float salt) {
        return Vec2{static_cast<float>((i * 37 + static_cast<int>(salt)) % static_cast<int>(screen.x)),
                    static_cast<float>((i * 91 + static_cast<int>(salt * 3)) % static_cast<int>(screen.y))};
    };
    auto time = [&](Timing& into, auto draw) {
        const double start = Flush();
        for (int i = 0; i < kCount; ++i) draw(i);
        const double recorded = emscripten_get_now();
        const double flushed = Flush();
        into.recorded += (recorded - start) / kBenchFrames;
        into.flushed += (flushed - start) / kBenchFrames;
    };
    time(shapes, [&](int i) {
        Shape(static_cast<ShapeKind>(i % 3), at(i, 1), {40, 30}, Color::Hex(0x305080 + i * 13, 0.8f),
              static_cast<float>(i % 90), 8);
    });
    time(sprites, [&](int i) {
        Sprite("icons/Gold", at(i, 2), {48, 48}, i % 4 == 0 ? Color::Hex(0xffc0c0) : Color::White(),
               static_cast<float>(i % 360));
    });
    time(upright, [&](int i) { Sprite("icons/Gold", at(i, 5), {48, 48}); });
    time(texts, [&](int i) { Text("Gold 1,234", at(i, 3).x, at(i, 3).y, 18, TextAlign::Center, Color::White()); });
    time(triangles, [&](int i) {
        Vec2 p = at(i, 4);
        GeometryDraw g;
        g.vertices = {{p, {}, Color::Hex(0x80ff80)},
                      {{p.x + 30, p.y}, {}, Color::Hex(0x80ff80)},
                      {{p.x, p.y + 30}, {}, Color::Hex(0x80ff80)}};
        renderer.DrawGeometry(g);
    });
}

std::string Ms(const Timing& t) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.1f/%.1f", t.recorded, t.flushed);
    return buffer;
}

void Frame() {
    ++frame;
    renderer.Begin(Color::Hex(0x1d1a24));
    if (frame > kBenchStart && frame <= kBenchStart + kBenchFrames) {
        Bench();
        if (frame == kBenchStart + kBenchFrames) {
            results = "ms per 1,000 (calls/drawn): shapes " + Ms(shapes) + ", sprites " + Ms(sprites) +
                      "\nupright sprites " + Ms(upright) + ", texts " + Ms(texts) + ", triangles " + Ms(triangles);
            std::printf("%s\n", results.c_str());
            std::string title = "done " + results;
            for (char& c : title)
                if (c == '\n') c = ' ';
            EM_ASM({ document.title = UTF8ToString($0); }, title.c_str());
        }
        return;
    }
    Scene();
}

/// What a request line asks for: the string after `"key":"`, or empty.
std::string Field(const std::string& request, const std::string& key) {
    const std::string tag = "\"" + key + "\":\"";
    const size_t at = request.find(tag);
    if (at == std::string::npos) return {};
    const size_t from = at + tag.size();
    return request.substr(from, request.find('"', from) - from);
}

std::string Quoted(const std::string& s) { return "\"" + s + "\""; }

// The text sizes the desktop's font library gives these strings, to compare with the browser's.
std::string Measures() {
    std::string out = "[";
    for (float size : {12.0f, 18.0f, 22.0f, 40.0f})
        for (const char* text : {"Gold 1,234", "Two lines\nof text", "Ünïcødé ✓"})
            for (bool bold : {false, true}) {
                Vec2 m = renderer.MeasureText(text, size, bold);
                if (out.size() > 1) out += ",";
                out += "[" + std::to_string(static_cast<int>(size)) + "," + (bold ? "1" : "0") + "," +
                       std::to_string(static_cast<int>(m.x)) + "," + std::to_string(static_cast<int>(m.y)) + "]";
            }
    return out + "]";
}

AudioDevice::Voice voice = 0;

std::string Sound(const std::string& action) {
    AudioDevice& device = AudioDevice::Current();
    if (action == "play") {
        AudioClipPtr clip = device.Load("Sounds/Beep");
        if (!clip) return "\"no clip\"";
        voice = device.Play(clip, 0.5f, false);
        return "{\"voice\":" + std::to_string(voice) + ",\"length\":" + std::to_string(clip->length) + "}";
    }
    if (action == "loop") voice = device.Play(device.Load("Sounds/Beep"), 0.5f, true);
    if (action == "pause") device.SetPaused(voice, true);
    if (action == "resume") device.SetPaused(voice, false);
    if (action == "stop") device.Stop(voice);
    if (action == "pauseAll") device.PauseAll(true);
    if (action == "resumeAll") device.PauseAll(false);
    return std::string("{\"voice\":") + std::to_string(voice) +
           ",\"playing\":" + (device.IsPlaying(voice) ? "true" : "false") + "}";
}

// A file in the saved data folder, written and then stored in the browser (from a worker
// thread when the demo is built with threads, as the game's saves are).
std::string Save(const std::string& value) {
    {
        std::ofstream file("/data/demo.txt", std::ios::trunc);
        file << value;
    }
#ifdef __EMSCRIPTEN_PTHREADS__
    std::thread([] { paw_persist(); }).join();
#else
    paw_persist();
#endif
    return Quoted(value);
}

std::string Load() {
    std::ifstream file("/data/demo.txt");
    if (!file) return "null";
    std::string value;
    std::getline(file, value);
    return Quoted(value);
}

}  // namespace

extern "C" {
EMSCRIPTEN_KEEPALIVE void paw_pointer(int phase, float x, float y, int id) {
    std::printf("pointer %d at %.0f,%.0f (%d)\n", phase, x, y, id);
}
EMSCRIPTEN_KEEPALIVE void paw_wheel(float x, float y, float amount) {
    std::printf("wheel %.2f at %.0f,%.0f\n", amount, x, y);
}
EMSCRIPTEN_KEEPALIVE void paw_pause(int paused) { std::printf("paused %d\n", paused); }
/// Answers the demo's requests: the screen and frames, the clipboard, text sizes, sound, saves.
EMSCRIPTEN_KEEPALIVE char* paw_console(const char* line) {
    const std::string request(line);
    const std::string cmd = Field(request, "cmd");
    const Vec2 screen = renderer.ScreenSize();
    std::string answer = "{\"ok\":true,\"cmd\":" + Quoted(cmd);
    if (cmd == "state") {
        answer += ",\"screen\":[" + std::to_string(static_cast<int>(screen.x)) + "," +
                  std::to_string(static_cast<int>(screen.y)) + "],\"frames\":" + std::to_string(frame);
    } else if (cmd == "copy") {
        WebClipboard clipboard;
        clipboard.SetText(Field(request, "text"));
        auto text = clipboard.Text();
        answer += ",\"clipboard\":" + (text ? Quoted(*text) : "null");
    } else if (cmd == "measure") {
        answer += ",\"sizes\":" + Measures();
    } else if (cmd == "sound") {
        answer += ",\"sound\":" + Sound(Field(request, "action"));
    } else if (cmd == "save") {
        answer += ",\"saved\":" + Save(Field(request, "value"));
    } else if (cmd == "load") {
        answer += ",\"saved\":" + Load();
    }
    answer += "}";
    char* out = static_cast<char*>(std::malloc(answer.size() + 1));
    std::memcpy(out, answer.c_str(), answer.size() + 1);
    return out;
}
}

int main() {
    Content::SetRoot("/content");
    Content::SetGeneratedRoot("/generated");
    AudioDevice::Install(std::make_shared<WebAudioDevice>());
    emscripten_set_main_loop(Frame, 0, false);
    return 0;
}
