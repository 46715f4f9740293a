#pragma once
// A game-server request: its command name and the ordered form posted as the request body. The
// form always begins with "device_id"; each request class adds its own fields when it is made.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class APIBase {
public:
    using Form = std::vector<std::pair<std::string, std::string>>;

    // A request of no command of its own: the form holds "device_id" only.
    APIBase();
    // A command without a request class of its own.
    explicit APIBase(std::string protocol);
    virtual ~APIBase() = default;

    // The command name; the base answers the one it was made with (empty by default).
    virtual std::string protocol() const { return protocol_; }
    std::string _protocol() const { return protocol(); }

    const Form& data() const { return data_; }
    void setData(Form form) { data_ = std::move(form); }
    Form& GetPostData() { return data_; }
    const Form& GetPostData() const { return data_; }

    // Appends one field; a field of the same name already there stays.
    void AddField(std::string_view name, std::string_view value);
    void AddField(std::string_view name, const char* value) { AddField(name, std::string_view(value)); }
    void AddField(std::string_view name, long long value);
    void AddField(std::string_view name, int value) { AddField(name, static_cast<long long>(value)); }

    // The value of a field, or empty when the form has none.
    std::string Field(std::string_view name) const;

    virtual void AddUserInfoParams() {}

protected:
    // "user_id", "username" and "login_type" of the login identity, right after "device_id".
    void AddPlayerIdentity();

private:
    std::string protocol_;
    Form data_;
};
