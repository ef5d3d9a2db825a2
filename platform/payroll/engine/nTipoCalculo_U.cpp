#include "nTipoCalculo_U.h"

#include <map>

#include "nCalculoContrato_U.h"

namespace payroll {

namespace {

using T = TnTipoCalculoFolha;

int Codigo(T t) { return static_cast<int>(t); }

// The delivered rows' descriptions (corvane/calculation/schema/periods.tbl).
const std::map<int, std::string>& Descricoes() {
  static const std::map<int, std::string> d{
      {Codigo(T::tcMensal), "Folha Mensal"},
      {Codigo(T::tcFerias), "Férias"},
      {Codigo(T::tcFeriasColetivas), "Férias Coletivas"},
      {Codigo(T::tcDiferencasSalariais), "Apuração Dif. Salariais - Rascunho do Cálculo"},
      {Codigo(T::tcDissidioColetivo), "Folha Dissídio Coletivo"},
      {Codigo(T::tcComplementar), "Folha Complementar"},
      {Codigo(T::tcAdiantamento), "Adiantamento Salarial"},
      {Codigo(T::tcComplementarAgrupador), "Folha Complementar Agrupada"},
      {Codigo(T::tcDistribuicaoLucros), "Distribuição de Lucros"},
      {Codigo(T::tcParticipacaoLucros), "Participação nos Lucros e Resultados"},
      {Codigo(T::tcAbonoSalarial), "Abono Salarial"},
      {Codigo(T::tcAdiantamento13), "13º Salário Adiantamento"},
      {Codigo(T::tc13Integral), "13º Salário Integral"},
      {Codigo(T::tc13IntegralForaDezembro), "13º Salário Integral (fora de dezembro)"},
      {Codigo(T::tcIntermitente), "Recibo Intermitente"},
      {Codigo(T::tcRescisao), "Rescisão"},
      {Codigo(T::tcRescisaoComplementar), "Rescisão Complementar"},
      {Codigo(T::tcResilicao), "Resilição"},
      {3, "Férias na Rescisão"},
      {22, "Uso Interno - Não Utilizado em Períodos"},
      {62, "IRRF de Adiantamentos"},
      {70, "Uso Interno"},
      {71, "Uso Interno"},
      {80, "Período Especial"},
  };
  return d;
}

}  // namespace

TnRegimeCalculo RegimeDoTipo(int codigo) {
  switch (static_cast<T>(codigo)) {
    case T::tcMensal:
    case T::tcDissidioColetivo: return TnRegimeCalculo::Mensal;
    case T::tcAdiantamento: return TnRegimeCalculo::Adiantamento;
    case T::tcAdiantamento13: return TnRegimeCalculo::PrimeiraParcela13;
    case T::tc13Integral:
    case T::tc13IntegralForaDezembro: return TnRegimeCalculo::Decimo13;
    case T::tcDiferencasSalariais:
    case T::tcComplementar: return TnRegimeCalculo::Complementar;
    case T::tcComplementarAgrupador: return TnRegimeCalculo::Agrupador;
    case T::tcIntermitente: return TnRegimeCalculo::Intermitente;
    case T::tcResilicao: return TnRegimeCalculo::Resilicao;
    default: return TnRegimeCalculo::Recusado;
  }
}

bool EhDecimoTerceiro(TnRegimeCalculo regime) {
  return regime == TnRegimeCalculo::PrimeiraParcela13 || regime == TnRegimeCalculo::Decimo13;
}

std::string DescricaoTipoCalculo(int codigo) {
  auto it = Descricoes().find(codigo);
  return it == Descricoes().end() ? std::string() : it->second;
}

std::string TextoTipoCalculo(int codigo) {
  const std::string descricao = DescricaoTipoCalculo(codigo);
  return "tipo " + std::to_string(codigo) + (descricao.empty() ? std::string() : " - " + descricao);
}

std::string MensagemTipoNaoCalculado(char tipoCalculo, int codigoTipoCalc) {
  return "O tipo de cálculo " + std::string(1, tipoCalculo) + " (" + TextoTipoCalculo(codigoTipoCalc) +
         ") ainda não é calculado por este motor.";
}

bool PapelAutomaticoNoRegime(TnPapelEvento papel, TnRegimeCalculo regime) {
  using P = TnPapelEvento;
  switch (regime) {
    case TnRegimeCalculo::Mensal:
      return papel == P::Salario || papel == P::SalarioFamilia || papel == P::INSS || papel == P::IRRF ||
             papel == P::FGTS || papel == P::DescontoAdiantamentoSalarial;
    case TnRegimeCalculo::Adiantamento: return papel == P::AdiantamentoSalarial;
    case TnRegimeCalculo::PrimeiraParcela13: return papel == P::Adiantamento13 || papel == P::FGTS13;
    case TnRegimeCalculo::Decimo13:
      return papel == P::Decimo13 || papel == P::Medias13 || papel == P::DescontoAdiantamento13 ||
             papel == P::INSS13 || papel == P::IRRF13 || papel == P::FGTS13;
    // CLT art. 452-A § 6: the receipt pays the hours, the weekly rest, the
    // proportional vacation with its third and the proportional 13th salary,
    // with the taxes of the month and of the 13th on what their incidences give.
    case TnRegimeCalculo::Intermitente:
      return papel == P::HorasIntermitente || papel == P::DSRIntermitente || papel == P::FeriasIntermitente ||
             papel == P::TercoFeriasIntermitente || papel == P::Decimo13Intermitente || papel == P::INSS ||
             papel == P::IRRF || papel == P::FGTS || papel == P::INSS13 || papel == P::IRRF13 || papel == P::FGTS13;
    // A teacher's partial termination pays for the class hours given up the
    // balance of the days worked, the proportional vacation with its third
    // and the proportional 13th salary, with the taxes of the month and of
    // the 13th on what their incidences give.
    case TnRegimeCalculo::Resilicao:
      return papel == P::SaldoSalarioResilicao || papel == P::FeriasProporcionaisResilicao ||
             papel == P::TercoFeriasProporcionaisResilicao || papel == P::Decimo13 || papel == P::INSS ||
             papel == P::IRRF || papel == P::FGTS || papel == P::INSS13 || papel == P::IRRF13 || papel == P::FGTS13;
    case TnRegimeCalculo::Complementar:  // their items come from the month recalculated
    case TnRegimeCalculo::Agrupador:
    case TnRegimeCalculo::Recusado: break;
  }
  return false;
}

bool FixosNoRegime(TnRegimeCalculo regime) { return regime == TnRegimeCalculo::Mensal; }

}  // namespace payroll
