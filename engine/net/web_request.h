#pragma once
// WebRequest: what the game asks of a web server (method, address, body, headers).

#include <string>
#include <vector>

namespace evo {

enum class WebMethod { Get, Post };

// One request header line, "name: value".
struct WebHeader {
    std::string name;
    std::string value;
};

using WebHeaders = std::vector<WebHeader>;

struct WebRequest {
    WebMethod method = WebMethod::Get;
    std::string url;
    // Sent as is for a POST; empty for a GET.
    std::string body;
    WebHeaders headers;
};

}  // namespace evo
