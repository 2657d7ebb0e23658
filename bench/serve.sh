#!/usr/bin/env bash
# serve: the counter service under wrk, next to nginx serving the same SVG bytes as a static
# file, in one run on this machine. nginx-light is started on a private port with as many
# workers as `serve` has threads. Reports requests per second and p99 latency at 64
# connections for counting requests (GET /@NAME?theme=..., SQLite), for num= requests (no
# store), and for nginx; then the resident memory of `serve` with 20 designs of its own
# folder loaded (besides the built-in gallery).
# Usage: bench/serve.sh BUILD_DIR   (DURATION=10s, CONNECTIONS=64, THREADS=nproc)
set -euo pipefail

build=${1:-build}
duration=${DURATION:-10s}
connections=${CONNECTIONS:-64}
threads=${THREADS:-$(nproc)}
cli="$build/src/app/tallymint-cli"
[[ -x $cli ]] || { echo "serve: $cli is not built" >&2; exit 1; }
for tool in wrk nginx curl; do
  command -v "$tool" >/dev/null ||
    { echo "serve: $tool is missing (Debian packages wrk, nginx-light, curl)" >&2; exit 1; }
done

work=$(mktemp -d)
chmod 755 "$work"
serve_pid= nginx_pid=
cleanup() {
  [[ -z $serve_pid ]] || kill "$serve_pid" 2>/dev/null || true
  [[ -z $nginx_pid ]] || kill "$nginx_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
export HOME="$work" LANG=C.UTF-8

# 20 designs of its own: the gallery's designs saved under new names, in turn.
mkdir -p "$work/designs" "$work/www"
mapfile -t presets < <("$cli" gallery | cut -f1)
for i in $(seq 1 20); do
  "$cli" save --preset "${presets[$(((i - 1) % ${#presets[@]}))]}" \
    --output "$work/designs/design$i.TLM_Setting" >/dev/null
done

"$cli" serve --listen 127.0.0.1:0 --designs "$work/designs" --db "$work/counts.sqlite" \
  --threads "$threads" 2>"$work/serve.log" &
serve_pid=$!
for _ in $(seq 1 600); do
  port=$(grep -o 'listening on http://127.0.0.1:[0-9]*' "$work/serve.log" | grep -o '[0-9]*$' || true)
  [[ -n $port ]] && break
  sleep 0.05
done
[[ -n ${port:-} ]] || { echo "serve: did not start: $(cat "$work/serve.log")" >&2; exit 1; }
base="http://127.0.0.1:$port"
counting="$base/@bench?theme=design1"
fixed="$base/@bench?theme=design1&num=1234567"
curl -sf "$fixed" -o "$work/www/counter.svg"

nginx_port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
user_line=
[[ $(id -u) -ne 0 ]] || user_line="user nobody nogroup;"
cat >"$work/nginx.conf" <<CONF
$user_line
worker_processes $threads;
daemon off;
pid $work/nginx.pid;
error_log $work/nginx-error.log;
events { worker_connections 4096; }
http {
  access_log off;
  client_body_temp_path $work/body;
  proxy_temp_path $work/proxy;
  types { image/svg+xml svg; }
  server {
    listen 127.0.0.1:$nginx_port;
    root $work/www;
    location = /counter.svg { add_header Cache-Control "max-age=0, no-cache, no-store, must-revalidate"; }
  }
}
CONF
nginx -c "$work/nginx.conf" -p "$work" &
nginx_pid=$!
for _ in $(seq 1 100); do
  curl -sf "http://127.0.0.1:$nginx_port/counter.svg" -o /dev/null && break
  sleep 0.05
done

# "Requests/sec" and the 99% latency in milliseconds of one wrk run.
measure() {
  local out rps p99
  out=$(wrk -t2 -c"$connections" -d"$duration" --latency "$1")
  if grep -q "Non-2xx" <<<"$out"; then
    echo "serve: $1 answered errors: $out" >&2
    exit 1
  fi
  rps=$(awk '/Requests\/sec/ {print $2}' <<<"$out")
  p99=$(awk '$1 == "99%" {v=$2; if (v ~ /us$/) {sub(/us/, "", v); v/=1000} else if (v ~ /ms$/) {sub(/ms/, "", v)} else if (v ~ /s$/) {sub(/s/, "", v); v*=1000}; print v}' <<<"$out")
  echo "$rps $p99"
}

read -r nginx_rps nginx_p99 < <(measure "http://127.0.0.1:$nginx_port/counter.svg")
read -r count_rps count_p99 < <(measure "$counting")
read -r fixed_rps fixed_p99 < <(measure "$fixed")
rss=$(awk '/VmRSS/ {print $2}' "/proc/$serve_pid/status")
hwm=$(awk '/VmHWM/ {print $2}' "/proc/$serve_pid/status")
stored=$(curl -sf "$base/record/@bench")

echo "serve: $threads threads, $connections connections, $duration per run, $(wc -c <"$work/www/counter.svg") byte SVG"
printf 'nginx static file        %10.0f req/s   p99 %7.2f ms\n' "$nginx_rps" "$nginx_p99"
printf 'serve counting (SQLite)  %10.0f req/s   p99 %7.2f ms   %.2fx nginx\n' \
  "$count_rps" "$count_p99" "$(echo "$count_rps / $nginx_rps" | bc -l)"
printf 'serve num= (no store)    %10.0f req/s   p99 %7.2f ms   %.2fx nginx\n' \
  "$fixed_rps" "$fixed_p99" "$(echo "$fixed_rps / $nginx_rps" | bc -l)"
printf 'serve resident memory    %10.1f MB now, %.1f MB at most (20 designs + gallery)\n' \
  "$(echo "$rss / 1024" | bc -l)" "$(echo "$hwm / 1024" | bc -l)"
echo "stored count: $stored"
