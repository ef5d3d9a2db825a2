#include "nImpXMLCodigosFolha_U.h"

#include "platform/bookkeeping/nParentescoESocial_U.h"
#include "platform/payroll/rules/nRegrasDependente_U.h"
#include "platform/payroll/rules/nRegrasHistorico_U.h"

namespace corvane {

using namespace fw;

namespace {

// undSalFixo (eSocial S-2200 remuneracao).
constexpr int kUnidadeHora = 1;
constexpr int kUnidadeDia = 2;
constexpr int kUnidadeSemana = 3;
constexpr int kUnidadeQuinzena = 4;
constexpr int kUnidadeMes = 5;
constexpr int kUnidadeTarefa = 6;
constexpr int kUnidadeNaoAplicavel = 7;
constexpr int kDiasSemana = 7;
constexpr int kDiasQuinzena = 15;

TnSalarioImportado PorDia(const TnDecimal& valor, int dias) {
  return {payroll::kTipoSalarioDiario, valor.Dividir(TnDecimal(dias), 2)};
}

}  // namespace

TnSalarioImportado SalarioImportado(const TnValor& unidade, const TnDecimal& valor) {
  switch (unidade.EhNulo() ? 0 : unidade.ComoInteger()) {
    case kUnidadeHora: return {payroll::kTipoSalarioHora, valor};
    case kUnidadeDia: return {payroll::kTipoSalarioDiario, valor};
    case kUnidadeSemana: return PorDia(valor, kDiasSemana);
    case kUnidadeQuinzena: return PorDia(valor, kDiasQuinzena);
    case kUnidadeTarefa: return {payroll::kTipoSalarioTarefa, valor};
    case kUnidadeNaoAplicavel: return {payroll::kTipoSalarioComissao, valor};
    case kUnidadeMes:
    default: return {payroll::kTipoSalarioMensal, valor};
  }
}

TnDependenteImportado DependenteImportado(std::string_view tpDep, bool declaradoIR, TnData nascimento) {
  TnDependenteImportado d;
  d.parentesco = bookkeeping::ParentescoDoTipoDependente(tpDep);
  const int limite = payroll::IdadeLimiteIRDeclarado(d.parentesco);
  d.dependenteIR = declaradoIR;
  d.idadeLimiteIR = declaradoIR ? limite : 0;
  if (!nascimento.EhZero() && limite < payroll::kIdadeLimiteQualquerIdade) d.fimIR = nascimento.SomarAnos(limite);
  return d;
}

}  // namespace corvane
