#include "nRuvDissidioUtilEfetivacao_U.h"

#include "platform/framework/interface/nControleMensagem_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/report/nDMPowerParam_U.h"

namespace payroll {

using namespace fw;

bool TnRuvDissidioUtil::actCalcularDissidioEfetivacao(const std::string& dissidio, const std::string& empresa,
                                                      const std::string& contrato, const std::string& dataPgto,
                                                      const void*, TnControleMensagem* arvore) {
  if (!TnRegistroClasse::Processo().Registrada(kClasseEfetivacaoDissidio)) return false;
  report::TnSubProcesso efetivacao(kClasseEfetivacaoDissidio, "Rescisao");
  if (arvore) efetivacao->SetMsgTreeLista(arvore);
  efetivacao->SetControlValues("pCodigoSindDissidio", dissidio);
  efetivacao->SetControlValues("pTipoIntegracao", "3");
  efetivacao->SetControlValues("pDataPgto", dataPgto);
  efetivacao->SetControlValues("pCodigoEmpresa", empresa);
  efetivacao->SetControlValues("pFuncs", contrato);
  const bool terminou = efetivacao->Processar();
  efetivacao->SetMsgTreeLista(nullptr);
  return terminou;
}

}  // namespace payroll
