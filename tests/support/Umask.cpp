/*
 * Sets the process umask when built and restores the earlier one when destroyed.
 */
#include "Umask.h"

#include <sys/stat.h>

Umask::Umask(mode_t mask) : m_before(::umask(mask)) {}

Umask::~Umask() {
    ::umask(m_before);
}
