#pragma once
// Puts back into the queue, with the same content, every event of one
// bookkeeping in status 4 (Validada) or 7 (Enviada) that sits in a lot, so
// that the transmission service builds new lots for them. Two steps, each in
// a transaction of its own, each reporting its success or its error in the
// message tree (a failed first step does not stop the second): the lots
// that have left the flow but still hold such events become 13 (Excluída
// Não Processada); the events go back to 0 (Agendada) without a lot, their
// stored XML untouched. Optionally for one company only.
#include "platform/report/nDMPowerParam_U.h"

namespace ostrel {

class TnRuvDPReagendarLoteeSocial : public report::TnDMPowerParam {
 public:
  void CriarParametros() override;
  void ValidarDado() override;
  // The two steps (the run itself writes nothing more).
  void AntesExecutareAbrirTransacao() override;
  // 1 eSocial, 2 EFD-Reinf.
  virtual int PegarEscrituracao() const { return 1; }

 private:
  int codigoEmpresa_ = 0;  // 0: every company
};

class TnRuvDPReagendarLoteEFDReinf : public TnRuvDPReagendarLoteeSocial {
 public:
  int PegarEscrituracao() const override { return 2; }
};

}  // namespace ostrel

namespace nRuvDPReagendarLoteeSocial_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDPReagendarLoteeSocial_U
