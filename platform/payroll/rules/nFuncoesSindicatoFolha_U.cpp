#include "nFuncoesSindicatoFolha_U.h"

#include <cstdint>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/expressions/nFuncoesExpressao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/rules/nRegrasFolha_U.h"

namespace payroll {

using namespace fw;

namespace {

constexpr std::int32_t kContribuicaoAssistencial = 2;  // SINDCONTRIB.CONTRIBSIND of the assistance fee
constexpr const char* kModoObrigatorio = "2";

constexpr const char* kTextoDescontoAssistencial =
    "SELECT {LIMIT(0, 1)} C.DESCONTADMASSISTENCIAL FROM SINDCONTRIB C WHERE C.CODIGOSIND = :S AND "
    "C.CONTRIBSIND = :K ORDER BY C.DATAINICIAL DESC";

// The contract's admission; zero without company, contract or row.
TnData AdmissaoDosArgumentos(const TnArgumentosExpressao& args) {
  if (!ArgTemValor(args, 0) || !ArgTemValor(args, 1)) return {};
  return payroll::PegarDataAdmFunc(static_cast<int>(ArgInteiro(args, 0)), static_cast<int>(ArgInteiro(args, 1)));
}

TnValor DescontoAdmissaoAssistencial(const TnArgumentosExpressao& args, ITnLinhaExpressao&) {
  if (!ArgTemValor(args, 0)) return TnValor(std::string("1"));
  return TnValor(DescontoAssistencialAdmissao(static_cast<int>(ArgInteiro(args, 0))));
}

TnValor DescontaAnoAdmissao(const TnArgumentosExpressao& args, ITnLinhaExpressao&) {
  const TnData admissao = AdmissaoDosArgumentos(args);
  if (ApararEspacos(ArgTexto(args, 3)) == kModoObrigatorio) return TnValor(!admissao.EhZero());
  if (admissao.EhZero()) return {};
  return TnValor(DescontouContribuicaoNoAnoAdmissao(admissao, ArgData(args, 2)));
}

TnValor MesContribuicaoSindical(const TnArgumentosExpressao& args, ITnLinhaExpressao&) {
  const TnData admissao = AdmissaoDosArgumentos(args);
  return TnValor(static_cast<std::int32_t>(admissao.EhZero() ? kMesContribuicaoSindical
                                                             : MesContribuicaoSindicalAdmissao(admissao)));
}

}  // namespace

int MesContribuicaoSindicalAdmissao(TnData admissao) {
  const int mes = admissao.Mes();
  if (mes <= kMesContribuicaoSindical) return kMesContribuicaoSindical;
  return mes == 12 ? 12 : mes + 1;
}

std::string DescontouContribuicaoNoAnoAdmissao(TnData admissao, TnData inicio) {
  // A later year's row: the admission year is behind and March is the month.
  if (!inicio.EhZero() && inicio.Ano() > admissao.Ano()) return "1";
  return admissao.Mes() <= kMesContribuicaoSindical ? "0" : "1";
}

std::string DescontoAssistencialAdmissao(int codigoSind) {
  auto ds = ExecutarSQL(kTextoDescontoAssistencial, {{"S", codigoSind}, {"K", kContribuicaoAssistencial}}, 1);
  if (ds->IsEmpty() || ds->Fields(0).EhNulo()) return "1";
  const std::string valor(ApararEspacos(ds->Fields(0).ComoString()));
  return valor.empty() ? "1" : valor;
}

void RegistrarFuncoesSindicatoFolha() {
  FieldExpressionFunctions().RegisterFunction("PEGADESCONTADMASSISTENCIAL", DescontoAdmissaoAssistencial);
  FieldExpressionFunctions().RegisterFunction("DESCONTAANOADMISSAO", DescontaAnoAdmissao);
  FieldExpressionFunctions().RegisterFunction("PEGAMESCONTRIBSIND", MesContribuicaoSindical);
}

void DesregistrarFuncoesSindicatoFolha() {
  for (const char* nome : {"PEGADESCONTADMASSISTENCIAL", "DESCONTAANOADMISSAO", "PEGAMESCONTRIBSIND"})
    FieldExpressionFunctions().UnregisterFunction(nome);
}

}  // namespace payroll
