#pragma once
// A game-server request (its command name and form fields) and the replies it can be answered with.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

// The parsed reply every request gets: "status" is "0" for success.
struct APIResultBase {
    virtual ~APIResultBase() = default;
    std::string status;
    std::string message;
    // Reads the members this reply knows; false when the reply is not an object or a member has a
    // kind that no text can be made of.
    virtual bool Read(const nlohmann::json& reply);
};

// A login reply: "data" holds the player's profile as JSON text.
struct APILoginResult : APIResultBase {
    std::string data;
    bool Read(const nlohmann::json& reply) override;
};

class APIBase {
public:
    using Form = std::vector<std::pair<std::string, std::string>>;

    explicit APIBase(std::string command) : command_(std::move(command)) {}
    virtual ~APIBase() = default;

    const std::string& command() const { return command_; }
    const Form& form() const { return form_; }
    // A later field of the same name replaces the earlier one.
    void AddField(std::string_view name, std::string_view value);

    // The empty reply this request is answered with.
    virtual std::unique_ptr<APIResultBase> MakeResult() const { return std::make_unique<APIResultBase>(); }

private:
    std::string command_;
    Form form_;
};
