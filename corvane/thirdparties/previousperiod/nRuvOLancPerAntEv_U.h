#pragma once
// Posting of the staged previous-period items (LANCPERANTEV) of a header's
// company: every row whose status is not 1, in contract and sequence order,
// through the writer (nRuvUtilLctoEvento_U.h), in one transaction 1.
//
//   0 Deletado    the stored item (CODIGOEVENTOOLD / COMPETOLD when filled)
//                 leaves CALCULOEVENTO; a teacher's class type (the previous
//                 one) leaves CALCULOPROF and EVENTOVARIAVEL;
//   2 Modificado  written again: base, reference and value replace the stored
//                 ones; when the item or the competence changed, the stored
//                 item is removed first, as for a deletion;
//   3 Inclusão    written: typed rows of one item and period add up their
//                 values (the base and reference of the last one stay).
// A teacher's class-type row (a teacher contract of a company that calculates
// teachers) is written to CALCULOPROF and the calculated item becomes the sum
// of its class types. A row with VARIAVEL "1" writes the variable entry, else
// the item's variable entry goes. A period that does not exist is created;
// each worker's period row is created once per contract and competence.
//
// Any failure rolls the whole run back and raises
// "Houve problemas ao gravar os Eventos. \r\n" + the error's message.
#include <memory>

#include "nRuvLancPeriodosAnterioresSQL_U.h"

namespace fw {
class TnClientDataSet;
}

namespace corvane {

inline constexpr const char* kMsgProblemasGravarEventos = "Houve problemas ao gravar os Eventos. \r\n";

class TnRuvUtilLctoEvento;

class iOLancPerAntEv {
 public:
  virtual ~iOLancPerAntEv() = default;
  virtual iOLancPerAntEv& SetarParametros(std::unique_ptr<TnRuvLancPerAntParams> parametros) = 0;
  virtual void LancarEventos() = 0;
};

class TnRuvOLancPerAntEv final : public iOLancPerAntEv {
 public:
  static std::shared_ptr<iOLancPerAntEv> New();
  TnRuvOLancPerAntEv();
  ~TnRuvOLancPerAntEv() override;

  iOLancPerAntEv& SetarParametros(std::unique_ptr<TnRuvLancPerAntParams> parametros) override;
  void LancarEventos() override;

 private:
  void LancarLinhas();
  TnRuvUtilLctoEvento& Writer();
  // The row's period for its competence (found or created when empty, or
  // when the competence is no longer the stored one).
  int PeriodoDaLinha(const fw::TnClientDataSet& linha);
  void LancarExclusao(const fw::TnClientDataSet& linha, int periodo, int evento);
  void LancarGravacao(const fw::TnClientDataSet& linha, int periodo, bool modificado);
  bool EhProfessor(int contrato);

  std::unique_ptr<TnRuvLancPerAntParams> FParametros;
  std::unique_ptr<fw::TnClientDataSet> FCurEventos;
  std::unique_ptr<TnRuvUtilLctoEvento> FUtilLctoEvento;
  int FCodigoFuncContr = 0;
  fw::TnData FCompet;
  int FUltCodigoFuncContr = -1;
  fw::TnData FUltCompet;
};

}  // namespace corvane
