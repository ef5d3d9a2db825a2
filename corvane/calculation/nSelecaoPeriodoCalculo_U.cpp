#include "nSelecaoPeriodoCalculo_U.h"

#include "nRuvDMPeriodoCalculo_U.h"

#include "corvane/frame/nRuvDMSelecaoFiltro_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nDMSelecao_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/values/nInteiroDeTexto_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/rules/nSelecaoPeriodo_U.h"

namespace corvane {
namespace selecaoperiodocalculo {

using namespace fw;
using namespace payroll;

void SelecionarPeriodo(TnRuvDMPeriodoCalculo& dm, int empresa, int periodo, bool soMarcar) {
  if (EhHttp() || EhHttpExe() || dm.HttpExe()) return;
  TnContextoHost& contexto = dm.Contexto();
  if (!soMarcar) {
    TnDMSelecao* selecao = SelecaoAtiva(contexto);
    if (auto* filtro = dynamic_cast<IPeriodoSelecaoFiltro*>(selecao)) filtro->DefinirPeriodoCalculo(periodo);
    if (selecao) selecao->SetarValor("CodigoPerCalculo", TnValor(periodo));
    // The open modules that select by the period read their rows again.
    for (TnDM* aberto : InstanciasDM(contexto).InstanciasAbertas()) {
      auto* outro = dynamic_cast<TnDMClientDataSet*>(aberto);
      if (!outro || outro == &dm || outro->nClientDataSet().EmEdicao()) continue;
      if (EmMaiusculas(outro->PegarVerificaSelecao()).find("CODIGOPERCALCULO") != std::string::npos) outro->Refresh();
    }
    const std::string texto = std::to_string(periodo);
    for (const char* nome : {"pCodigoPerCalculo", "CodigoPerCalculo", "gCodigoPerCalculo"})
      contexto.SetarValorExternalVar(nome, texto);
    contexto.SetarValorExternalVar("gPodeCalcular", dm.PeriodoAbertoParaCalculo() ? "-1" : "0");
  }
  SelecionarPerCalculo(empresa, periodo);
}

bool PosicionarNaSelecao(TnRuvDMPeriodoCalculo& dm) {
  const auto valor = [&](const char* nome) {
    return InteiroDeTextoOuZero(ApararEspacos(dm.Contexto().PegarValorExternalVar(nome)));
  };
  TnClientDataSet& ds = dm.nClientDataSet();
  if (ds.EmEdicao()) return false;
  return ds.Locate("CODIGOEMPRESA;CODIGOPERCALCULO",
                   {TnValor(valor("gCodigoEmpresa")), TnValor(valor("gCodigoPerCalculo"))});
}

void RestringirListaEmpresa(const TnRuvDMPeriodoCalculo& dm, std::string& filtro) {
  if (filtro.find("CodigoEmpresa") != std::string::npos) return;
  // No company selected: nothing to restrict to (the list would be empty).
  const int codigo = InteiroDeTextoOuZero(ApararEspacos(dm.Contexto().PegarValorExternalVar("gCodigoempresa")));
  if (codigo == 0) return;
  const std::string empresa = std::to_string(codigo);
  if (ApararEspacos(filtro).empty())
    filtro = "CodigoEmpresa = " + empresa;
  else
    filtro += " and CodigoEmpresa = " + empresa;
}

}  // namespace selecaoperiodocalculo
}  // namespace corvane
