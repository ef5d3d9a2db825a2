#include "nRuvFieldExpressionsRescisao_U.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "nRuvSControleAvisoPrevio_U.h"
#include "nValidacoesRescisao_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nInteiroDeTexto_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/rules/nRegrasFolha_U.h"

namespace corvane {

using namespace fw;
using namespace payroll;

namespace {

int Inteiro(const TnArgumentosExpressao& args, std::size_t i) {
  return InteiroDeTextoOuZero(ApararEspacos(ArgTexto(args, i)));
}

// DIASAVINDEN of the row, 0 when it has none.
int DiasAvIndenDaLinha(const ITnLinhaExpressao& linha) {
  try {
    const TnValor v = linha.ValorCampo("DIASAVINDEN");
    return v.EhNulo() ? 0 : v.ComoInteger();
  } catch (const std::exception&) {
    return 0;
  }
}

TnValor SimNao(bool valor) { return TnValor(valor ? "1" : "0"); }

// AVISOPREVIO of an indemnified notice, the one the halving kinds halve.
constexpr int kAvisoIndenizadoAPP = 2;

using F = TnRuvFieldExpressionsRescisao;
using TnMetodo = TnValor (F::*)(const TnArgumentosExpressao&, ITnLinhaExpressao&) const;
struct TnFuncao {
  std::string_view nome;
  TnMetodo metodo;
};
constexpr TnFuncao kFuncoes[] = {
    {"GERARAPP", &F::GerarAPP},
    {"DESLIGAMENTOAGRUPCONTRATUAL", &F::DesligamentoAgrupContratual},
    {"PEGARCATEGORIADIRETORNAOEMPREGADOCOMFGTS", &F::PegarCategoriaDiretorNaoEmpregadoComFGTS},
    {"HABILITARINDPDV", &F::HabilitarIndPDV},
};

void RegistrarFuncoes() {
  static const TnRuvFieldExpressionsRescisao instancia;
  for (const TnFuncao& f : kFuncoes)
    FieldExpressionFunctions().RegisterFunction(
        f.nome, [metodo = f.metodo](const TnArgumentosExpressao& a, ITnLinhaExpressao& l) {
          return (instancia.*metodo)(a, l);
        });
}

void RemoverFuncoes() {
  for (const TnFuncao& f : kFuncoes) FieldExpressionFunctions().UnregisterFunction(f.nome);
}

}  // namespace

TnAvisoPrevioProporcional CalcularAvisoPrevioProporcional(bool causaPagaProporcional, std::string_view tipoAfastSefip,
                                                          int anosTrabalhados, int diasAvInden) {
  TnAvisoPrevioProporcional app;
  if (!causaPagaProporcional || ApararEspacos(tipoAfastSefip) == "J") return app;
  const int inden = std::max(diasAvInden, 0);
  const int legal = DiasAvisoPrevioLegal(anosTrabalhados);
  if (DiasAvisoReavidos(kAvisoIndenizadoAPP, tipoAfastSefip, legal) != legal) {
    // An agreement (CLT art. 484-A I a) or reciprocal fault (art. 484, TST
    // Súmula 14) pays half of the whole legal notice: the proportional days
    // apart are what the half, rounded up, holds beyond DIASAVINDEN.
    app.dias = std::clamp(DivideDiasAvisoAMaior(legal) - inden, 0, kDiasAvisoPrevioMaximo);
  } else {
    const int proporcionais = legal - kDiasAvisoPrevioMinimo;
    const int jaNoIndenizado = std::max(inden - kDiasAvisoPrevioMinimo, 0);
    app.dias = std::clamp(std::min(proporcionais - jaNoIndenizado, kDiasAvisoPrevioMaximo - inden), 0,
                          kDiasAvisoPrevioMaximo);
  }
  // The indemnified notice counts in the service time (CLT art. 487 §1): the
  // days paid apart bring their twelfths of vacation and of the 13th.
  app.contaFerias = app.conta13 = app.dias > 0;
  return app;
}

TnValor TnRuvFieldExpressionsRescisao::GerarAPP(const TnArgumentosExpressao& args, ITnLinhaExpressao& linha) const {
  const int modo = Inteiro(args, 0), empresa = Inteiro(args, 1), contrato = Inteiro(args, 2),
            codigoCausa = Inteiro(args, 3);
  const TnData dataResc = ArgData(args, 4);  // the zero date when empty or unreadable
  const std::string sefip = ArgTexto(args, 5);
  TnAvisoPrevioProporcional app;
  if (empresa != 0 && contrato != 0 && !dataResc.EhZero()) {
    const TnCausaRescisao causa = PegarCausaRescisao(codigoCausa);
    const TnData admissao = payroll::PegarDataAdmFunc(empresa, contrato);
    if (causa.avisoPrevioProp == 1 && !admissao.EhZero())
      app = CalcularAvisoPrevioProporcional(true, sefip, AnosTrabalhados(empresa, contrato, admissao, dataResc),
                                            DiasAvIndenDaLinha(linha));
  }
  switch (modo) {
    case 1:
      return SimNao(app.contaFerias);
    case 2:
      return SimNao(app.conta13);
    default:
      return TnValor(static_cast<std::int32_t>(app.dias));
  }
}

TnValor TnRuvFieldExpressionsRescisao::DesligamentoAgrupContratual(const TnArgumentosExpressao& args,
                                                                   ITnLinhaExpressao&) const {
  if (!ArgTemValor(args, 0)) return TnValor(false);
  return TnValor(CausaPedeProcessoTrabalhista(Inteiro(args, 0)));
}

bool CausaPedeProcessoTrabalhista(int codigoCausa) {
  return PegarCausaRescisao(codigoCausa).codigoMotivoDeslig == kMotivoDesligAgrupamentoContratual;
}

bool EhDiretorNaoEmpregadoComFGTS(int codigoEmpresa, int codigoFuncContr) {
  const TnValor categoria =
      PegarValorCampo("FUNCCONTRATO", "CATEGESOCIAL", "CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C",
                      {{"E", codigoEmpresa}, {"C", codigoFuncContr}});
  return !categoria.EhNulo() && categoria.ComoInteger() == kCategoriaDiretorNaoEmpregadoComFGTS;
}

TnValor TnRuvFieldExpressionsRescisao::PegarCategoriaDiretorNaoEmpregadoComFGTS(const TnArgumentosExpressao& args,
                                                                                ITnLinhaExpressao&) const {
  return TnValor(EhDiretorNaoEmpregadoComFGTS(Inteiro(args, 0), Inteiro(args, 1)));
}

TnValor TnRuvFieldExpressionsRescisao::HabilitarIndPDV(const TnArgumentosExpressao& args, ITnLinhaExpressao&) const {
  if (!ArgTemValor(args, 1)) return TnValor(false);
  const int motivo = PegarCausaRescisao(Inteiro(args, 1)).codigoMotivoDeslig;
  return TnValor(std::find(std::begin(kMotivosDesligPDV), std::end(kMotivosDesligPDV), motivo) !=
                 std::end(kMotivosDesligPDV));
}

}  // namespace corvane

namespace nRuvFieldExpressionsRescisao_U {
namespace {
const fw::TnUnidadeModulo kUnidade({.aoIniciar = corvane::RegistrarFuncoes, .aoFinalizar = corvane::RemoverFuncoes});
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvFieldExpressionsRescisao_U
