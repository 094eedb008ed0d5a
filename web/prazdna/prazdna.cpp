// The floor of the page's start: an emscripten program that does nothing, on a page that
// shows one line once its runtime is ready (scripts/web.sh measure).
int main() { return 0; }
