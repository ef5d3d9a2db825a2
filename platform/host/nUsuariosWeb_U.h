#pragma once
// The web host's users: passwords kept only as libsodium's crypto_pwhash_str
// text in USUARIO.SENHAHASH, administrators (USUARIO.ADMINISTRADOR '1') that
// hold every right, and the rights granted to the others (USUARIODIREITO).
// A user's rights are read when the user signs in.
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/framework/values/nTexto_U.h"

namespace fw {
class TnAction;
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
};

// The work crypto_pwhash spends on one password. Tests use the minimum.
struct TnCustoSenha {
  unsigned long long operacoes;
  std::size_t memoria;
};
TnCustoSenha CustoSenhaPadrao();  // libsodium's interactive limits
TnCustoSenha CustoSenhaMinimo();

inline constexpr std::size_t kTamanhoMinimoSenha = 8;

// The text to store; throws std::invalid_argument for a password shorter than
// kTamanhoMinimoSenha, std::runtime_error when the hashing fails.
std::string GerarHashSenha(std::string_view senha, TnCustoSenha custo = CustoSenhaPadrao());
// False for a wrong password and for a text that is no hash.
bool VerificarSenha(std::string_view hash, std::string_view senha);

// The user signing in with that password, else nullopt. An unknown user and
// a wrong password take the same path and answer the same, so that neither
// the answer nor its time tells which names exist.
std::optional<TnUsuarioWeb> AutenticarUsuario(fw::TnDMConexao& conexao, std::string_view nome,
                                              std::string_view senha);

// Creates the user, or sets the password of an existing user that has none
// (users of the suite); its code when new is the next after the highest.
// Throws std::runtime_error "O usuário NOME já tem senha" otherwise. All or
// nothing.
int AdicionarUsuario(fw::TnDMConexao& conexao, std::string_view nome, std::string_view senha,
                     bool administrador, TnCustoSenha custo = CustoSenhaPadrao());
// Grants (or changes the value of) a right; the user must exist.
void ConcederDireito(fw::TnDMConexao& conexao, std::string_view nomeUsuario, std::string_view nomeDireito,
                     std::string_view valor);
// True when any user can sign in (the first administrator was made).
bool ExisteUsuarioComSenha(fw::TnDMConexao& conexao);

// Administrators hold every right; an action without rights control needs
// none; the others need a grant of the action's right, its own name's or the
// one it borrows by hash (a detail borrows its master's).
bool UsuarioPodeExecutar(const TnUsuarioWeb& usuario, const fw::TnAction& action);
// What PegarDireito answers for the user: the grant's value, "" when not held.
std::string DireitoDoUsuario(const TnUsuarioWeb& usuario, std::string_view nomeDireito);
// The context's rights check answers for the user from now on.
void InstalarDireitos(fw::TnContextoHost& contexto, const TnUsuarioWeb& usuario);

}  // namespace host
