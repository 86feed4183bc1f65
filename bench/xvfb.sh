# Shared by the benchmark scripts (sourced): a work folder and an Xvfb of their own on a display
# Xvfb picks itself, both gone at exit, with any program whose PID is left in $app. The scripts
# then run in the work folder, where no settings file makes every start the default one.
# ZORVAN_BENCH_SCREEN gives another screen size than 1024x768.
work=$(mktemp -d)
Xvfb -displayfd 3 -noreset -screen 0 "${ZORVAN_BENCH_SCREEN:-1024x768}x24" -dpi 96 -nolisten tcp 3>"$work/display" \
    >/dev/null 2>&1 &
xvfb=$!
app=""
trap 'kill $app $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
until grep -q '[0-9]' "$work/display"; do sleep 0.05; done
export DISPLAY=":$(head -n 1 "$work/display")"
unset QT_QPA_PLATFORM
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
