#!/usr/bin/env bash
# Plays a class through the installed package, as a school would: in a Debian 12 chroot (made
# with debootstrap, with apt sources), a pupil and a teacher who are not root.
#   sudo packaging/check-class.sh CHROOT PACKAGE.deb OUTDIR
# 1. The package is installed with apt; the pupil "asa" and the teacher "tove" are made, and the
#    teacher is added to the teachers' group as the README says.
# 2. The pupil starts the game, goes straight into room 1, climbs past it with her rope ladder,
#    and saves in room 2 as ASA with the code 4321.
# 3. The teacher starts the manager by its menu command, chooses the access code, sees the pupil
#    on the Statistic page, sets the school's name and town and a maximum time of 3 hours, and
#    saves.
# 4. The pupil's next game shows the school on its start screen; she fetches her position and the
#    map shows the time left of 3 hours.
# Screenshots (1920 x 1080, on an X server of the chroot's own) go to OUTDIR; the transcript is
# printed. The clicks are the places of the controls on that screen, with no window manager.
set -euo pipefail
root=$1 deb=$2 out=$3
mkdir -p "$out"
inside() { chroot "$root" "$@"; }
say() { printf '\n== %s\n' "$*"; }

say "installing $(basename "$deb") with apt"
mountpoint -q "$root/proc" || mount --bind /proc "$root/proc"
mountpoint -q "$root/dev" || mount --bind /dev "$root/dev"
cp "$deb" "$root/tmp/zorvath.deb"
inside apt-get update -qq
DEBIAN_FRONTEND=noninteractive inside apt-get install -y -qq /tmp/zorvath.deb xvfb xdotool imagemagick \
  > "$out/apt.log" 2>&1
inside dpkg-query -W zorvath
inside ls -ld /etc/zorvath /etc/zorvath/zorvath3.sys /var/lib/zorvath/class

say "a pupil and a teacher, neither of them root; the teacher joins the teachers' group"
for user in asa tove; do inside id "$user" > /dev/null 2>&1 || inside useradd -m -s /bin/bash "$user"; done
inside adduser tove zorvath-teachers
inside id asa
inside id tove

# The helpers the two users run: xdotool steps, then a screenshot.
cat > "$root/tmp/step.sh" <<'EOF'
#!/bin/bash
export DISPLAY=:77
name=$1; shift
for a in "$@"; do
  case "$a" in
    click:*) xy=${a#click:}; xdotool mousemove ${xy%,*} ${xy#*,} click 1; sleep 1 ;;
    key:*) xdotool key ${a#key:}; sleep 1 ;;
    type:*) t=${a#type:}; for ((i=0;i<${#t};i++)); do xdotool key --delay 0 "${t:i:1}"; sleep 0.15; done; sleep 0.5 ;;
    wait:*) sleep ${a#wait:} ;;
  esac
done
import -window root /tmp/shot-$name.png
EOF
cat > "$root/tmp/start.sh" <<'EOF'
#!/bin/bash
# start.sh PIDFILE COMMAND...: the command in the user's home, on the chroot's screen.
export DISPLAY=:77
cd ~
pidfile=$1; shift
"$@" > "/tmp/$(id -un)-$(basename "$1").log" 2>&1 &
echo $! > "$pidfile"
EOF
chmod 755 "$root/tmp/step.sh" "$root/tmp/start.sh"
as() { local user=$1; shift; inside su "$user" -c "$*"; }
shot() { cp "$root/tmp/shot-$1.png" "$out/$1.png"; echo "screenshot $out/$1.png"; }
stop() { inside sh -c "kill \$(cat $1) 2>/dev/null || true"; sleep 2; }

inside sh -c 'Xvfb :77 -screen 0 1920x1080x24 -nolisten tcp > /tmp/xvfb.log 2>&1 & echo $! > /tmp/xvfb.pid'
trap 'stop /tmp/asa-game.pid; stop /tmp/tove-manager.pid; stop /tmp/xvfb.pid' EXIT
sleep 2

say "the pupil plays into room 2 and saves"
as asa /tmp/start.sh /tmp/asa-game.pid zorvath
sleep 14
as asa /tmp/step.sh 1-start; shot 1-start
# Straight into room 1, past its rules card, then the rope ladder of a new game climbs past it.
as asa /tmp/step.sh 2-room1 click:1017,584 wait:3 key:space wait:2; shot 2-room1
as asa /tmp/step.sh 3-ladder key:F3 wait:3 click:959,326 wait:2 key:Up wait:5; shot 3-ladder
# After the climb the results screen ("you go on to the next room"), then the rules card of
# room 2; a key each.
as asa /tmp/step.sh 4-results wait:6; shot 4-results
as asa /tmp/step.sh 4-room2 key:space wait:4 key:space wait:3; shot 4-room2
as asa /tmp/step.sh 5-saved key:F8 wait:2 type:ASA key:Return type:4321 key:Return wait:2; shot 5-saved
as asa /tmp/step.sh 5-done key:space wait:1
stop /tmp/asa-game.pid
inside ls -l /home/asa/Documents/Zorvath/ /var/lib/zorvath/class/
echo "the pupil lists the class folder:"
as asa ls /var/lib/zorvath/class/ 2>&1 || true

say "the teacher opens the manager from its menu command, chooses the code, sees the pupil"
exec_line=$(sed -n 's/^Exec=//p' "$root/usr/share/applications/org.zorvath.ZorvathManager.desktop")
echo "menu command: $exec_line"
as tove /tmp/start.sh /tmp/tove-manager.pid "$exec_line"
sleep 6
as tove /tmp/step.sh 6-code; shot 6-code
as tove /tmp/step.sh 7-statistic click:1007,494 type:Sesam7 click:1007,526 type:Sesam7 \
  click:1085,558 wait:3 click:1009,231 wait:3; shot 7-statistic
as tove /tmp/step.sh 8-class click:525,25 wait:2; shot 8-class

say "the teacher sets the school and a maximum time of 3 hours, and saves"
as tove /tmp/step.sh 9-school click:112,25 wait:1 click:881,294 key:ctrl+a type:Norrskolan \
  click:881,330 key:ctrl+a type:Kiruna; shot 9-school
as tove /tmp/step.sh 10-saved click:818,231 wait:1 click:617,318 key:ctrl+a type:3 \
  click:959,779 wait:2; shot 10-saved
as tove /tmp/step.sh 11-closed click:1283,779 wait:2
stop /tmp/tove-manager.pid
inside ls -l /etc/zorvath/
inside zorvath-tool records show /etc/zorvath/zorvath3.sys | grep -E '"(schoolName|townName|maximumTime|mirrorPath)"'

say "the pupil's next game: the school on the start screen, the new time on the map"
as asa /tmp/start.sh /tmp/asa-game.pid zorvath
sleep 14
as asa /tmp/step.sh 12-start; shot 12-start
as asa /tmp/step.sh 13-fetched key:F9 wait:2 key:space wait:2 key:F9 wait:2 type:ASA key:Return \
  type:4321 key:Return wait:2; shot 13-fetched
# The first F4 in the fetched room goes unheard (seen with this version), the second opens the map.
as asa /tmp/step.sh 14-room key:space wait:4 key:space wait:6 key:F4 wait:3; shot 14-room
as asa /tmp/step.sh 14-map key:F4 wait:3; shot 14-map
stop /tmp/asa-game.pid
say "done"
