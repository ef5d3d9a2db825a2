#pragma once
// The eSocial returns of a company applied again from the replies it keeps:
// each processed lot of the company (status 8 or 15) whose return arrived
// (DATARETORNO) between pDataInicial and pDataFinal, in arrival order, has
// its stored processing reply (ESOCIALXML.XMLRETORNO, the whole
// retornoProcessamentoLoteEventos) handed to the return processing, which
// replaces the return rows it stored before for each answered event. Each
// lot is told in the message tree (the caller's when it shares one): the
// returns stored, and each one not stored with its reason; a reply that
// cannot be read is told and the next lot goes on. No menu entry: the IRRF
// conference and the per-worker IRRF query open it by class name.
#include <cstdint>
#include <string>

#include "platform/framework/values/nData_U.h"
#include "platform/report/nDMPowerParam_U.h"

namespace fw {
class TnControleMensagem;
}  // namespace fw

namespace ostrel {

inline constexpr const char* kClasseProcessarEventoRetornoXML = "TnRuvDPProcessarEventoRetornoXML";

class TnRuvDPProcessarEventoRetornoXML : public report::TnDMPowerParam {
 public:
  void CriarParametros() override;
  void ValidarDado() override;
  // Outside the run's transaction: each return keeps a transaction of its
  // own, so a failing one does not undo the others.
  void AntesExecutareAbrirTransacao() override;
  // Opened by name and run at once (the conference's way): the same work.
  void Executar() override;

  // The lots of the company and dates, each applied and told; answers how
  // many lots were read.
  int ReprocessarLotes(int codigoEmpresa, const fw::TnData& inicial, const fw::TnData& final);

 private:
  bool feito_ = false;  // the run's work already done before its transaction
};

// Opens the return processing by its class name and runs it for the
// company and days, its messages going to the tree given (nullptr: its own).
void ReprocessarRetornosESocial(int codigoEmpresa, const fw::TnData& inicial, const fw::TnData& final,
                                fw::TnControleMensagem* mensagens);

}  // namespace ostrel

namespace nRuvDPProcessarEventoRetornoXML_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDPProcessarEventoRetornoXML_U
