/*
 * Holds the web host's users: their names, password hashes, rights and administrator flag in the
 * tables USUARIO and USUARIODIREITO, and the checks made against them. Sign-in goes through
 * AutenticarUsuario, which hands out a user with rights and a stamp of the password hash;
 * UsuarioVigente later compares that stamp with the database to tell whether the user still holds.
 * Changes to the tables run inside EmTransacao, most of them after finding the row through
 * LerUsuario. InstalarDireitos ties a signed-in user to the host's rights checks through a shared
 * TnDireitosVigentes, whose user can be replaced while the checks are in use.
 */
#include "nUsuariosWeb_U.h"

#include <sodium.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <unordered_set>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/dictionary/nDicionario_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nLog_U.h"

namespace host {

namespace {

// A user who may sign in: with a password, not switched off.
constexpr const char* kPodeEntrar = "SENHAHASH IS NOT NULL AND COALESCE(DESATIVADO, '0') <> '1'";

void IniciarSodium() {
  // sodium_init returns 1 when the library is already started, and only a negative value is a
  // failure, so each function that needs it can call this again at little cost.
  if (sodium_init() < 0) throw std::runtime_error("Não foi possível iniciar a biblioteca de criptografia");
}

std::string HexUsuario(const unsigned char* bytes, std::size_t tamanho) {
  // sodium_bin2hex writes two digits a byte and a closing NUL, so 16 bytes need 33 characters; the
  // NUL is then dropped from the string.
  std::string texto(tamanho * 2 + 1, '\0');
  sodium_bin2hex(texto.data(), texto.size(), bytes, tamanho);
  texto.pop_back();
  return texto;
}

// The hash an unknown name is checked against, so that it costs what a known
// one does; made once, of a random password nobody knows.
const std::string& HashFicticio() {
  // A static local is set up once even when several threads arrive together; if making the hash
  // throws, the next call tries again.
  static const std::string hash = [] {
    IniciarSodium();
    unsigned char aleatorio[32];
    randombytes_buf(aleatorio, sizeof aleatorio);
    return GerarHashSenha(HexUsuario(aleatorio, sizeof aleatorio));
  }();
  return hash;
}

// A short stamp that stands for the stored hash without carrying it: 16 bytes, 32 hex digits. Each
// password hash has its own random salt, so setting the same password again changes the stamp too.
// No hash gives an empty stamp.
std::string CarimboDoHash(std::string_view hash) {
  if (hash.empty()) return {};
  IniciarSodium();
  unsigned char resumo[16];
  crypto_generichash(resumo, sizeof resumo, reinterpret_cast<const unsigned char*>(hash.data()), hash.size(),
                     nullptr, 0);
  return HexUsuario(resumo, sizeof resumo);
}

std::size_t TamanhoColuna(std::string_view tabela, std::string_view coluna) {
  const fw::TnColunaDef* definicao = fw::TnDicionario::Instancia()->PegarTabela(tabela).Coluna(coluna);
  // A column the dictionary does not have counts as size 0, so the length checks built on this
  // refuse any non-empty text instead of letting it through unbounded.
  return definicao ? static_cast<std::size_t>(definicao->tipo.tamanho) : 0;
}

// Why no user can have the name; empty when one can.
std::string ProblemaNomeUsuario(std::string_view nome) {
  if (nome.empty()) return "Informe o nome do usuário";
  const std::size_t maximo = TamanhoColuna("USUARIO", "NOMEUSUARIO");
  if (fw::ContarCaracteresUTF8(nome) > maximo)
    return "O nome do usuário deve ter no máximo " + std::to_string(maximo) + " caracteres";
  // A name shows in the log as it stands: UTF-8 without control characters.
  if (fw::TextoParaLog(nome) != nome) return "O nome do usuário tem caracteres inválidos";
  if (fw::ApararEspacos(nome).size() != nome.size())
    return "O nome do usuário não pode começar nem terminar com espaços";
  return {};
}

void ExigirTamanhoMinimoSenha(std::string_view senha) {
  // Counted in characters, not bytes: an accented letter that takes two bytes in UTF-8 counts once
  // here.
  if (fw::ContarCaracteresUTF8(senha) < kTamanhoMinimoSenha)
    throw std::invalid_argument("A senha deve ter pelo menos " + std::to_string(kTamanhoMinimoSenha) +
                                " caracteres");
}

}  // namespace

// The list the host is built with (senhas-comuns.txt): one a line, in small
// letters, lines starting with '#' said nothing.
extern const char* const kTextoSenhasComuns;

namespace {

const std::unordered_set<std::string>& SenhasComuns() {
  static const std::unordered_set<std::string> senhas = [] {
    std::unordered_set<std::string> lista;
    std::string_view texto(kTextoSenhasComuns);
    while (!texto.empty()) {
      // The last line may have no newline: find then gives npos, and min turns it into the end of
      // the text. The same guard on fim + 1 below keeps remove_prefix from going past the end.
      const std::size_t fim = std::min(texto.find('\n'), texto.size());
      const std::string_view linha = fw::ApararEspacos(texto.substr(0, fim));
      texto.remove_prefix(std::min(fim + 1, texto.size()));
      if (!linha.empty() && linha.front() != '#') lista.emplace(linha);
    }
    return lista;
  }();
  return senhas;
}

// One character repeated, or one of the list's in any case.
bool SenhaComum(std::string_view senha) {
  const std::string baixa = fw::EmMinusculas(senha);
  // Lowered first, so "AaAaAaAa" becomes "aaaaaaaa" and counts as one character repeated. The
  // empty check must come before front().
  const bool repetida = !baixa.empty() && baixa.find_first_not_of(baixa.front()) == std::string::npos;
  return repetida || SenhasComuns().count(baixa) > 0;
}

struct TnLinhaUsuario {
  TnUsuarioWeb usuario;
  std::string hashSenha;  // empty: cannot sign in
  bool desativado = false;
};

// A name no user can have is looked for nowhere. Names are compared without
// case, as the sign-in's failures count them: the same name in its exact case
// first (a database made before holds two that differ only so), else the
// first in another case. The few rows are compared here, the same on both
// engines whatever their collation.
std::optional<TnLinhaUsuario> LerUsuario(fw::TnDMConexao& conexao, std::string_view nome) {
  if (!ProblemaNomeUsuario(nome).empty()) return std::nullopt;
  auto ds = conexao.Abrir(
      "SELECT CODIGOUSUARIO, NOMEUSUARIO, SENHAHASH, ADMINISTRADOR, DESATIVADO FROM USUARIO ORDER BY CODIGOUSUARIO");
  // Leaves the dataset standing on the row it found, and the field reads further down depend on
  // that position.
  const auto posicionar = [&](auto igual) {
    for (ds->First(); !ds->Eof(); ds->Next())
      if (igual(ds->FieldByName("NOMEUSUARIO").ComoString())) return true;
    return false;
  };
  // The second pass starts only when the first found nothing. With code 1 "Bia" and code 2 "bia",
  // asking for "bia" gives 2, while "BIA" matches neither exactly and gives 1, the first by code.
  if (!posicionar([&](const std::string& n) { return n == nome; }) &&
      !posicionar([&](const std::string& n) { return fw::IguaisSemCaixa(n, nome); }))
    return std::nullopt;
  TnLinhaUsuario linha;
  linha.usuario.codigo = ds->FieldByName("CODIGOUSUARIO").ComoInteger();
  linha.usuario.nome = ds->FieldByName("NOMEUSUARIO").ComoString();
  linha.usuario.administrador = ds->FieldByName("ADMINISTRADOR").ComoString() == "1";
  linha.desativado = ds->FieldByName("DESATIVADO").ComoString() == "1";
  if (!ds->FieldByName("SENHAHASH").EhNulo()) linha.hashSenha = ds->FieldByName("SENHAHASH").ComoString();
  // The stamp travels with the user, and UsuarioVigente compares it later with one made from the
  // hash then stored.
  linha.usuario.carimboSenha = CarimboDoHash(linha.hashSenha);
  return linha;
}

// For operations that need the user to be there: a missing one becomes an error that names it, in
// log form since the name may hold any characters.
TnLinhaUsuario UsuarioExistente(fw::TnDMConexao& conexao, std::string_view nome) {
  std::optional<TnLinhaUsuario> linha = LerUsuario(conexao, nome);
  if (!linha) throw std::runtime_error("Usuário não encontrado: " + fw::TextoParaLog(nome, 100));
  return std::move(*linha);
}

void LerDireitos(fw::TnDMConexao& conexao, TnUsuarioWeb& usuario) {
  auto ds = conexao.Abrir("SELECT NOMEDIREITO, VALOR FROM USUARIODIREITO WHERE CODIGOUSUARIO = :CODIGO",
                          {{"CODIGO", usuario.codigo}});
  // Adds to the rights already in the map and clears none, so a user that is read again must have
  // them emptied first, as UsuarioVigente does.
  for (ds->First(); !ds->Eof(); ds->Next())
    usuario.direitos[ds->FieldByName("NOMEDIREITO").ComoString()] = ds->FieldByName("VALOR").ComoString();
}

// Runs the work in transaction 1: committed when it returns, rolled back when it throws.
template <class F>
auto EmTransacao(fw::TnDMConexao& conexao, F&& trabalho) {
  conexao.StartTransaction();
  try {
    // The work must return a value, since its result is held across the commit; callers with
    // nothing to give return 0. A Commit that throws also ends in the rollback below.
    auto resultado = trabalho();
    conexao.Commit();
    return resultado;
  } catch (...) {
    conexao.RollBack();
    throw;
  }
}

int ProximoCodigo(fw::TnDMConexao& conexao) {
  const fw::TnValor maior = fw::PegarValorCampo(conexao, "USUARIO", "MAX(CODIGOUSUARIO)");
  // MAX over an empty table is null, so the first user gets 1; with 7 as the highest code the next
  // is 8.
  return maior.EhNulo() ? 1 : maior.ComoInteger() + 1;
}

bool OutroAdministradorPodeEntrar(fw::TnDMConexao& conexao, int codigo) {
  // The other administrator must be able to sign in, so one without a password or switched off
  // does not count. Appending AND is right only because kPodeEntrar has no OR at its top level.
  return fw::PegarTemRegistro(conexao, "USUARIO", "CODIGOUSUARIO",
                              std::string(kPodeEntrar) + " AND ADMINISTRADOR = '1' AND CODIGOUSUARIO <> :CODIGO",
                              {{"CODIGO", codigo}});
}

// Made, never initialised: a module's constructor stays cheap.
bool AbreCadastro(const fw::TnAction& action) {
  if (action.ClasseDM().empty()) return false;
  // An action whose class is not registered, or is registered but cannot be made, is taken as
  // opening no data module of this kind; neither case is an error here.
  const fw::TnMetaClasse* classe = fw::TnRegistroClasse::Processo().Encontrar(action.ClasseDM());
  if (!classe) return false;
  try {
    const std::unique_ptr<fw::TnDM> modulo = classe->Criar();
    return dynamic_cast<const fw::TnDMClientDataSet*>(modulo.get()) != nullptr;
  } catch (const fw::ERegistroClasse&) {
    return false;  // a name only
  }
}

}  // namespace

TnCustoSenha CustoSenhaPadrao() {
  // libsodium's limits for sign-ins while someone waits; the minimum below is the least work the
  // library accepts.
  return {crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE};
}

TnCustoSenha CustoSenhaMinimo() { return {crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN}; }

void ValidarNomeUsuario(std::string_view nome) {
  if (std::string problema = ProblemaNomeUsuario(nome); !problema.empty()) throw std::invalid_argument(problema);
}

void ValidarSenha(std::string_view nomeUsuario, std::string_view senha) {
  // Blank passwords are caught before the length test so that they get their own message; an empty
  // one falls through to the minimum length.
  if (!senha.empty() && fw::ApararEspacos(senha).empty())
    throw std::invalid_argument("A senha não pode ter só espaços");
  ExigirTamanhoMinimoSenha(senha);
  // The maximum is in bytes while the minimum is in characters, so a password of accented letters
  // reaches the maximum with fewer characters.
  if (senha.size() > kTamanhoMaximoSenha)
    throw std::invalid_argument("A senha deve ter no máximo " + std::to_string(kTamanhoMaximoSenha) + " bytes");
  if (fw::IguaisSemCaixa(fw::ApararEspacos(senha), fw::ApararEspacos(nomeUsuario)))
    throw std::invalid_argument("A senha não pode ser o nome do usuário");
  if (SenhaComum(senha)) throw std::invalid_argument("A senha é fácil demais de adivinhar: escolha outra");
}

std::string GerarHashSenha(std::string_view senha, TnCustoSenha custo) {
  // Only the minimum length is checked here; the other rules belong to ValidarSenha, which callers
  // run first when the password was chosen by a person.
  ExigirTamanhoMinimoSenha(senha);
  IniciarSodium();
  char hash[crypto_pwhash_STRBYTES];
  // The text it writes carries the salt and the cost along with the hash, so VerificarSenha needs
  // neither, and hashes made at different costs can stand side by side in the table.
  if (crypto_pwhash_str(hash, senha.data(), senha.size(), custo.operacoes, custo.memoria) != 0)
    throw std::runtime_error("Não foi possível gerar o hash da senha (memória insuficiente)");
  return hash;
}

bool VerificarSenha(std::string_view hash, std::string_view senha) {
  IniciarSodium();
  // crypto_pwhash_STRBYTES includes the closing NUL, so a text of that size or more cannot be one
  // of these hashes and counts as a mismatch, like an empty one.
  if (hash.empty() || hash.size() >= crypto_pwhash_STRBYTES) return false;
  const std::string terminado(hash);  // the C call reads up to a NUL
  return crypto_pwhash_str_verify(terminado.c_str(), senha.data(), senha.size()) == 0;
}

std::optional<TnUsuarioWeb> AutenticarUsuario(fw::TnDMConexao& conexao, std::string_view nome,
                                              std::string_view senha) {
  std::optional<TnLinhaUsuario> linha = LerUsuario(conexao, nome);
  const bool conhecido = linha && !linha->hashSenha.empty();
  // The check runs even when the user is unknown or has no password, and before any refusal:
  // returning early would let the answer's speed tell which names exist. Unknown name, wrong
  // password and switched-off user all give the same empty result.
  const bool confere = VerificarSenha(conhecido ? linha->hashSenha : HashFicticio(), senha);
  if (!conhecido || !confere || linha->desativado) return std::nullopt;
  // Rights are read only once the password has matched, so a refused try costs no second query.
  LerDireitos(conexao, linha->usuario);
  return std::move(linha->usuario);
}

// Finds a user by name alone, with no password compared, so one who has none yet is accepted too.
// A missing user is an empty result, but a switched-off one is an error.
std::optional<TnUsuarioWeb> UsuarioDoComando(fw::TnDMConexao& conexao, std::string_view nome) {
  std::optional<TnLinhaUsuario> linha = LerUsuario(conexao, nome);
  if (!linha) return std::nullopt;
  if (linha->desativado) throw std::runtime_error("O usuário " + linha->usuario.nome + " está desativado");
  LerDireitos(conexao, linha->usuario);
  return std::move(linha->usuario);
}

bool UsuarioContinuaValido(fw::TnDMConexao& conexao, const TnUsuarioWeb& usuario) {
  return UsuarioVigente(conexao, usuario).has_value();
}

std::optional<TnUsuarioWeb> UsuarioVigente(fw::TnDMConexao& conexao, const TnUsuarioWeb& usuario) {
  // Looked up by code, not by name, so the user is followed even if the name in the table changes.
  auto ds = conexao.Abrir("SELECT SENHAHASH, DESATIVADO, ADMINISTRADOR FROM USUARIO WHERE CODIGOUSUARIO = :CODIGO",
                          {{"CODIGO", usuario.codigo}});
  if (ds->IsEmpty() || ds->FieldByName("DESATIVADO").ComoString() == "1") return std::nullopt;
  const fw::TnField& hash = ds->FieldByName("SENHAHASH");
  // A password set since sign-in gives another stamp and ends the user here, as does a password
  // taken away.
  if (hash.EhNulo() || CarimboDoHash(hash.ComoString()) != usuario.carimboSenha) return std::nullopt;
  // The code, name and stamp are kept from the user passed in; the administrator flag and the
  // rights are taken fresh from the database.
  TnUsuarioWeb vigente = usuario;
  vigente.administrador = ds->FieldByName("ADMINISTRADOR").ComoString() == "1";
  vigente.direitos.clear();
  LerDireitos(conexao, vigente);
  return vigente;
}

int AdicionarUsuario(fw::TnDMConexao& conexao, std::string_view nome, std::string_view senha, bool administrador,
                     TnCustoSenha custo) {
  ValidarNomeUsuario(nome);
  ValidarSenha(nome, senha);
  // Hashing is slow on purpose, so it is done before the transaction opens and holds nothing in
  // the database meanwhile.
  const std::string hash = GerarHashSenha(senha, custo);
  const char* admin = administrador ? "1" : "0";
  return EmTransacao(conexao, [&] {
    // Read inside the transaction, and three cases follow: a name that differs only in case is
    // refused, a row that already has a password is refused, and a row without one is completed
    // instead of inserted.
    std::optional<TnLinhaUsuario> existente = LerUsuario(conexao, nome);
    if (existente && existente->usuario.nome != nome)
      throw std::runtime_error("Já existe o usuário " + existente->usuario.nome +
                               ": os nomes não distinguem maiúsculas de minúsculas");
    if (existente && !existente->hashSenha.empty())
      throw std::runtime_error("O usuário " + std::string(nome) + " já tem senha");
    if (existente) {
      // DESATIVADO is left as it was: a switched-off row that gets its password here still cannot
      // sign in until DefinirUsuarioAtivo switches it on.
      conexao.Executar("UPDATE USUARIO SET SENHAHASH = :HASH, ADMINISTRADOR = :ADMIN WHERE CODIGOUSUARIO = :CODIGO",
                       {{"HASH", hash}, {"ADMIN", admin}, {"CODIGO", existente->usuario.codigo}});
      return existente->usuario.codigo;
    }
    const int codigo = ProximoCodigo(conexao);
    conexao.Executar(
        "INSERT INTO USUARIO (CODIGOUSUARIO, NOMEUSUARIO, SENHAHASH, ADMINISTRADOR, DESATIVADO) "
        "VALUES (:CODIGO, :NOME, :HASH, :ADMIN, '0')",
        {{"CODIGO", codigo}, {"NOME", nome}, {"HASH", hash}, {"ADMIN", admin}});
    return codigo;
  });
}

void ExigirUsuario(fw::TnDMConexao& conexao, std::string_view nome) { UsuarioExistente(conexao, nome); }

void DefinirSenha(fw::TnDMConexao& conexao, std::string_view nome, std::string_view senha, TnCustoSenha custo) {
  // The user is looked up first, so an unknown name fails before the costly hash is made.
  const int codigo = UsuarioExistente(conexao, nome).usuario.codigo;
  ValidarSenha(nome, senha);
  const std::string hash = GerarHashSenha(senha, custo);
  EmTransacao(conexao, [&] {
    // The new hash changes the stamp, so UsuarioVigente no longer accepts users who signed in with
    // the old one.
    conexao.Executar("UPDATE USUARIO SET SENHAHASH = :HASH WHERE CODIGOUSUARIO = :CODIGO",
                     {{"HASH", hash}, {"CODIGO", codigo}});
    return 0;
  });
}

void DefinirUsuarioAtivo(fw::TnDMConexao& conexao, std::string_view nome, bool ativo) {
  EmTransacao(conexao, [&] {
    const TnLinhaUsuario linha = UsuarioExistente(conexao, nome);
    const int codigo = linha.usuario.codigo;
    // Keeps at least one administrator able to sign in. If code 1 and code 2 are administrators
    // but 2 has no password, switching off 1 is refused. The test and the update share one
    // transaction.
    if (!ativo && linha.usuario.administrador && !OutroAdministradorPodeEntrar(conexao, codigo))
      throw std::runtime_error("O usuário " + linha.usuario.nome +
                               " é o único administrador que pode entrar: crie ou ative outro antes");
    conexao.Executar("UPDATE USUARIO SET DESATIVADO = :DESATIVADO WHERE CODIGOUSUARIO = :CODIGO",
                     {{"DESATIVADO", ativo ? "0" : "1"}, {"CODIGO", codigo}});
    return 0;
  });
}

void ConcederDireito(fw::TnDMConexao& conexao, std::string_view nomeUsuario, std::string_view nomeDireito,
                     std::string_view valor) {
  if (nomeDireito.empty()) throw std::invalid_argument("Informe o nome do direito");
  // A name wider than the column could not be stored whole, so it is reported as an unknown right
  // before the database is touched.
  if (fw::ContarCaracteresUTF8(nomeDireito) > TamanhoColuna("USUARIODIREITO", "NOMEDIREITO"))
    throw std::invalid_argument("Direito desconhecido: " + fw::TextoParaLog(nomeDireito, 100));
  const auto& valores = fw::ValoresDireito();
  if (std::find(valores.begin(), valores.end(), valor) == valores.end())
    throw std::invalid_argument("Valor de direito inválido: " + fw::TextoParaLog(valor, 40) + " (aceitos: " +
                                DescreverValoresDireito(valores) + ")");
  EmTransacao(conexao, [&] {
    const int codigo = UsuarioExistente(conexao, nomeUsuario).usuario.codigo;
    const fw::TnParametros chave{{"CODIGO", codigo}, {"DIREITO", nomeDireito}};
    // Deleting and inserting replaces an earlier value and also works when there was none. Both
    // run in one transaction, so a failed insert brings the old right back.
    conexao.Executar("DELETE FROM USUARIODIREITO WHERE CODIGOUSUARIO = :CODIGO AND NOMEDIREITO = :DIREITO", chave);
    conexao.Executar("INSERT INTO USUARIODIREITO (CODIGOUSUARIO, NOMEDIREITO, VALOR) VALUES (:CODIGO, :DIREITO, :VALOR)",
                     {{"CODIGO", codigo}, {"DIREITO", nomeDireito}, {"VALOR", valor}});
    return 0;
  });
}

void RevogarDireito(fw::TnDMConexao& conexao, std::string_view nomeUsuario, std::string_view nomeDireito) {
  EmTransacao(conexao, [&] {
    TnLinhaUsuario linha = UsuarioExistente(conexao, nomeUsuario);
    LerDireitos(conexao, linha.usuario);
    // Checked first because a DELETE that matches no row would pass silently, and the caller would
    // believe that a right had been taken away.
    const auto concedido = linha.usuario.direitos.find(std::string(nomeDireito));
    if (concedido == linha.usuario.direitos.end())
      throw std::runtime_error("O usuário " + linha.usuario.nome + " não tem o direito " +
                               fw::TextoParaLog(nomeDireito, 100));
    // Deletes by the name as stored, which can differ in case from the one given because the
    // lookup ignores case.
    conexao.Executar("DELETE FROM USUARIODIREITO WHERE CODIGOUSUARIO = :CODIGO AND NOMEDIREITO = :DIREITO",
                     {{"CODIGO", linha.usuario.codigo}, {"DIREITO", concedido->first}});
    return 0;
  });
}

std::map<std::string, std::string, fw::TnMenorSemCaixa> DireitosConcedidos(fw::TnDMConexao& conexao,
                                                                            std::string_view nomeUsuario) {
  TnLinhaUsuario linha = UsuarioExistente(conexao, nomeUsuario);
  LerDireitos(conexao, linha.usuario);
  return std::move(linha.usuario.direitos);
}

// Switched-off users do not count, though they may have a password, so this tells whether anyone
// can sign in at all.
bool ExisteUsuarioComSenha(fw::TnDMConexao& conexao) {
  return fw::PegarTemRegistro(conexao, "USUARIO", "CODIGOUSUARIO", kPodeEntrar);
}

namespace {

// Twenty characters of an alphabet without look-alikes (0/O, 1/l/I), in
// groups of five: about 113 bits, typed once and changed.
std::string SenhaAleatoria() {
  static constexpr std::string_view kAlfabeto = "abcdefghijkmnpqrstuvwxyzABCDEFGHJKLMNPQRSTUVWXYZ23456789";
  IniciarSodium();
  std::string senha;
  for (int i = 0; i < 20; ++i) {
    // A hyphen goes before characters 5, 10 and 15, counted from 0, so the result has 23
    // characters, 20 of them random.
    if (i > 0 && i % 5 == 0) senha += '-';
    // randombytes_uniform gives each letter the same chance; a plain remainder of a random number
    // would favour some.
    senha += kAlfabeto[randombytes_uniform(static_cast<std::uint32_t>(kAlfabeto.size()))];
  }
  return senha;
}

}  // namespace

std::string CriarAdministradorInicial(fw::TnDMConexao& conexao, TnCustoSenha custo) {
  // Any row at all stops this, even a user without a password or switched off, so it acts only on
  // an empty table. The empty result tells the caller that nothing was made.
  if (fw::PegarTemRegistro(conexao, "USUARIO", "CODIGOUSUARIO", "1 = 1")) return {};
  std::string senha = SenhaAleatoria();
  AdicionarUsuario(conexao, kAdministradorInicial, senha, true, custo);
  // The only time the password is given out in clear: the table holds just its hash, so a caller
  // that loses it must have another one set.
  return senha;
}

const fw::TnAction& ActionDoDireito(const fw::TnActionList& actions, std::string_view nome) {
  const fw::TnAction* action = actions.FindAction(nome);
  const std::string texto = fw::TextoParaLog(nome, 100);
  if (!action) {
    // No action has that name, but it may be a right that actions borrow by name. The first action
    // that borrows it is returned to stand for the right.
    const uint32_t emprestado = fw::GetHashComp(nome);
    for (const fw::TnAction& a : actions)
      if (a.ControlaDireito() && a.HashDireitoEmprestado() == emprestado) return a;
    throw EDireitoDesconhecido("Ação ou direito desconhecido: " + texto + " (veja tavirel menu)");
  }
  if (!action->ControlaDireito())
    throw std::runtime_error("A ação " + action->Nome() + " não exige direito: todos podem executá-la");
  const uint32_t hash = action->HashDireito();
  // The action is guarded by a right other than its own, so granting its own name would open
  // nothing. The error names the owner: an action whose name has that hash, else the borrowed
  // name, else a general phrase.
  if (hash != fw::GetHashComp(action->Nome())) {
    std::string dono = action->NomeDireitoEmprestado().empty() ? "outra ação" : action->NomeDireitoEmprestado();
    for (const fw::TnAction& a : actions)
      if (fw::GetHashComp(a.Nome()) == hash) dono = a.Nome();
    throw std::runtime_error("A ação " + action->Nome() + " usa o direito de " + dono + ": conceda esse");
  }
  return *action;
}

// Picks the actions that exist only to name a right: no menu, nothing to run, and guarded by their
// own name. The pointers go into the given list, which must outlive them and stay unchanged.
std::vector<const fw::TnAction*> DireitosNomeados(const fw::TnActionList& actions) {
  std::vector<const fw::TnAction*> direitos;
  for (const fw::TnAction& a : actions)
    if (a.ControlaDireito() && a.SemMenu() && !a.OnExecute() && a.HashDireito() == fw::GetHashComp(a.Nome()))
      direitos.push_back(&a);
  return direitos;
}

std::vector<std::string> ValoresDoDireito(const fw::TnAction& action) {
  // Separate levels for reading, saving and deleting make sense only where a data module opens;
  // any other action is simply granted or not.
  if (AbreCadastro(action)) return fw::ValoresDireito();
  return {fw::kDireitoConcedido};
}

std::string DescreverValoresDireito(const std::vector<std::string>& valores) {
  static const std::map<std::string, std::string> significados = {
      {"8", "ler"}, {"24", "ler e gravar"}, {"40", "ler e excluir"}, {"56", "tudo"}};
  std::string texto;
  for (const std::string& valor : valores) {
    auto it = significados.find(valor);
    // The values "8" and "24" give "8 (ler), 24 (ler e gravar)"; a value without a known meaning
    // appears alone.
    texto += (texto.empty() ? "" : ", ") + valor + (it == significados.end() ? "" : " (" + it->second + ")");
  }
  return texto;
}

bool UsuarioPodeExecutar(const TnUsuarioWeb& usuario, const fw::TnAction& action, fw::TnPermissao permissao) {
  if (usuario.administrador || !action.ControlaDireito()) return true;
  const uint32_t hash = action.HashDireito();
  // Rights match by the hash of their names, so an action that borrows a right opens to whoever
  // holds that right. A match that does not allow this permission does not end the search.
  for (const auto& [nome, valor] : usuario.direitos)
    if (fw::GetHashComp(nome) == hash && fw::ValorDireitoPermite(valor, permissao)) return true;
  return false;
}

std::string TextoSemPermissao(const fw::TnAction& action, fw::TnPermissao permissao) {
  // Only saving and deleting are spelled out; any other permission gives the plain message. An
  // action without a caption is shown by its name.
  const char* para = permissao == fw::TnPermissao::Gravar    ? " para gravar"
                     : permissao == fw::TnPermissao::Excluir ? " para excluir"
                                                             : "";
  return std::string("Sem permissão") + para + ": " + (action.Caption().empty() ? action.Nome() : action.Caption());
}

std::string DireitoDoUsuario(const TnUsuarioWeb& usuario, std::string_view nomeDireito) {
  if (usuario.administrador) return fw::kDireitoConcedido;
  auto it = usuario.direitos.find(std::string(nomeDireito));
  // A right that does not even allow reading counts as absent, so the caller gets an empty text
  // for both. An administrator has the full value without any row.
  if (it == usuario.direitos.end() || !fw::ValorDireitoPermite(it->second, fw::TnPermissao::Ler)) return {};
  return it->second;
}

TnDireitosVigentes::TnDireitosVigentes(TnUsuarioWeb usuario)
    : usuario_(std::make_shared<const TnUsuarioWeb>(std::move(usuario))) {}

std::shared_ptr<const TnUsuarioWeb> TnDireitosVigentes::Usuario() const {
  std::lock_guard trava(trava_);
  // Hands out a shared copy of the pointer, so a reader keeps a whole, unchanging user even if
  // Trocar puts another in place meanwhile.
  return usuario_;
}

bool TnDireitosVigentes::Trocar(const TnUsuarioWeb& usuario) {
  std::lock_guard trava(trava_);
  // Only the administrator flag and the rights are compared. The form of std::equal with both ends
  // also tells maps of different sizes apart without reading past the shorter one.
  const bool mudou = usuario.administrador != usuario_->administrador ||
                     !std::equal(usuario.direitos.begin(), usuario.direitos.end(), usuario_->direitos.begin(),
                                 usuario_->direitos.end());
  // A new object replaces the old one, which is never altered, since other threads may still be
  // reading it.
  if (mudou) usuario_ = std::make_shared<const TnUsuarioWeb>(usuario);
  return mudou;
}

// The check keeps its own copy: the user's rights as they were at sign-in,
// until the holder is given others.
std::shared_ptr<TnDireitosVigentes> InstalarDireitos(fw::TnContextoHost& contexto, const TnUsuarioWeb& usuario) {
  auto vigentes = std::make_shared<TnDireitosVigentes>(usuario);
  fw::TnVerificadorDireitos& verificador = fw::VerificadorDireitos(contexto);
  // Each check holds the shared holder by value, which keeps it alive as long as the check, and
  // asks it for the user on every call. A later Trocar therefore takes effect at the next check,
  // with nothing to install again.
  verificador.podeExecutar = [vigentes](const fw::TnAction& action) {
    return UsuarioPodeExecutar(*vigentes->Usuario(), action);
  };
  verificador.permite = [vigentes](const fw::TnAction& action, fw::TnPermissao permissao) {
    return UsuarioPodeExecutar(*vigentes->Usuario(), action, permissao);
  };
  verificador.pegarDireito = [vigentes](std::string_view nome) { return DireitoDoUsuario(*vigentes->Usuario(), nome); };
  return vigentes;
}

}  // namespace host
