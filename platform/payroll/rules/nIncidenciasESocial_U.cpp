#include "nIncidenciasESocial_U.h"

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace payroll {

using namespace fw;

std::string MensagemIncidenciaIRRFInexistente(int codigo) {
  return "A incidência tributária para IRRF " + std::to_string(codigo) + " não existe na tabela do eSocial.";
}

std::string MensagemIncidenciaIRRFForaVigencia(int codigo, TnData data) {
  return "A incidência tributária para IRRF " + std::to_string(codigo) + " não está vigente em " +
         data.ParaTextoBR() + ".";
}

TnRuvUtilIncidenciaIRRF::TnRuvUtilIncidenciaIRRF(int) {}

bool TnRuvUtilIncidenciaIRRF::ValidarPorCodigoIncidencia(int codigo, TnData data) {
  mensagem_.clear();
  const TnParametros p{{"C", codigo}, {"D", data}};
  if (!PegarTemRegistro("ESOCIALINCIRRF", "CODIGOINCIRRF", "CODIGOINCIRRF = :C", {{"C", codigo}})) {
    mensagem_ = MensagemIncidenciaIRRFInexistente(codigo);
    return false;
  }
  if (PegarTemRegistro("ESOCIALINCIRRF", "CODIGOINCIRRF",
                       "CODIGOINCIRRF = :C AND (DATAINICIAL IS NULL OR DATAINICIAL <= :D) AND "
                       "(DATAFINAL IS NULL OR DATAFINAL >= :D)",
                       p))
    return true;
  mensagem_ = MensagemIncidenciaIRRFForaVigencia(codigo, data);
  return false;
}

bool NaturezaAdmiteIncidenciaCP15e16(int natureza) {
  const TnValor codIncCP =
      PegarValorCampo("ESOCIALEVENTO", "CODINCCP", "CODIGOEVENTOESOCIAL = :N", {{"N", natureza}});
  if (codIncCP.EhNulo()) return false;
  const std::string texto(ApararEspacos(codIncCP.ComoString()));
  return !texto.empty() && texto.find_first_not_of('0') != std::string::npos &&
         texto.find_first_not_of("0123456789") == std::string::npos;
}

void ChecarIncidenciaCP15e16(int incidenciaCP, int natureza) {
  if ((incidenciaCP == 15 || incidenciaCP == 16) && !NaturezaAdmiteIncidenciaCP15e16(natureza))
    throw EnField("INCIDESOCIALCP", kMsgIncidenciaCP15e16);
}

bool EhIncidenciaCPValidaLeiauteSimplificado(int codigo) { return codigo != 23 && codigo != 24 && codigo != 61; }

}  // namespace payroll
