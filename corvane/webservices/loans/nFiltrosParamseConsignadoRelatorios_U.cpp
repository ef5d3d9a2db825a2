/*
 * Turns the stored panel values into the WHERE text of a payroll-loan report statement. One pass
 * gathers the conditions, drops those that restrict nothing and joins the rest, while the values
 * to bind collect beside the text in FParametros. The origin and filters must therefore be set
 * before the build, and the parameters read after it from the same object.
 */
#include "nFiltrosParamseConsignadoRelatorios_U.h"

#include <vector>

#include "corvane/frame/nEnumeracoes_U.h"
#include "platform/framework/sql/nEmpresasGrupo_U.h"
#include "platform/framework/sql/nFiltroSQL_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace corvane {

using namespace fw;

namespace {

constexpr const char* kNeutro = "1=1";

// An interval selection's condition on a column, "1=1" for an empty one.
std::string Intervalo(const char* coluna, std::string_view selecao) {
  const std::string condicao = FilterInterval(coluna, ApararEspacos(selecao), false);
  return condicao.empty() ? kNeutro : condicao;
}

// A lone "0" means no restriction here, so callers test for it before the text could be taken as a
// code to compare.
bool TodosOuVazio(std::string_view selecao) {
  const std::string_view t = ApararEspacos(selecao);
  return t.empty() || t == "0";
}

}  // namespace

std::string TFiltrosParamseConsignadoRelatorios::ConstruirFiltrosConsulta() {
  const TEnumFiltrosConsulta origem = FEnumFiltrosConsulta;
  // Starting afresh keeps names bound by an earlier build away from a text that may no longer
  // mention them.
  FParametros = TnParametros();
  std::vector<std::string> condicoes;
  condicoes.push_back(Intervalo(
      "V.CODIGOEMPRESA", EmpresasGrupoCalculo(conexao_, FGrupoProcessamento, ApararEspacos(FCodigoEmpresa))));
  condicoes.push_back(TodosOuVazio(FFilial) ? kNeutro : Intervalo("E.CODIGOESTAB", FFilial));
  condicoes.push_back(Intervalo("V.CODIGOFUNCCONTR", FCodigoFuncContr));
  if (FTipoVale != 0) {
    condicoes.push_back("TV.CODIGOTIPOVALE = :CODIGOTIPOVALE");
    FParametros.Adicionar("CODIGOTIPOVALE", TnValor(FTipoVale));
  } else {
    condicoes.push_back(kNeutro);
  }
  if (!FCompet.EhZero()) {
    // The column changes with the origin, but the placeholder stays COMPET, so one binding serves
    // both forms.
    condicoes.push_back(std::string(origem == TEnumFiltrosConsulta::fcConsultaRetornoS5003 ? "ER.PERAPUR" : "VP.COMPET") +
                        " = :COMPET");
    FParametros.Adicionar("COMPET", TnValor(FCompet));
  } else {
    condicoes.push_back(kNeutro);
  }
  if (!TodosOuVazio(FClassiForgan)) {
    condicoes.push_back("FL.CLASSIFORGAN = :CLASSIFORGAN");
    FParametros.Adicionar("CLASSIFORGAN", TnValor(std::string(ApararEspacos(FClassiForgan))));
  } else {
    condicoes.push_back(kNeutro);
  }
  if (origem == TEnumFiltrosConsulta::fcConsultaDesconto &&
      FListarDemitidos == TnNaoSimEnum::EnumToValue(TnNaoSim::nsNao)) {
    // The OR relies on the parentheses added in the join below; without them it would bind more
    // loosely than the ANDs around it and let unrelated rows through.
    condicoes.push_back("FC.DATADEM IS NULL OR FC.DATADEM > :DATADEM");
    // For a competence in March the bound is 1 April: a worker dismissed on 1 April is left out,
    // one dismissed on 2 April stays.
    FParametros.Adicionar("DATADEM", TnValor(FCompet.InicioDoMes().SomarMeses(1)));
  }
  if ((origem == TEnumFiltrosConsulta::fcConsultaDesconto || origem == TEnumFiltrosConsulta::fcConsultaDescontoParcelas) &&
      FListar == 2)
    condicoes.push_back("(COALESCE(VP.VALORPARCELA,0) - COALESCE(VP.VALORPAGO, 0)) > 0");
  std::string texto;
  for (const std::string& c : condicoes) {
    // Neutral entries are dropped, so two real conditions A and B give "(A) AND (B)", however many
    // filters were left open.
    if (c.empty() || c == kNeutro) continue;
    texto += (texto.empty() ? "(" : " AND (") + c + ")";
  }
  return " WHERE " + (texto.empty() ? std::string(kNeutro) : texto);
}

}  // namespace corvane
