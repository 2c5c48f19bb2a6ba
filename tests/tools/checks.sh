# What the scripted checks of this folder share. Sourced; `verdict` is each script's last line.
failures=0

complain() {
    echo "FAILED: $*"
    failures=$((failures + 1))
}

verdict() {
    exit $((failures > 0))
}
