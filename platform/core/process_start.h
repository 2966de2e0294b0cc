#pragma once
// The one way this program starts outside programs (the refinement engine,
// the plotter, the Java runtime of the structure viewer): with an argument
// list, never through a shell, so names with blanks or quotes arrive whole.
//
// A program file that begins with the two bytes "MZ" is a Windows program; it
// runs through `wine` when wine is found in PATH. Any other file runs itself
// and must be executable. A program given without a folder is looked up in
// PATH. Every refusal is a message that names the program as it was given.
// Wine's own diagnostics are switched off (WINEDEBUG=-all) unless the user
// has set WINEDEBUG: they would otherwise mix into the program's messages.
#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace platform {

// What the system is asked to start for a program file and its arguments.
struct ProgramLaunch {
  QString program;       // the file that is started (the program itself, or wine)
  QStringList arguments; // its arguments (for wine: the program file first)
  QString problem;       // why it cannot be started; empty when it can
  // The environment to start it with; empty: this program's own.
  QProcessEnvironment environment;
};

// Decides how `programFile` is run; looks at the file but starts nothing.
ProgramLaunch planLaunch(const QString& programFile, const QStringList& arguments);

// Starts a program without waiting for it, in `workingFolder`. Returns an
// empty text when it started, otherwise the message naming the program.
QString startDetached(const QString& programFile, const QStringList& arguments,
                      const QString& workingFolder);

// A program the caller waits for on its own thread while the event loop goes
// on (windows stay painted and take input): wait() runs a local event loop
// until the program ends or stop() is called. With a sink, standard output
// and standard error are handed to it together, piece by piece as they
// arrive, in the order the program wrote them (one pipe, as a console shows
// them); without a sink both go to this program's own.
class WaitedProgram {
public:
  enum class End {
    Finished, // ended by itself; exitCode() holds its exit code
    Crashed,  // ended by a signal it did not ask for
    Stopped,  // ended by stop(), or by the application quitting meanwhile
  };
  using OutputSink = std::function<void(const QByteArray& bytes)>;

  WaitedProgram();
  ~WaitedProgram(); // a program still running is killed
  WaitedProgram(const WaitedProgram&) = delete;
  WaitedProgram& operator=(const WaitedProgram&) = delete;

  // Starts the program; an empty text when it started, otherwise the message.
  QString start(const QString& programFile, const QStringList& arguments,
                const QString& workingFolder, OutputSink sink = {});
  // Waits for the end of a started program; every output piece has reached
  // the sink when it returns.
  End wait();
  // Ends the running program at once; wait() then returns Stopped.
  void stop();
  bool running() const;
  int exitCode() const;

private:
  struct State;
  std::unique_ptr<State> d_;
};

} // namespace platform
