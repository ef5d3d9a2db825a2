#include "nRuvUtilSalarial_U.h"

#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace corvane {

using namespace fw;

bool EmBranco(const TnField& campo) { return campo.EhNulo() || ApararEspacos(campo.ComoString()).empty(); }


void ChecarCampo(bool falhou, std::string_view campo, const char* mensagem) {
  if (falhou) throw EnField(std::string(campo), mensagem);
}

TnParametros ParametrosTabelaSalarial(const TnValor& codigoEstrutSal, const TnValor& codigoTabSal) {
  return {{"CODIGOESTRUTSAL", codigoEstrutSal}, {"CODIGOTABSAL", codigoTabSal}};
}

std::string MascaraEstrutura(const TnValor& codigoEstrutSal) {
  if (codigoEstrutSal.EhNulo()) return {};
  const TnValor mascara =
      PegarValorCampo("ESTRUTSALARIAL", "MASCESTRUT", "CODIGOESTRUTSAL = :CODIGOESTRUTSAL", {{"CODIGOESTRUTSAL", codigoEstrutSal}});
  return mascara.EhNulo() ? std::string() : std::string(ApararEspacos(mascara.ComoString()));
}

}  // namespace corvane
