#pragma once
// The web host's users: passwords kept only as libsodium's crypto_pwhash_str
// text in USUARIO.SENHAHASH, administrators (USUARIO.ADMINISTRADOR '1') that
// hold every right, users switched off (USUARIO.DESATIVADO '1') that cannot
// sign in, and the rights granted to the others (USUARIODIREITO). A user's
// rights are read when the user signs in.
//
// A grant's value means one thing everywhere (fw::TnPermissao): 8 read, 24
// read and write, 40 read and delete, 56 all; a value outside these holds
// nothing and is never written.
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace fw {
class TnContextoHost;
class TnDMConexao;
}  // namespace fw

namespace host {

struct TnUsuarioWeb {
  int codigo = 0;
  std::string nome = {};
  bool administrador = false;
  // Granted rights: name -> the value the right answers ("56").
  std::map<std::string, std::string, fw::TnMenorSemCaixa> direitos = {};
  // A digest of the password hash the user signed in with: once the password
  // changes, the sessions opened with the old one end.
  std::string carimboSenha = {};
};

// The work crypto_pwhash spends on one password. Tests use the minimum.
struct TnCustoSenha {
  unsigned long long operacoes;
  std::size_t memoria;
};
TnCustoSenha CustoSenhaPadrao();  // libsodium's interactive limits
TnCustoSenha CustoSenhaMinimo();

inline constexpr std::size_t kTamanhoMinimoSenha = 10;    // characters
inline constexpr std::size_t kTamanhoMaximoSenha = 1024;  // bytes

// A name a user may have: not empty, no longer than USUARIO.NOMEUSUARIO,
// UTF-8 without control characters, no blanks at either end. Throws
// std::invalid_argument with the reason, before any statement runs.
void ValidarNomeUsuario(std::string_view nome);
// The password rule: kTamanhoMinimoSenha characters at least and
// kTamanhoMaximoSenha bytes at most, not only blanks, not the user's name in
// any case, not one character repeated nor one of the commonest passwords
// (the list the host is built with, senhas-comuns.txt).
// Throws std::invalid_argument with the reason.
void ValidarSenha(std::string_view nomeUsuario, std::string_view senha);

// The text to store; throws std::invalid_argument for a password shorter than
// kTamanhoMinimoSenha, std::runtime_error when the hashing fails.
std::string GerarHashSenha(std::string_view senha, TnCustoSenha custo = CustoSenhaPadrao());
// False for a wrong password and for a text that is no hash.
bool VerificarSenha(std::string_view hash, std::string_view senha);

// The user signing in with that password, else nullopt. An unknown user, a
// name no user can have, a switched-off user and a wrong password take the
// same path and answer the same, so that neither the answer nor its time
// tells which names exist.
std::optional<TnUsuarioWeb> AutenticarUsuario(fw::TnDMConexao& conexao, std::string_view nome,
                                              std::string_view senha);
// The user a command line runs as (--user), with its rights read as at a
// sign-in; no password is asked, the operator already holds the database.
// nullopt for an unknown name (or one no user can have); std::runtime_error
// "O usuário NOME está desativado" for a user switched off.
std::optional<TnUsuarioWeb> UsuarioDoComando(fw::TnDMConexao& conexao, std::string_view nome);
// Whether the user still signs in as when its session began: its row there,
// not switched off, the same password.
bool UsuarioContinuaValido(fw::TnDMConexao& conexao, const TnUsuarioWeb& usuario);
// The same user as the database has it now (administrator or not, its
// grants), when it is still valid; nullopt otherwise.
std::optional<TnUsuarioWeb> UsuarioVigente(fw::TnDMConexao& conexao, const TnUsuarioWeb& usuario);

// Creates the user, or sets the password of an existing user that has none
// (users of the suite); its code when new is the next after the highest. The
// name and password rules apply. Throws std::runtime_error "O usuário NOME já
// tem senha" otherwise. All or nothing.
int AdicionarUsuario(fw::TnDMConexao& conexao, std::string_view nome, std::string_view senha,
                     bool administrador, TnCustoSenha custo = CustoSenhaPadrao());
// Throws std::runtime_error "Usuário não encontrado: NOME" when there is no such user.
void ExigirUsuario(fw::TnDMConexao& conexao, std::string_view nome);
// A new password for an existing user (the password rule applies).
void DefinirSenha(fw::TnDMConexao& conexao, std::string_view nome, std::string_view senha,
                  TnCustoSenha custo = CustoSenhaPadrao());
// Switches the user on or off. The last administrator who can sign in is
// never switched off, so that someone can always switch the others back.
void DefinirUsuarioAtivo(fw::TnDMConexao& conexao, std::string_view nome, bool ativo);
// Grants (or changes the value of) a right; the user must exist and the value
// be a grant value (fw::ValoresDireito), else std::invalid_argument.
void ConcederDireito(fw::TnDMConexao& conexao, std::string_view nomeUsuario, std::string_view nomeDireito,
                     std::string_view valor);
// Withdraws the grant of that name (names compared without case); throws
// std::runtime_error "O usuário NOME não tem o direito DIREITO" when the user
// holds none, "Usuário não encontrado: NOME" when there is no such user.
void RevogarDireito(fw::TnDMConexao& conexao, std::string_view nomeUsuario, std::string_view nomeDireito);
// The user's grants as stored: name -> value, in the names' order.
std::map<std::string, std::string, fw::TnMenorSemCaixa> DireitosConcedidos(fw::TnDMConexao& conexao,
                                                                            std::string_view nomeUsuario);
// True when any user can sign in (the first administrator was made).
bool ExisteUsuarioComSenha(fw::TnDMConexao& conexao);

// The first start of a database without any user: creates the administrator
// kAdministradorInicial with a random password and returns it, to be shown
// once to whoever started the host (it is stored only as its hash). Returns
// "" and touches nothing when the database has any user, with or without a
// password.
inline constexpr const char* kAdministradorInicial = "admin";
std::string CriarAdministradorInicial(fw::TnDMConexao& conexao, TnCustoSenha custo = CustoSenhaPadrao());

// A name no action or right of the list has.
class EDireitoDesconhecido : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
// The action a grant of that name is for. Throws EDireitoDesconhecido for a
// name no action or right of the list has, std::runtime_error for an action anyone may run and
// for a detail, which uses its master's right (the message names it). A
// name that is no action here but whose right actions borrow (their
// master's record is not installed in this host) is granted by that name:
// the first action borrowing it answers.
const fw::TnAction& ActionDoDireito(const fw::TnActionList& actions, std::string_view nome);
// The named rights the libraries declare (the rights administration's
// entries): no handler, kept out of every menu, each under its own name's
// right. In the list's order.
std::vector<const fw::TnAction*> DireitosNomeados(const fw::TnActionList& actions);
// The values a grant of the action may take: every grant value when it opens
// a registry, whose rows are read, written and deleted apart; "56" alone for
// any other (a process, a named right).
std::vector<std::string> ValoresDoDireito(const fw::TnAction& action);
// "8 (ler)", "24 (ler e gravar)", ... joined by ", ".
std::string DescreverValoresDireito(const std::vector<std::string>& valores);

// Administrators hold every right; an action without rights control needs
// none; the others need a grant of the action's right, its own name's or the
// one it borrows by hash (a detail borrows its master's), whose value holds
// the permission.
bool UsuarioPodeExecutar(const TnUsuarioWeb& usuario, const fw::TnAction& action,
                         fw::TnPermissao permissao = fw::TnPermissao::Ler);
// The refusal of a user without the permission, the same on the web and the
// command line: "Sem permissão para gravar: Cargos" (the caption, else the name).
std::string TextoSemPermissao(const fw::TnAction& action, fw::TnPermissao permissao = fw::TnPermissao::Ler);
// What PegarDireito answers for the user: the grant's value, "" when not held
// or held with a value that is no grant value.
std::string DireitoDoUsuario(const TnUsuarioWeb& usuario, std::string_view nomeDireito);
// The rights a context's check answers for, replaced while the context works
// (a session's user whose grants changed): each check reads the user of now.
class TnDireitosVigentes {
 public:
  explicit TnDireitosVigentes(TnUsuarioWeb usuario);
  std::shared_ptr<const TnUsuarioWeb> Usuario() const;
  // True when the rights (grants or the administrator's mark) changed.
  bool Trocar(const TnUsuarioWeb& usuario);

 private:
  mutable std::mutex trava_;
  std::shared_ptr<const TnUsuarioWeb> usuario_;
};
// The context's rights check answers for the user from now on; the holder
// answered lets the rights change later.
std::shared_ptr<TnDireitosVigentes> InstalarDireitos(fw::TnContextoHost& contexto, const TnUsuarioWeb& usuario);

}  // namespace host
