#include "platform/ui/typing_limit.h"

#include <QLineEdit>
#include <QValidator>

namespace platform {
namespace {
class TypingLimitValidator : public QValidator {
public:
  TypingLimitValidator(int limit, QObject* parent) : QValidator(parent), limit_(limit) {}
  State validate(QString& input, int&) const override {
    return input.size() <= limit_ ? Acceptable : Invalid;
  }

private:
  int limit_;
};
} // namespace

void setTypingLimit(QLineEdit* edit, int limit) {
  edit->setValidator(new TypingLimitValidator(limit, edit));
}

} // namespace platform
