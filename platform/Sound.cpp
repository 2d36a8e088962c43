// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Sound.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>

#include <map>
#include <memory>

#include "platform/Application.h"
#include "platform/detail/Script.h"

namespace ui {

namespace {

// One sound at a time: a new one stops the last. The samples of each sound are made once.
class Player {
public:
    void Play(Sound sound) {
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        QAudioFormat format;
        format.setSampleRate(kSoundRate);
        format.setChannelCount(1);
        format.setSampleFormat(QAudioFormat::Int16);
        // No device, or one that takes no such sound: silence, as the program goes on.
        if (device.isNull() || !device.isFormatSupported(format)) return;
        sink_.reset();
        buffer_.close();
        buffer_.setData(Bytes(sound));
        buffer_.open(QIODevice::ReadOnly);
        sink_ = std::make_unique<QAudioSink>(device, format);
        sink_->start(&buffer_);
    }

private:
    const QByteArray& Bytes(Sound sound) {
        auto [at, made] = bytes_.try_emplace(sound);
        if (made) {
            const std::vector<std::int16_t> samples = SoundSamples(sound);
            at->second = QByteArray(reinterpret_cast<const char*>(samples.data()),
                                    static_cast<qsizetype>(samples.size() * sizeof(samples[0])));
        }
        return at->second;
    }

    std::map<Sound, QByteArray> bytes_;
    QBuffer buffer_;
    std::unique_ptr<QAudioSink> sink_;
};

}  // namespace

void PlaySound(Sound sound) {
    if (detail::ScriptedSound(sound)) return;
    EnsureApplication();
    static Player player;
    player.Play(sound);
}

}  // namespace ui
