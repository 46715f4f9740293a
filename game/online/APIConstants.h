#pragma once
// Fixed values of the game-server client.
#include <array>

struct APIConstants {
    // The team socket's path on the game server's host; the host itself comes from the settings.
    static constexpr const char* API_SOCKET_URL = "/socket.io/";
    static constexpr int DEFAULT_TIME_OUT = 5;
    // Seconds between two progress pushes.
    static constexpr int DEFAULT_TIME_SCHEDULE = 3;
    // Delays before the first, second, third and every later retry of a login or a push.
    static constexpr std::array<float, 4> DEFAULT_TIME_RETRY{5.f, 7.f, 10.f, 14.f};
    // A request's whole wall-clock time-out.
    static constexpr float REQUEST_TIME_OUT = 30.f;

    // The retry delay for a count of earlier retries; the last delay repeats.
    static float RetryDelay(int retries) {
        const int last = static_cast<int>(DEFAULT_TIME_RETRY.size()) - 1;
        return DEFAULT_TIME_RETRY[retries < 0 ? 0 : (retries > last ? last : retries)];
    }
};
