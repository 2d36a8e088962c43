// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ChildProcess.h"

#include <QProcess>
#include <QStringList>

namespace ui {

struct ChildProcess::Impl {
    QProcess* process = nullptr;
    Events events;
    QByteArray pending;     // output after the last line end
    bool dropping = false;  // inside a line already too long
    int reporting = 0;      // calls into the events under way: the process must outlive them
    bool delivering = false;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);  // false once the owner is gone

    // Ends the child without any further event. Inside an event the process object is the one
    // reporting, so it goes once that call has returned.
    void Release() {
        if (!process) return;
        QProcess* gone = process;
        process = nullptr;
        pending.clear();
        dropping = false;
        gone->disconnect();
        gone->kill();
        // A killed child ends at once; it is reaped before its process object goes.
        gone->waitForFinished(1000);
        if (reporting > 0)
            gone->deleteLater();
        else
            delete gone;
    }

    // The complete lines read so far, taken from the buffer; an overlong one is dropped whole.
    std::vector<std::string> TakeLines() {
        std::vector<std::string> lines;
        qsizetype start = 0;
        for (qsizetype end; (end = pending.indexOf('\n', start)) >= 0; start = end + 1) {
            qsizetype length = end - start;
            if (length > 0 && pending[end - 1] == '\r') --length;
            if (!dropping && static_cast<std::size_t>(length) <= MaxLineBytes)
                lines.push_back(pending.mid(start, length).toStdString());
            dropping = false;
        }
        pending.remove(0, start);
        if (static_cast<std::size_t>(pending.size()) > MaxLineBytes) {
            pending.clear();
            dropping = true;
        }
        return lines;
    }

    // Hands the complete lines read so far to the events, in their order; false once the child
    // was released or replaced, or this object ended, by one of them. An event that runs an
    // event loop (a message box) may bring more output: it waits for the call under way.
    bool Deliver(QProcess* from) {
        pending += from->readAllStandardOutput();
        if (delivering) return true;
        const std::shared_ptr<bool> living = alive;
        delivering = true;
        ++reporting;
        for (std::vector<std::string> lines; !(lines = TakeLines()).empty();)
            for (const std::string& line : lines) {
                const auto event = events.line;
                if (event) event(line);
                if (!*living) return false;
                if (process != from) {
                    delivering = false;
                    --reporting;
                    return false;
                }
            }
        delivering = false;
        --reporting;
        return true;
    }

    void Ended(QProcess* from, End end, int code) {
        if (process != from) return;
        if (end != End::FailedToStart && !Deliver(from)) return;
        // The events may start another child from here, or end the owner.
        const auto ended = events.ended;
        const std::shared_ptr<bool> living = alive;
        ++reporting;
        Release();
        if (ended) ended(end, code);
        if (*living) --reporting;
    }
};

ChildProcess::ChildProcess() : impl_(std::make_unique<Impl>()) {}

ChildProcess::~ChildProcess() {
    *impl_->alive = false;
    impl_->Release();
}

void ChildProcess::Start(const std::string& program, const std::vector<std::string>& arguments,
                         Events events) {
    impl_->Release();
    impl_->events = std::move(events);
    auto* process = new QProcess;
    impl_->process = process;
    Impl* impl = impl_.get();
    QStringList args;
    for (const std::string& a : arguments) args << QString::fromStdString(a);
    process->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(process, &QProcess::readyReadStandardOutput, process,
                     [impl, process] { impl->process == process && impl->Deliver(process); });
    QObject::connect(
        process, &QProcess::finished, process,
        [impl, process](int code, QProcess::ExitStatus status) {
            impl->Ended(process, status == QProcess::NormalExit ? End::Exited : End::Crashed, code);
        });
    // Queued, so that a failed start is told after Start has returned, never inside it.
    QObject::connect(
        process, &QProcess::errorOccurred, process,
        [impl, process](QProcess::ProcessError error) {
            if (error == QProcess::FailedToStart) impl->Ended(process, End::FailedToStart, -1);
        },
        Qt::QueuedConnection);
    process->start(QString::fromStdString(program), args);
}

bool ChildProcess::Running() const { return impl_->process != nullptr; }

void ChildProcess::WriteLine(std::string_view line) {
    // While the child is still starting, the line waits in the write buffer.
    if (!impl_->process || impl_->process->state() == QProcess::NotRunning) return;
    QByteArray bytes(line.data(), static_cast<qsizetype>(line.size()));
    bytes += '\n';
    impl_->process->write(bytes);
}

void ChildProcess::Kill() { impl_->Release(); }

}  // namespace ui
