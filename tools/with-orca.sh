#!/usr/bin/env bash
# Runs a command with the Orca screen reader listening: under Xvfb with
# openbox, in a D-Bus session with the AT-SPI bus, and with a speech
# dispatcher that speaks into a null sound device:
#   bash tools/with-orca.sh COMMAND [ARG...]
# The command finds Orca's debug file, whose "SPEECH OUTPUT" lines are what
# Orca said, in $ORCA_LOG, and a private folder in $WORK. Programs it starts
# should set QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/bootstrap.sh orca speech-dispatcher speech-dispatcher-espeak-ng

# A home of its own: speech goes to a null sound device, and Orca starts from
# its defaults.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/home/.config/speech-dispatcher" "$work/runtime"
chmod 700 "$work/runtime"
printf 'pcm.!default { type null }\nctl.!default { type null }\n' >"$work/home/.asoundrc"
sed 's/^#\? *AudioOutputMethod .*/AudioOutputMethod "alsa"/' /etc/speech-dispatcher/speechd.conf \
  >"$work/home/.config/speech-dispatcher/speechd.conf"

export HOME=$work/home XDG_RUNTIME_DIR=$work/runtime WORK=$work ORCA_LOG=$work/orca.log
xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" dbus-run-session -- bash -c '
  openbox >/dev/null 2>&1 &
  /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
  sleep 1
  orca --replace --debug-file="$ORCA_LOG" >"$WORK/orca.out" 2>&1 &
  orca=$!
  for _ in $(seq 50); do grep -qs "SPEECH OUTPUT" "$ORCA_LOG" && break; sleep 0.2; done
  status=0
  "$@" || status=$?
  kill $orca 2>/dev/null || true
  exit $status
' _ "$@"
