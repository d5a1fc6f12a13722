#pragma once

#include <QByteArray>
#include <stdexcept>
#include <string>

struct GameRecord;

// A game record as a JSON document, the form in which a game is saved and reopened.
namespace GameRecordJson {

// A record that cannot be read back (damaged, or from a newer program); French message.
class Error : public std::runtime_error
{
public:
    explicit Error(const std::string &message) : std::runtime_error(message) {}
};

constexpr int FormatVersion = 1;

QByteArray write(const GameRecord &record);
// Throws Error.
GameRecord read(const QByteArray &json);

} // namespace GameRecordJson
