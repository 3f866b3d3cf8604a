#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>

namespace httplib
{
class Server;
}

struct HttpRequest
{
    /// Empty when the address has no such parameter.
    [[nodiscard]] std::string Query(const std::string& name) const
    {
        return query.contains(name) ? query.at(name) : std::string();
    }

    std::string path;
    std::map<std::string, std::string> query;
    std::string body;
    /// As the client named the server, such as "127.0.0.1:4321".
    std::string host;
};

struct HttpAnswer
{
    int status = 200;
    std::string body;
};

/// Serves HTTP on a free port of 127.0.0.1 for as long as it lives. The handler runs on the listener's own threads.
class HttpListener
{
public:
    /// Throws when it gets no port.
    explicit HttpListener(std::function<HttpAnswer(const HttpRequest&)> handler);
    ~HttpListener();

    /// Without a closing slash.
    [[nodiscard]] const std::string& Url() const { return m_Url; }

private:
    std::unique_ptr<httplib::Server> m_Server;
    std::string m_Url;
    std::thread m_Thread;
};
