// The version the game reports in its logs and --help.
namespace velspan {
const char* BuildVersion() { return "0.1"; }
}
