#include "nRuvUtilAdmissao_U.h"

#include <charconv>
#include <string>

#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/rules/nRuvUtilFeriasDataLimite_U.h"

namespace corvane {

using namespace fw;
using namespace bookkeeping;
using namespace payroll;

namespace {

constexpr int kRespostaNao = 1;

}  // namespace

int TnRuvUtilAdmissao::EmpresaAtiva() {
  const std::string texto(ApararEspacos(PegarValorExternalVar("gCodigoEmpresaAtiva")));
  int codigo = 0;
  const char* fim = texto.data() + texto.size();
  if (texto.empty() || std::from_chars(texto.data(), fim, codigo).ptr != fim) return 0;
  return codigo;
}

namespace {

void MostrarOpcoesSistema() {
  if (!TnRegistroClasse::Processo().Registrada(kClasseOpcaoSistema)) return;
  TnDM& opcoes = ShowForm(kClasseOpcaoSistema, "Modal");
  DestruirDM(&opcoes);
}

}  // namespace

bool TnRuvUtilAdmissao::LayouteSocialSimplificado() {
  return TneSocialUtil::EhLeiauteSimplicado01_00_00(EmpresaAtiva());
}

void TnRuvUtilAdmissao::VerificarAlteracaoConfigEsocial(bool alterarCDS) {
  if (LayouteSocialSimplificado()) return;
  if (nMessageDlg(kMsgLeiauteAreaContratos, TnTipoDialogo::Confirmacao, {"Sim", "Não"}) != kRespostaNao)
    MostrarOpcoesSistema();
  if (alterarCDS && Form) Form->nClientDataSet().ReadOnly = true;
  Abort();
}

TnData TnRuvUtilAdmissao::PegarDataLimiteFeriasPerAquis(int codigoEmpresa, int codigoFuncContr, int diasFerias,
                                                        int diasAbono, int diasFaltas, int diasServMilitar,
                                                        TnData dataInicio, TnData dataFinal) const {
  TnRuvUtilFeriasDataLimite calculadora;
  calculadora.CodigoEmpresa = codigoEmpresa;
  calculadora.CodigoFuncContr = codigoFuncContr;
  calculadora.DiasFerias = TnDecimal(diasFerias);
  calculadora.DiasAbono = diasAbono;
  calculadora.DiasFaltas = diasFaltas;
  calculadora.DiasServMilitar = diasServMilitar;
  calculadora.DataInicio = dataInicio;
  calculadora.DataFinal = dataFinal;
  calculadora.ConsiderarFaltas = true;
  calculadora.CalcularDatasPeriodoAquisitivo();
  return calculadora.DataLimite();
}

}  // namespace corvane
