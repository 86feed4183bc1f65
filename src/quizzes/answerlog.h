#pragma once

#include "answers/answerrecord.h"

class QWidget;

// Records a test's answer in the answers file beside the test log, while the log is on.
namespace AnswerLog {

// Appends the answer; a file that cannot be written is told once, in a warning naming it, and
// again only after a write has gone through since (or of another folder): a full disk must not
// stop every click.
void record(QWidget *window, const AnswerRecord::Answer &answer);

} // namespace AnswerLog
