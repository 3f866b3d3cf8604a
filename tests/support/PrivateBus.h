#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

struct sd_bus;
struct sd_bus_message;

/// A session bus of a test's own, with a notification service that notes what it is asked. Not ready when the machine
/// has no bus daemon.
class PrivateBus
{
public:
    struct Notification
    {
        std::uint32_t id;
        std::string summary;
        std::string body;
        std::vector<std::string> actions;
    };

    /// Listens at that socket.
    explicit PrivateBus(const std::filesystem::path& socket);
    ~PrivateBus();
    PrivateBus(const PrivateBus&) = delete;

    /// Answers what has come, without waiting.
    void Process() const;
    /// As the player's click on a notification.
    void Click(std::uint32_t id) const;

    std::string address;
    bool ready = false;
    std::vector<Notification> shown;
    std::vector<std::uint32_t> closed;

private:
    struct Callbacks;

    int m_Daemon = 0;
    sd_bus* m_Service = nullptr;
};
