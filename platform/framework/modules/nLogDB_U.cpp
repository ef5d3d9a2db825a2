#include "nLogDB_U.h"

#include <memory>
#include <string>

#include "nContextoHost_U.h"
#include "nDM_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nData_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace fw {

namespace {

constexpr const char* kInserirLogDB =
    "INSERT INTO LOGDB (CHAVELOGDB, DATAHORA, CODIGOUSUARIO, NOMEUSUARIO, MODULO, TIPOOPERACAO, TEXTO, INICIO, "
    "RESULTADO, IDREGISTRO) VALUES (:CHAVELOGDB, :DATAHORA, :CODIGOUSUARIO, :NOMEUSUARIO, :MODULO, :TIPOOPERACAO, "
    ":TEXTO, :INICIO, :RESULTADO, :IDREGISTRO)";
constexpr std::size_t kTamanhoTexto = 500;
constexpr std::size_t kTamanhoNome = 100;

// The second connection of a context, for the rows written while its
// transaction 1 is open.
struct TnConexaoLogDB {
  std::unique_ptr<TnDMConexao> conexao;
};

// At most `maximo` bytes, never cutting a character.
std::string Cortar(std::string_view texto, std::size_t maximo) {
  if (texto.size() <= maximo) return std::string(texto);
  std::size_t fim = maximo;
  while (fim > 0 && (static_cast<unsigned char>(texto[fim]) & 0xC0) == 0x80) --fim;
  return std::string(texto.substr(0, fim));
}

}  // namespace

bool LogarDB(std::string_view classe) {
  if (!TnContextoHost::AtualOuNulo()) return false;
  const std::string valor = TnContextoHost::Atual().PegarValorExternalVar(kParametroLogarDB);
  if (valor == "1") return true;
  std::size_t inicio = 0;
  while (inicio <= valor.size()) {
    std::size_t fim = valor.find(';', inicio);
    if (fim == std::string::npos) fim = valor.size();
    std::string nome = valor.substr(inicio, fim - inicio);
    while (!nome.empty() && nome.front() == ' ') nome.erase(nome.begin());
    while (!nome.empty() && nome.back() == ' ') nome.pop_back();
    if (!nome.empty() && IguaisSemCaixa(nome, classe)) return true;
    inicio = fim + 1;
  }
  return false;
}

bool LogarDB(const TnDM& modulo) { return LogarDB(modulo.NomeClasse()); }

void LogDB(std::string_view modulo, bool inicio, int resultado, std::string_view texto, int tipo, std::int64_t id) {
  TnContextoHost* contexto = TnContextoHost::AtualOuNulo();
  if (!contexto || !contexto->TemConexao()) return;
  TnDMConexao* con = &contexto->Conexao();
  if (con->InTransaction()) {
    TnConexaoLogDB& log = contexto->Servico<TnConexaoLogDB>();
    if (!log.conexao) log.conexao = con->NovaConexao();
    con = log.conexao.get();
  }
  TnParametros p;
  p.Adicionar("CHAVELOGDB", PegarProximaSequence(*con, kGeradorLogDB));
  p.Adicionar("DATAHORA", TnDataHora::Agora());
  p.Adicionar("CODIGOUSUARIO", static_cast<std::int32_t>(contexto->CodigoUsuario()));
  p.Adicionar("NOMEUSUARIO", Cortar(contexto->NomeUsuario(), kTamanhoNome));
  p.Adicionar("MODULO", Cortar(modulo, kTamanhoNome));
  p.Adicionar("TIPOOPERACAO", static_cast<std::int16_t>(tipo));
  p.Adicionar("TEXTO", Cortar(texto, kTamanhoTexto));
  p.Adicionar("INICIO", static_cast<std::int16_t>(inicio ? 1 : 0));
  p.Adicionar("RESULTADO", static_cast<std::int32_t>(resultado));
  p.Adicionar("IDREGISTRO", id);
  con->Executar(kInserirLogDB, p);
}

void LogDB(const TnDM& modulo, bool inicio, int resultado, std::string_view texto, int tipo, std::int64_t id) {
  LogDB(modulo.NomeClasse(), inicio, resultado, texto, tipo, id);
}

}  // namespace fw
