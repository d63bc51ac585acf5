/*
 * Signs a player in through a form on a sheet. SignIn opens the sheet and adds an AccountForm,
 * which sends the name and password to the backend. A failure is shown on the form for another
 * try, while success or Cancel goes through Finish, which closes the sheet and gives the answer to
 * the caller.
 */
#include "services/account/account_provider.h"

#include "services/backend/backend_link.h"
#include "services/sheet.h"
#include "theme/kit.h"

namespace {

using Identified = BackendResult<AccountIdentity>;

Identified Cancelled(std::string why) {
    return BackendFailure{BackendFailure::Kind::Cancelled, std::move(why)};
}

class AccountForm final : public Component {
public:
    AccountForm(Sheet& sheet, AccountProvider::Answer answer) : _sheet(sheet), _answer(std::move(answer)) {}

private:
    void OnCreate() override {
        Object& panel = _sheet.AddPanel("Plinthar account", 700);
        kit::Text(panel, {At::Top, {0, -132}, {640, 36}}, "New here? Choose a name and a password.", 26,
                  palette::SoftInk);
        _name = &AddField(panel, -224, "Account", "Account name");
        _name->maxLength = Backend::kMaxAccountNameCharacters;
        // `_password` is still null here, but the lambda reads it when the name is submitted,
        // after it has been set.
        _name->Submitted.Add(this, [this] { _password->Focus(); });
        _password =
            &AddField(panel, -336, "Password",
                      "Password, " + std::to_string(Backend::kMinPasswordCharacters) + " characters or more");
        _password->secret = true;
        _password->Submitted.Add(this, [this] { Submit(); });
        _status = &kit::PlainText(panel, {At::Top, {0, -446}, {660, 40}}, 26);
        _status->GetObject().SetName("Status");

        _sheet.Wire(kit::Button(panel, {At::Bottom, {-166, 120}, {308, 108}}, palette::Slate, "Cancel"),
                    "Cancel", [this] { Finish(Cancelled("The sign-in was cancelled.")); });
        _signIn =
            &_sheet.Wire(kit::Button(panel, {At::Bottom, {166, 120}, {308, 108}}, palette::Green, "Sign in"),
                         "SignIn", [this] { Submit(); });
        _name->Focus();
    }

    static ui::TextField& AddField(Object& panel, float y, std::string name, std::string_view hint) {
        ui::TextField& field = kit::Field(panel, {At::Top, {0, y}, {640, 92}}, hint);
        field.GetObject().SetName(std::move(name));
        return field;
    }

    // The password field can submit without the button, so the button's state serves as the mark
    // of a request under way and stops a second one.
    void Submit() {
        if (!_signIn->IsInteractable()) return;
        _signIn->SetInteractable(false);
        Say("Signing in...", palette::SoftInk);
        BackendLink::Ask<BackendLink::Delivery::Direct>(
            this, std::bind_front(&AccountForm::OnIdentified, this), &BackendClient::Identify, _name->Text(),
            _password->Text());
    }

    // Any failure leaves the sheet open and the typed text in place, and frees the button for
    // another try.
    void OnIdentified(const Identified& identity) {
        if (identity) return Finish(identity);
        _signIn->SetInteractable(true);
        Say(identity.Failure().message, palette::Rose);
    }

    void Say(std::string_view text, Color color) {
        _status->SetText(text);
        _status->SetColor(color);
    }

    // Cancel and the backend's answer can come in one frame.
    void Finish(const Identified& identity) {
        // An empty `_answer` means that the form has already finished, so the later of the two is
        // dropped.
        if (!_answer) return;
        _sheet.Close();
        // The sheet closes before the caller hears, and the member is emptied before the call, so
        // a Finish reached from inside the answer does nothing. The form is still used after
        // Close, which therefore must not destroy it on the spot.
        std::exchange(_answer, nullptr)(identity);
    }

    Sheet& _sheet;
    AccountProvider::Answer _answer;
    ui::TextField* _name = nullptr;
    ui::TextField* _password = nullptr;
    render::Label* _status = nullptr;
    ui::Button* _signIn = nullptr;
};

}  // namespace

void AccountProvider::SignIn(Answer answer) const {
    Sheet* sheet = Sheet::Open(Sheet::Kind::Account);
    // Here the answer comes at once, before SignIn returns.
    if (!sheet) return answer(Cancelled("Another sheet is open."));
    sheet->GetObject().Add<AccountForm>(*sheet, std::move(answer));
}
