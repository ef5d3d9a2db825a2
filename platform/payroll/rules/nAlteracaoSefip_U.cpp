#include "nAlteracaoSefip_U.h"

#include <cstdint>
#include <string>

#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nErroBanco_U.h"
#include "platform/framework/sql/nSQLNomeado_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace payroll {

using namespace fw;

namespace {

constexpr const char* kTextoAlteracaoSefipIns =
    "INSERT INTO ALTERACAOSEFIP (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAALTER, CODIGOALTERSEFIP, CONTEUDOANTERIOR, "
    "ORIGEMDADO) VALUES (:CODIGOEMPRESA, :CODIGOFUNCCONTR, :DATAALTER, :CODIGOALTERSEFIP, :CONTEUDOANTERIOR, "
    ":ORIGEMDADO)";

// The first n characters of UTF-8 text (never a broken character).
std::string PrimeirosCaracteres(std::string_view texto, std::size_t n) {
  std::size_t contados = 0, i = 0;
  for (; i < texto.size(); ++i) {
    if ((static_cast<unsigned char>(texto[i]) & 0xC0) == 0x80) continue;
    if (contados == n) break;
    ++contados;
  }
  return std::string(texto.substr(0, i));
}

}  // namespace

void RegistrarSQLAlteracaoSefip() { RegistrarSQL(kSQLAlteracaoSefipIns, kTextoAlteracaoSefipIns); }
void RemoverSQLAlteracaoSefip() { RemoverSQL(kSQLAlteracaoSefipIns); }

TnData DataAlteracaoSefip() { return TnData::Hoje().InicioDoMes(); }

bool InserirAlteracaoSefip(TnDMConexao& conexao, int codigoEmpresa, int codigoFuncContr, TnData dataAlter,
                           int codigoAlterSefip, std::string_view conteudoAnterior, int origemDado) {
  // Positional, in the statement's order; an empty previous content is null.
  const std::string conteudo = PrimeirosCaracteres(conteudoAnterior, kTamanhoConteudoAnteriorSefip);
  const TnParametros valores{TnValor(static_cast<std::int16_t>(codigoEmpresa)), TnValor(codigoFuncContr),
                             TnValor(dataAlter), TnValor(codigoAlterSefip),
                             conteudo.empty() ? TnValor() : TnValor(conteudo),
                             TnValor(static_cast<std::int16_t>(origemDado))};
  // Runs the registered text when a unit registered it, else the same text.
  const bool registrado = ExisteSQLNomeado(kSQLAlteracaoSefipIns);
  try {
    ExecutarSQLDireto(conexao, registrado ? kSQLAlteracaoSefipIns : kTextoAlteracaoSefipIns, valores);
    return true;
  } catch (const EnBancoDados& e) {
    if (ErroBanco(e) == ebChaveDuplicada) return false;
    throw;
  }
}

bool InserirAlteracaoSefip(int codigoEmpresa, int codigoFuncContr, TnData dataAlter, int codigoAlterSefip,
                           std::string_view conteudoAnterior, int origemDado) {
  return InserirAlteracaoSefip(TnContextoHost::Atual().Conexao(), codigoEmpresa, codigoFuncContr, dataAlter,
                               codigoAlterSefip, conteudoAnterior, origemDado);
}

}  // namespace payroll
