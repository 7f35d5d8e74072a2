// Environment variables set for the length of a test, and put back as they were afterwards.
#pragma once

#include <QByteArray>
#include <QtGlobal>
#include <map>
#include <span>
#include <string>

// Sets `variables` as `set` gives them and unsets the others of them; puts them all back when gone.
class TScopedEnvironment {
public:
    TScopedEnvironment(std::span<const char* const> variables, const std::map<std::string, std::string>& set)
        : variables_(variables) {
        for (const char* variable : variables_) {
            if (qEnvironmentVariableIsSet(variable)) kept_[variable] = qgetenv(variable);
            qunsetenv(variable);
        }
        for (const auto& [variable, value] : set) qputenv(variable.c_str(), QByteArray(value.c_str()));
    }
    ~TScopedEnvironment() {
        for (const char* variable : variables_) qunsetenv(variable);
        for (const auto& [variable, value] : kept_) qputenv(variable.c_str(), value);
    }
    TScopedEnvironment(const TScopedEnvironment&) = delete;
    TScopedEnvironment& operator=(const TScopedEnvironment&) = delete;

private:
    std::span<const char* const> variables_;
    std::map<std::string, QByteArray> kept_;
};
