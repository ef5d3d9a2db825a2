#include "nEnderecoBanco_U.h"
#include "platform/framework/values/nTexto_U.h"

#include <ibase.h>
#include <libpq-fe.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "nErroBanco_U.h"
#include "nFirebirdEmbarcado_U.h"
#include "nParametrosSQL_U.h"

namespace fw {

namespace {

using TnOpcoes = std::vector<std::pair<std::string, std::string>>;

// ---- Firebird ---------------------------------------------------------------

// Every Firebird call of the process comes after a file's path, so the
// engine is set up here before its first one.
std::string CaminhoFirebird(const std::string& banco) {
  PrepararFirebirdEmbarcado();
  if (banco.empty()) throw std::invalid_argument("Banco de dados não informado");
  for (unsigned char c : banco)
    if (c < 0x20 || c == '"')
      throw std::invalid_argument("Caminho de banco de dados inválido (aspas duplas ou caracteres de controle): " + banco);
  return std::filesystem::absolute(banco).lexically_normal().string();
}

void CriarBancoFirebird(const std::string& banco) {
  const std::string caminho = CaminhoFirebird(banco);
  if (std::filesystem::exists(caminho))
    throw EnBancoDados("O banco de dados " + caminho + " já existe", "");
  const auto pasta = std::filesystem::path(caminho).parent_path();
  std::error_code erro;
  std::filesystem::create_directories(pasta, erro);  // a failure shows in CREATE DATABASE's own message
  std::string literal;
  for (char c : caminho) literal += (c == '\'') ? std::string("''") : std::string(1, c);
  const std::string sql = "CREATE DATABASE '" + literal + "' USER 'SYSDBA' DEFAULT CHARACTER SET UTF8";
  ISC_STATUS_ARRAY status{};
  isc_db_handle db = 0;
  isc_tr_handle tr = 0;
  if (isc_dsql_execute_immediate(status, &db, &tr, 0, sql.c_str(), SQL_DIALECT_V6, nullptr)) {
    throw EnBancoDados("Não foi possível criar o banco de dados " + caminho + ": " + MensagemStatusFirebird(status),
                       "", CodigosStatusFirebird(status, ISC_STATUS_LENGTH));
  }
  isc_detach_database(status, &db);
}

// ---- PostgreSQL ---------------------------------------------------------------

// The URI's parts as libpq reads them (percent escapes decoded).
TnOpcoes OpcoesPostgres(const std::string& banco) {
  char* erro = nullptr;
  std::unique_ptr<PQconninfoOption, decltype(&PQconninfoFree)> opcoes(PQconninfoParse(banco.c_str(), &erro),
                                                                      &PQconninfoFree);
  if (!opcoes) {
    std::string motivo = erro ? erro : "";
    PQfreemem(erro);
    while (!motivo.empty() && std::isspace(static_cast<unsigned char>(motivo.back()))) motivo.pop_back();
    throw std::invalid_argument("Endereço de banco de dados inválido " + MascararBanco(banco) + ": " + motivo);
  }
  TnOpcoes r;
  for (const PQconninfoOption* o = opcoes.get(); o->keyword; ++o) {
    if (!o->val) continue;
    const std::string valor = o->val;
    const bool seguro = !valor.empty() && std::none_of(valor.begin(), valor.end(), [](unsigned char c) {
      return c <= 0x20 || c == '\'' || c == '"' || c == '\\' || c == 0x7F;
    });
    if (!seguro)
      throw std::invalid_argument("Endereço de banco de dados com valor não suportado em " + std::string(o->keyword) +
                                  " (espaços, aspas ou barras invertidas): " + MascararBanco(banco));
    r.emplace_back(o->keyword, valor);
  }
  return r;
}

std::string ValorOpcao(const TnOpcoes& opcoes, std::string_view chave) {
  for (const auto& [k, v] : opcoes)
    if (k == chave) return v;
  return {};
}

void DefinirOpcao(TnOpcoes& opcoes, const std::string& chave, const std::string& valor, bool substituir) {
  for (auto& [k, v] : opcoes)
    if (k == chave) {
      if (substituir) v = valor;
      return;
    }
  opcoes.emplace_back(chave, valor);
}

// Values were checked to need no quoting.
std::string TextoOpcoes(TnOpcoes opcoes) {
  DefinirOpcao(opcoes, "connect_timeout", "10", false);
  DefinirOpcao(opcoes, "client_encoding", "UTF8", true);
  std::string r;
  for (const auto& [k, v] : opcoes) r += (r.empty() ? "" : " ") + k + "=" + v;
  return r;
}

bool EhNomeBancoValido(std::string_view nome) {
  return EhIdentificadorSQL(nome) && nome.find('$') == std::string_view::npos;
}

std::string NomeBancoPostgres(const TnOpcoes& opcoes, const std::string& banco) {
  const std::string nome = ValorOpcao(opcoes, "dbname");
  if (!EhNomeBancoValido(nome))
    throw std::invalid_argument("Nome de banco de dados PostgreSQL inválido (letras, dígitos e _): " +
                                MascararBanco(banco));
  return nome;
}

using TnConexaoPG = std::unique_ptr<PGconn, decltype(&PQfinish)>;
using TnResultadoPG = std::unique_ptr<PGresult, decltype(&PQclear)>;

std::string SemQuebraFinal(std::string s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.pop_back();
  return s;
}

// The maintenance database "postgres" on the server of banco.
TnConexaoPG ConectarManutencao(const std::string& banco) {
  TnOpcoes opcoes = OpcoesPostgres(banco);
  DefinirOpcao(opcoes, "dbname", "postgres", true);
  TnConexaoPG con(PQconnectdb(TextoOpcoes(opcoes).c_str()), &PQfinish);
  if (!con || PQstatus(con.get()) != CONNECTION_OK) {
    const std::string motivo = con ? SemQuebraFinal(PQerrorMessage(con.get())) : "sem memória";
    throw EnBancoDados("Não foi possível conectar ao servidor do banco de dados " + MascararBanco(banco) + ": " +
                           motivo,
                       "", {}, "08006");
  }
  return con;
}

EnBancoDados ErroResultadoPG(const PGresult* res, PGconn* con, const std::string& contexto) {
  const char* estado = res ? PQresultErrorField(res, PG_DIAG_SQLSTATE) : nullptr;
  const char* primaria = res ? PQresultErrorField(res, PG_DIAG_MESSAGE_PRIMARY) : nullptr;
  const std::string motivo = primaria ? primaria : SemQuebraFinal(PQerrorMessage(con));
  return EnBancoDados(contexto + ": " + motivo, "", {}, estado ? estado : "");
}

void CriarBancoPostgres(const std::string& banco) {
  const std::string nome = NomeBancoPostgres(OpcoesPostgres(banco), banco);
  TnConexaoPG con = ConectarManutencao(banco);
  // The name was validated as an identifier; quoting keeps its case as the URI gives it.
  const std::string sql = "CREATE DATABASE \"" + nome + "\" ENCODING 'UTF8' TEMPLATE template0";
  TnResultadoPG res(PQexec(con.get(), sql.c_str()), &PQclear);
  if (PQresultStatus(res.get()) != PGRES_COMMAND_OK)
    throw ErroResultadoPG(res.get(), con.get(), "Não foi possível criar o banco de dados " + MascararBanco(banco));
}

bool BancoExistePostgres(const std::string& banco) {
  const std::string nome = ValorOpcao(OpcoesPostgres(banco), "dbname");
  TnConexaoPG con = ConectarManutencao(banco);
  const char* valores[] = {nome.c_str()};
  TnResultadoPG res(PQexecParams(con.get(), "SELECT 1 FROM pg_database WHERE datname = $1", 1, nullptr, valores,
                                 nullptr, nullptr, 0),
                    &PQclear);
  if (PQresultStatus(res.get()) != PGRES_TUPLES_OK)
    throw ErroResultadoPG(res.get(), con.get(), "Não foi possível consultar o servidor de " + MascararBanco(banco));
  return PQntuples(res.get()) > 0;
}

// Replaces the text from inicio up to the first of the terminators with ***.
std::string MascararTrecho(std::string s, std::size_t inicio, std::string_view terminadores) {
  const std::size_t fim = std::min(s.find_first_of(terminadores, inicio), s.size());
  if (fim > inicio) s.replace(inicio, fim - inicio, "***");
  return s;
}

}  // namespace

int TipoConDoBanco(std::string_view banco) {
  return ComecaSemCaixa(banco, "postgresql://") || ComecaSemCaixa(banco, "postgres://") ? 3 : 0;
}

std::string MascararBanco(std::string_view banco) {
  std::string r(banco);
  if (TipoConDoBanco(banco) != 3) return r;
  const std::size_t autoridade = r.find("://") + 3;
  const std::size_t fimAutoridade = std::min(r.find_first_of("/?#", autoridade), r.size());
  const std::size_t arroba = r.rfind('@', fimAutoridade);
  if (arroba != std::string::npos && arroba >= autoridade) {
    const std::size_t doisPontos = r.find(':', autoridade);
    if (doisPontos < arroba) r.replace(doisPontos + 1, arroba - doisPontos - 1, "***");
  }
  std::string minusculas = EmMinusculas(r);
  for (std::size_t p = minusculas.find("password=", 0); p != std::string::npos;
       p = minusculas.find("password=", p + 1)) {
    r = MascararTrecho(r, p + 9, "&#");
    minusculas = MascararTrecho(minusculas, p + 9, "&#");
  }
  return r;
}

std::string TextoConexaoDriver(const std::string& banco) {
  if (TipoConDoBanco(banco) == 3) return TextoOpcoes(OpcoesPostgres(banco));
  return "service=\"" + CaminhoFirebird(banco) + "\" user=SYSDBA charset=UTF8";
}

void CriarBancoFisico(const std::string& banco) {
  if (TipoConDoBanco(banco) == 3)
    CriarBancoPostgres(banco);
  else
    CriarBancoFirebird(banco);
}

bool BancoExisteFisico(const std::string& banco) {
  if (TipoConDoBanco(banco) == 3) return BancoExistePostgres(banco);
  return std::filesystem::exists(CaminhoFirebird(banco));
}

}  // namespace fw
