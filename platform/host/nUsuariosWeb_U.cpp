#include "nUsuariosWeb_U.h"

#include <sodium.h>

#include <functional>
#include <stdexcept>
#include <unordered_map>

#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace host {

namespace {

void IniciarSodium() {
  if (sodium_init() < 0) throw std::runtime_error("Não foi possível iniciar a biblioteca de criptografia");
}

// The hash an unknown name is checked against, so that it costs what a known
// one does; made once, of a random password nobody knows.
const std::string& HashFicticio() {
  static const std::string hash = [] {
    IniciarSodium();
    unsigned char aleatorio[32];
    randombytes_buf(aleatorio, sizeof aleatorio);
    char texto[sizeof aleatorio * 2 + 1];
    sodium_bin2hex(texto, sizeof texto, aleatorio, sizeof aleatorio);
    return GerarHashSenha(texto);
  }();
  return hash;
}

struct TnLinhaUsuario {
  TnUsuarioWeb usuario;
  std::string hashSenha;  // empty: cannot sign in
};

std::optional<TnLinhaUsuario> LerUsuario(fw::TnDMConexao& conexao, std::string_view nome) {
  auto ds = conexao.Abrir(
      "SELECT CODIGOUSUARIO, NOMEUSUARIO, SENHAHASH, ADMINISTRADOR FROM USUARIO WHERE NOMEUSUARIO = :NOME",
      {{"NOME", nome}});
  if (ds->IsEmpty()) return std::nullopt;
  TnLinhaUsuario linha;
  linha.usuario.codigo = ds->FieldByName("CODIGOUSUARIO").ComoInteger();
  linha.usuario.nome = ds->FieldByName("NOMEUSUARIO").ComoString();
  linha.usuario.administrador = ds->FieldByName("ADMINISTRADOR").ComoString() == "1";
  if (!ds->FieldByName("SENHAHASH").EhNulo()) linha.hashSenha = ds->FieldByName("SENHAHASH").ComoString();
  return linha;
}

void LerDireitos(fw::TnDMConexao& conexao, TnUsuarioWeb& usuario) {
  auto ds = conexao.Abrir("SELECT NOMEDIREITO, VALOR FROM USUARIODIREITO WHERE CODIGOUSUARIO = :CODIGO",
                          {{"CODIGO", usuario.codigo}});
  for (ds->First(); !ds->Eof(); ds->Next())
    usuario.direitos[ds->FieldByName("NOMEDIREITO").ComoString()] = ds->FieldByName("VALOR").ComoString();
}

// Runs the work in transaction 1: committed when it returns, rolled back when it throws.
template <class F>
auto EmTransacao(fw::TnDMConexao& conexao, F&& trabalho) {
  conexao.StartTransaction();
  try {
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
  return maior.EhNulo() ? 1 : maior.ComoInteger() + 1;
}

}  // namespace

TnCustoSenha CustoSenhaPadrao() {
  return {crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE};
}

TnCustoSenha CustoSenhaMinimo() { return {crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN}; }

std::string GerarHashSenha(std::string_view senha, TnCustoSenha custo) {
  if (senha.size() < kTamanhoMinimoSenha)
    throw std::invalid_argument("A senha deve ter pelo menos " + std::to_string(kTamanhoMinimoSenha) +
                                " caracteres");
  IniciarSodium();
  char hash[crypto_pwhash_STRBYTES];
  if (crypto_pwhash_str(hash, senha.data(), senha.size(), custo.operacoes, custo.memoria) != 0)
    throw std::runtime_error("Não foi possível gerar o hash da senha (memória insuficiente)");
  return hash;
}

bool VerificarSenha(std::string_view hash, std::string_view senha) {
  IniciarSodium();
  if (hash.empty() || hash.size() >= crypto_pwhash_STRBYTES) return false;
  const std::string terminado(hash);  // the C call reads up to a NUL
  return crypto_pwhash_str_verify(terminado.c_str(), senha.data(), senha.size()) == 0;
}

std::optional<TnUsuarioWeb> AutenticarUsuario(fw::TnDMConexao& conexao, std::string_view nome,
                                              std::string_view senha) {
  std::optional<TnLinhaUsuario> linha = LerUsuario(conexao, nome);
  const bool conhecido = linha && !linha->hashSenha.empty();
  const bool confere = VerificarSenha(conhecido ? linha->hashSenha : HashFicticio(), senha);
  if (!conhecido || !confere) return std::nullopt;
  LerDireitos(conexao, linha->usuario);
  return std::move(linha->usuario);
}

int AdicionarUsuario(fw::TnDMConexao& conexao, std::string_view nome, std::string_view senha, bool administrador,
                     TnCustoSenha custo) {
  if (nome.empty()) throw std::invalid_argument("Informe o nome do usuário");
  const std::string hash = GerarHashSenha(senha, custo);
  const char* admin = administrador ? "1" : "0";
  return EmTransacao(conexao, [&] {
    std::optional<TnLinhaUsuario> existente = LerUsuario(conexao, nome);
    if (existente && !existente->hashSenha.empty())
      throw std::runtime_error("O usuário " + std::string(nome) + " já tem senha");
    if (existente) {
      conexao.Executar("UPDATE USUARIO SET SENHAHASH = :HASH, ADMINISTRADOR = :ADMIN WHERE CODIGOUSUARIO = :CODIGO",
                       {{"HASH", hash}, {"ADMIN", admin}, {"CODIGO", existente->usuario.codigo}});
      return existente->usuario.codigo;
    }
    const int codigo = ProximoCodigo(conexao);
    conexao.Executar(
        "INSERT INTO USUARIO (CODIGOUSUARIO, NOMEUSUARIO, SENHAHASH, ADMINISTRADOR) "
        "VALUES (:CODIGO, :NOME, :HASH, :ADMIN)",
        {{"CODIGO", codigo}, {"NOME", nome}, {"HASH", hash}, {"ADMIN", admin}});
    return codigo;
  });
}

void ConcederDireito(fw::TnDMConexao& conexao, std::string_view nomeUsuario, std::string_view nomeDireito,
                     std::string_view valor) {
  if (nomeDireito.empty()) throw std::invalid_argument("Informe o nome do direito");
  EmTransacao(conexao, [&] {
    std::optional<TnLinhaUsuario> linha = LerUsuario(conexao, nomeUsuario);
    if (!linha) throw std::runtime_error("Usuário não encontrado: " + std::string(nomeUsuario));
    const fw::TnParametros chave{{"CODIGO", linha->usuario.codigo}, {"DIREITO", nomeDireito}};
    conexao.Executar("DELETE FROM USUARIODIREITO WHERE CODIGOUSUARIO = :CODIGO AND NOMEDIREITO = :DIREITO", chave);
    conexao.Executar("INSERT INTO USUARIODIREITO (CODIGOUSUARIO, NOMEDIREITO, VALOR) VALUES (:CODIGO, :DIREITO, :VALOR)",
                     {{"CODIGO", linha->usuario.codigo}, {"DIREITO", nomeDireito}, {"VALOR", valor}});
    return 0;
  });
}

bool ExisteUsuarioComSenha(fw::TnDMConexao& conexao) {
  return fw::PegarTemRegistro(conexao, "USUARIO", "CODIGOUSUARIO", "SENHAHASH IS NOT NULL");
}

bool UsuarioPodeExecutar(const TnUsuarioWeb& usuario, const fw::TnAction& action) {
  if (usuario.administrador || !action.ControlaDireito()) return true;
  const uint32_t hash = action.HashDireito();
  for (const auto& [nome, valor] : usuario.direitos)
    if (!valor.empty() && fw::GetHashComp(nome) == hash) return true;
  return false;
}

std::string DireitoDoUsuario(const TnUsuarioWeb& usuario, std::string_view nomeDireito) {
  if (usuario.administrador) return fw::kDireitoConcedido;
  auto it = usuario.direitos.find(std::string(nomeDireito));
  return it == usuario.direitos.end() ? std::string() : it->second;
}

// The check keeps its own copy: the user's rights as they were at sign-in.
void InstalarDireitos(fw::TnContextoHost& contexto, const TnUsuarioWeb& usuario) {
  auto copia = std::make_shared<const TnUsuarioWeb>(usuario);
  fw::TnVerificadorDireitos& verificador = fw::VerificadorDireitos(contexto);
  verificador.podeExecutar = [copia](const fw::TnAction& action) { return UsuarioPodeExecutar(*copia, action); };
  verificador.pegarDireito = [copia](std::string_view nome) { return DireitoDoUsuario(*copia, nome); };
}

}  // namespace host
